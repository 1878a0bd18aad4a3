// A connection to the database. Statements are prepared once and values are always bound. It connects at the first
// statement, and again when the server has gone and come back. Every failure is an EDatabaseError.
#pragma once

#include "Login.h"
#include "platform/data/AppServer.h"

#include <functional>

class QSqlError;
class QSqlQuery;
class QSqlRecord;

class Database
{
public:
    explicit Database(Login login);
    ~Database();

    /// Returns the columns of `fields`, in that order and with those types; without `fields`, all of the query's.
    ResultSet Select(const QString& statement, const Params& params = {}, const std::vector<FieldDef>& fields = {});
    /// Returns the number of rows changed.
    int Execute(const QString& statement, const Params& params = {});

    /// Commits what `work` did, or nothing of it when it raises. Raises EUnknownOutcome when it cannot tell which.
    void InTransaction(const std::function<void()>& work);
    /// Inside a transaction: a `Select` whose rows nobody else can change until it ends.
    ResultSet SelectForUpdate(const QString& statement, const Params& params, const std::vector<FieldDef>& fields);
    /// Inside a transaction: makes others who number new rows of `table` wait until it ends.
    void LockNumbering(const QString& table);

private:
    struct Session;

    Session& Connected();
    void RetryIfDropped(const std::function<void()>& attempt);
    QSqlQuery& Run(const QString& statement, const Params& params);
    void Control(const QString& statement);
    void Commit();
    std::vector<FieldDef> Describe(const QSqlRecord& columns);
    [[noreturn]] void Raise(const QSqlError& error) const;

    const Login m_login;
    std::unique_ptr<Session> m_session;
    bool m_inTransaction = false;
};
