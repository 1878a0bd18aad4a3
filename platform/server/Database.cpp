/*
 * Runs SQL over one connection, opened on demand, and turns driver errors into exceptions. Select
 * and Execute go through Run, which gets the session from Connected, finds or prepares the
 * statement in the session's cache, binds and executes it; Release then frees the query for its
 * next use. A lost connection is replaced only outside a transaction: inside one, m_inTransaction
 * holds Connected to the session that began it and stops the retry. The Engine chosen by the login
 * supplies what differs between databases.
 */
#include "Database.h"

#include "Engine.h"
#include "SqlValues.h"
#include "platform/runtime/Exception.h"

#include <QCache>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

/// Qt keeps connections by name until they are removed, which it allows only after their last use.
struct ConnectionName {
    // Qt replaces a connection when its name is used again, so each session gets a random one.
    const QString Text = QUuid::createUuid().toString();
    ~ConnectionName() { QSqlDatabase::removeDatabase(Text); }
};

std::vector<WantedColumn> Find(const std::vector<FieldDef>& fields, const QSqlRecord& columns, bool byName)
{
    std::vector<WantedColumn> wanted;
    for (const FieldDef& field : fields) {
        // Without `byName` the fields come from Describe in the query's own order, and the
        // position is the count so far: 0, 1, 2. Two columns of one name thus stay apart, where a
        // search by name would find the first one twice.
        wanted.push_back({byName ? columns.indexOf(field.Name) : static_cast<int>(wanted.size()), field});
        if (wanted.back().Position < 0)
            throw EDatabaseError(QString("No se encontró el campo '%1' en la consulta.").arg(field.Name));
    }
    return wanted;
}

/// Lets go of the locks and the rows that a query holds, and leaves it prepared.
void Release(QSqlQuery& query)
{
    query.nextResult(); // PostgreSQL's driver would leave the server waiting with the rest of its answer
    query.finish();
}

} // namespace

struct Database::Session {
    explicit Session(const Login& login)
        : Dialect(Engine::For(login.Protocol))
        , Connection(QSqlDatabase::addDatabase(Dialect.Driver, Name.Text))
    {
        Dialect.Connect(Connection, login);
        // The constructor runs the text unless it is empty. With PostgreSQL's empty text there are
        // no rows and no error, and DeclaredTypes stays empty.
        QSqlQuery columns(Dialect.DeclaredTypes, Connection);
        while (columns.next())
            DeclaredTypes.insert(columns.value(0).toString().toUpper(), TypeOfDeclaration(columns.value(1).toString()));
        if (columns.lastError().isValid())
            throw EDatabaseError(QString("No se pudo leer la base de datos '%1': %2")
                                     .arg(login.Alias, columns.lastError().databaseText()));
    }

    // The order of the members matters. Dialect must exist before Connection is built from it, and
    // destruction runs backwards: first the cached statements, then the connection, and last the
    // name, whose destructor removes the connection from Qt when nothing uses it any more.
    ConnectionName Name;
    const Engine& Dialect;
    QSqlDatabase Connection;
    // Keyed by the column name in upper case, without its table, so a name used in several tables
    // has one entry.
    QHash<QString, FieldType> DeclaredTypes;
    // The cache owns the queries and drops the least recently used ones beyond its default limit
    // of 100. A pointer from it should not be kept across later statements.
    QCache<QString, QSqlQuery> Statements;
};

Database::Database(Login login)
    : m_login(std::move(login))
{
}

Database::~Database() = default;

ResultSet Database::Select(const QString& statement, const Params& params, const std::vector<FieldDef>& fields)
{
    QSqlQuery* query = nullptr;
    RetryIfDropped([&] { query = &Run(statement, params); });
    // Releases the query also when reading throws; it stays in the cache and must not keep its
    // locks.
    const auto release = qScopeGuard([query] { Release(*query); });

    ResultSet result{fields.empty() ? Describe(query->record()) : fields, {}};
    result.Rows = m_session->Dialect.ReadRows(*query, Find(result.Columns, query->record(), !fields.empty()));
    // Fetching a row can fail after the execution succeeded, so the error is looked at again once
    // the rows are read.
    if (query->lastError().isValid())
        Raise(query->lastError());
    return result;
}

int Database::Execute(const QString& statement, const Params& params)
{
    // Not retried as in Select: when the connection drops, the server may already have made the
    // change, and a second run would make it twice.
    QSqlQuery& query = Run(statement, params);
    // Must be read before Release, because a finished query reports -1.
    const int changed = query.numRowsAffected();
    Release(query);
    return changed;
}

