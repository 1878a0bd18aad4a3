/*
 * Fills a database for one test, in a SQLite file or on a shared PostgreSQL cluster, and runs the
 * test's SQL over a connection of its own. `Run` splits a script and hands each statement to
 * `Rows`, which executes it and flattens the result to text. A statement that fails ends the whole
 * program.
 */
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

Login LoginFor(const QString& folder)
{
    if (!TestDatabase::IsPostgres())
        return {"", folder + "/velmor.db", "", "ana", ""};
    const Peers& cluster = TestDatabase::Cluster();
    return {"postgresql", "postgres", "127.0.0.1:" + cluster.Fact("postgres"), "ana", cluster.Fact("databasePassword")};
}

QString Cell(const QVariant& value)
{
    if (value.isNull())
        return "-";
    // Fifteen digits hide binary rounding: 0.30000000000000004 becomes "0.3".
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    const bool moment = value.typeId() == QMetaType::QDateTime;
    // The cut applies to text as well, so "2026-03-01 00:00:00" gives "2026-03-01" whether it
    // comes as a date or a string.
    return (moment ? value.toDateTime().toString("yyyy-MM-dd HH:mm:ss") : value.toString()).remove(" 00:00:00");
}

} // namespace

TestDatabase::TestDatabase(const QString& folder)
    : Access(LoginFor(folder))
    , m_connection(QSqlDatabase::addDatabase(IsPostgres() ? "QPSQL" : "QSQLITE", "test"))
{
    m_connection.setDatabaseName(Access.Alias);
    m_connection.setHostName(Access.Server.section(':', 0, 0));
    m_connection.setPort(Access.Server.section(':', 1).toInt());
    Reconnect();
    Run("BEGIN");
    // The cluster outlives a test, so the tables of the previous one must go first.
    if (IsPostgres())
        Run("SET client_min_messages = warning;\nDROP SCHEMA public CASCADE;\nCREATE SCHEMA public");
    Run(Contents(SOURCE_DIR "/platform/server/schema.sql"));
    Run(Contents(SOURCE_DIR "/tests/support/fixture.sql"));
    Run("COMMIT");
}

TestDatabase::~TestDatabase()
{
    // Qt wants no copy of a connection left when its name is removed.
    m_connection = {};
    QSqlDatabase::removeDatabase("test");
}

bool TestDatabase::IsPostgres()
{
    return qgetenv("TEST_ENGINE") == "postgresql";
}

Peers& TestDatabase::Cluster()
{
    static std::unique_ptr<Peers> cluster;
    if (!cluster) {
        cluster = std::make_unique<Peers>(QStringList{"postgres", "relay"});
        // Ends the servers when the application object goes, not as late as the destruction of
        // statics.
        qAddPostRoutine([] { cluster.reset(); });
    }
    return *cluster;
}

Login TestDatabase::RelayedAccess() const
{
    Login login = Access;
    login.Server = "127.0.0.1:" + Cluster().Fact("relay");
    return login;
}

void TestDatabase::Reconnect()
{
    if (!m_connection.open(Access.User, Access.Password))
        qFatal("%s", qPrintable(m_connection.lastError().text()));
}

void TestDatabase::Run(const QString& statements)
{
    // Only a semicolon right before a line break separates, so the one inside the trigger of
    // `RejectInserts` stays in its statement.
    for (const QString& statement : statements.split(";\n", Qt::SkipEmptyParts))
        Rows(statement);
}

QString TestDatabase::Rows(const QString& query)
{
    QSqlQuery result(m_connection);
    if (!result.exec(query))
        qFatal("%s: %s", qPrintable(query), qPrintable(result.lastError().text()));
    QStringList rows;
    while (result.next()) {
        QStringList cells;
        for (int column = 0; column < result.record().count(); ++column)
            cells.append(Cell(result.value(column)));
        rows.append(cells.join('|'));
    }
    return rows.join(';');
}

void TestDatabase::AddRequests(int count)
{
    const QString copied = "COD_EMPR, COD_EMPL, NRO_CONT, EST_SOLI, CAS_CONT, TOP_MONT, MON_CRED, FEC_INIC, FEC_LIQU, "
                           "ENT_FINA, COD_SUCU";
    // S counts from 1 to `count` and is crossed with request 1: a count of 3 adds 101, 102 and
    // 103.
    Run(QString("WITH RECURSIVE S(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM S WHERE N < %1) "
                "INSERT INTO NM_TULQA (RMT_TULQ, %2) SELECT 100 + N, %2 FROM S, NM_TULQA "
                "WHERE COD_EMPR = 1 AND RMT_TULQ = 1")
            .arg(QString::number(count), copied));
}

void TestDatabase::Lock()
{
    // The transaction stays open until `Unlock` rolls it back, along with whatever this connection
    // wrote meanwhile. PostgreSQL locks one table against writers, SQLite the whole database;
    // plain reads go on in PostgreSQL.
    Run(IsPostgres() ? "BEGIN;\nLOCK TABLE NM_TULQA IN EXCLUSIVE MODE" : "BEGIN IMMEDIATE");
}

void TestDatabase::RejectInserts(const QString& table)
{
    // NOT VALID spares the rows already there, which would otherwise make the constraint itself
    // fail.
    Run(QString(IsPostgres() ? "ALTER TABLE %1 ADD CONSTRAINT cerrada CHECK (false) NOT VALID"
                             : "CREATE TRIGGER cerrada BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'cerrada'); END")
            .arg(table));
}

void TestDatabase::AcceptInserts(const QString& table)
{
    Run(IsPostgres() ? "ALTER TABLE " + table + " DROP CONSTRAINT cerrada" : "DROP TRIGGER cerrada");
}
