/*
 * Describes the two supported database engines and opens connections to them. For picks a
 * description by the login's protocol and returns a reference to a static object, so a session can
 * hold it for as long as it likes. Database then works with its SQL texts, functions and error
 * codes without asking which engine it has.
 */
#include "Engine.h"

#include "platform/runtime/Exception.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Both engines wait this long for somebody else's lock before the statement fails.
constexpr int LockWaitMs = 3000;

void ConnectSqlite(QSqlDatabase& database, const Login& login)
{
    // SQLite would create a missing file, and a mistyped path would pass for an empty database.
    const QFileInfo file(login.Alias);
    if (!file.isFile())
        throw EDatabaseError(QString("No existe el archivo de base de datos '%1'.").arg(login.Alias));
    database.setDatabaseName(file.absoluteFilePath());
    database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWaitMs));
    if (!database.open()) {
        throw EDatabaseError(QString("No se pudo abrir la base de datos '%1': %2")
                                 .arg(login.Alias, database.lastError().databaseText()));
    }
}

void ConnectPostgres(QSqlDatabase& database, const Login& login)
{
    // The branch reset (?|...) makes either form of host capture 1 and the port capture 2.
    // "db:5433" gives db and 5433, "[::1]:5433" gives ::1 and 5433. A bare "::1" does not match
    // and is used whole as the host, with -1 for the driver's default port.
    static const QRegularExpression hostAndPort(R"(^(?|\[(.+)\]|([^:]+))(?::(\d{1,5}))?$)");
    const auto address = hostAndPort.match(login.Server);
    database.setHostName(address.hasMatch() ? address.captured(1) : login.Server);
    database.setPort(address.hasCaptured(2) ? address.captured(2).toInt() : -1);
    database.setDatabaseName(login.Alias);
    // libpq takes the first two in seconds and the last in milliseconds: 10 s to connect, a probe
    // after 60 s of idling, and 30 s for sent data to stay unacknowledged before the connection is
    // given up.
    database.setConnectOptions("connect_timeout=10;keepalives_idle=60;tcp_user_timeout=30000");
    if (!database.open(login.User, login.Password)) {
        const QString reason = database.lastError().databaseText().section('\n', 0, 0);
        if (reason.contains("password"))
            throw EDatabaseError(QString("El servidor no aceptó el usuario '%1' con esa clave.").arg(login.User));
        throw EDatabaseError(QString("No se pudo conectar con la base de datos '%1' en el servidor '%2': %3")
                                 .arg(login.Alias, login.Server, reason));
    }
    // The setting belongs to the connection, so it is made again at each reconnect. PostgreSQL
    // reads the bare number as milliseconds.
    QSqlQuery(database).exec(QString("SET lock_timeout = %1").arg(LockWaitMs));
}

} // namespace

const Engine& Engine::For(const QString& protocol)
{
    // BEGIN IMMEDIATE takes SQLite's single write lock at the start. Other writers wait there, so
    // rows read in the transaction stay as they are and numbering needs no lock of its own.
    static const Engine sqlite{
        .Driver = "QSQLITE",
        .Connect = ConnectSqlite,
        .ReadRows = ReadSqliteStatement,
        .Begin = "BEGIN IMMEDIATE",
        .ForUpdate = {},
        .LockNumbering = {},
        .DeclaredTypes =
            "SELECT C.name, C.type FROM sqlite_master T, pragma_table_info(T.name) C WHERE T.type = 'table'",
        .BusyCodes = {"5", "6"},
    };
    // The advisory lock ends with the transaction, by commit or rollback. It is taken on a hash of
    // the table's name; two names with the same hash would merely wait for each other.
    static const Engine postgres{
        .Driver = "QPSQL",
        .Connect = ConnectPostgres,
        .ReadRows = ReadPostgresResult,
        .Begin = "BEGIN",
        .ForUpdate = " FOR UPDATE",
        .LockNumbering = "SELECT pg_advisory_xact_lock(hashtext(:TABLA))",
        .DeclaredTypes = {},
        .BusyCodes = {"55P03", "40P01"},
    };

    const QString name = protocol.trimmed().toLower();
    if (name.isEmpty() || name == "sqlite")
        return sqlite;
    if (name == "postgresql")
        return postgres;
    throw EDatabaseError(QString("El protocolo '%1' no existe: use sqlite o postgresql.").arg(protocol));
}