void Database::InTransaction(const std::function<void()>& work)
{
    // Beginning may be retried, since no work is lost yet. The flag is set only afterwards,
    // because it forbids both the retry and a new connection.
    RetryIfDropped([&] { Control(Connected().Dialect.Begin); });
    const QScopedValueRollback inTransaction(m_inTransaction, true);
    // Runs when `work` or Commit throws, and before the flag above is reset, as locals are
    // destroyed in reverse order.
    auto rollback = qScopeGuard([this] { m_session->Connection.rollback(); });
    work();
    Commit();
    rollback.dismiss();
}

ResultSet Database::SelectForUpdate(const QString& statement, const Params& params, const std::vector<FieldDef>& fields)
{
    return Select(statement + Connected().Dialect.ForUpdate, params, fields);
}

void Database::LockNumbering(const QString& table)
{
    if (const QString& lock = Connected().Dialect.LockNumbering; !lock.isEmpty())
        Execute(lock, {{"TABLA", table}});
}

Database::Session& Database::Connected()
{
    // Inside a transaction a closed session is returned as it is: a new connection would know
    // nothing of the work done so far, and the next statements would run outside any transaction.
    if (!m_inTransaction && !(m_session && m_session->Connection.isOpen())) {
        m_session.reset();
        m_session = std::make_unique<Session>(m_login);
    }
    return *m_session;
}

// A connection that the server dropped while it was idle shows that only when it is used.
void Database::RetryIfDropped(const std::function<void()>& attempt)
{
    try {
        attempt();
    } catch (const EDatabaseError&) {
        // A retry needs a session that Raise has found closed. Without a session it was the
        // connecting itself that failed, and that error goes to the caller.
        if (m_inTransaction || !m_session || m_session->Connection.isOpen())
            throw;
        attempt();
    }
}

QSqlQuery& Database::Run(const QString& statement, const Params& params)
{
    Session& session = Connected();
    QSqlQuery* query = session.Statements.object(statement);
    if (!query) {
        auto prepared = std::make_unique<QSqlQuery>(session.Connection);
        // Has to be set before the statement is prepared; it spares Qt from keeping rows already
        // read.
        prepared->setForwardOnly(true);
        if (!prepared->prepare(statement))
            Raise(prepared->lastError());
        query = prepared.get();
        session.Statements.insert(statement, prepared.release());
    }
    for (const Param& param : params)
        query->bindValue(':' + param.Name, ToSql(param.Value));
    if (!query->exec())
        Raise(query->lastError());
    return *query;
}

void Database::Control(const QString& statement)
{
    QSqlQuery query(Connected().Connection);
    if (!query.exec(statement))
        Raise(query.lastError());
}

void Database::Commit()
{
    try {
        Control("COMMIT");
    } catch (const EDatabaseError&) {
        // If the connection is still open, the server has answered and refused, so the outcome is
        // known and the error passes on.
        if (m_session->Connection.isOpen())
            throw;
        // The order may have been lost, or just its answer.
        throw EUnknownOutcome("Se perdió la conexión con la base de datos y no se sabe si el cambio quedó guardado. "
                              "Antes de repetirlo, cancele la edición, actualice los datos y revíselos.");
    }
}

std::vector<FieldDef> Database::Describe(const QSqlRecord& columns)
{
    std::vector<FieldDef> fields;
    for (int index = 0; index < columns.count(); ++index) {
        const QSqlField column = columns.field(index);
        // The declared type wins where the column's name is known; a computed column such as a SUM
        // with its own alias falls back to the driver's type.
        const FieldType type = m_session->DeclaredTypes.value(column.name().toUpper(), TypeOfDriver(column.metaType()));
        fields.push_back({column.name(), type});
    }
    return fields;
}

void Database::Raise(const QSqlError& error) const
{
    // A server that shuts down says goodbye with an error. Only the next use shows that it has hung up as well.
    QSqlQuery(m_session->Connection).exec("SELECT 1");
    if (!m_session->Connection.isOpen())
        throw EDatabaseError("Se perdió la conexión con la base de datos. Intente de nuevo.");
    if (m_session->Dialect.BusyCodes.contains(error.nativeErrorCode()))
        throw EDatabaseError("La base de datos está ocupada por otro usuario. Intente de nuevo.");
    // Only the first line is shown, since PostgreSQL may add details and hints on further lines.
    const QString reason = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    throw EDatabaseError("La base de datos rechazó la operación: " + reason.section('\n', 0, 0));
}
