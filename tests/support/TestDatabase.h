// A fresh database with the fixture's rows, on the engine that TEST_ENGINE names, and a connection of the test's own.
#pragma once

#include "Peers.h"
#include "platform/server/Login.h"

#include <QSqlDatabase>

#define SKIP_WITHOUT_SERVER()                                                                                          \
    if (!TestDatabase::IsPostgres())                                                                                   \
    QSKIP("SQLite has no server.")

class TestDatabase
{
public:
    explicit TestDatabase(const QString& folder);
    ~TestDatabase();

    static bool IsPostgres();
    /// One for the whole test program.
    static Peers& Cluster();

    const Login Access;
    /// To PostgreSQL by way of the cluster's relay, which can lose an answer.
    Login RelayedAccess() const;

    /// Statements that end with a semicolon and a line break, or just one.
    void Run(const QString& statements);
    /// Columns joined by "|" and rows by ";", alike on both engines. A null is "-" and midnight is left out.
    QString Rows(const QString& query);
    /// Copies of request 1 of company 1 in state "T", numbered from 101.
    void AddRequests(int count);

    /// Keeps others from writing the requests until `Unlock`.
    void Lock();
    void Unlock() { Run("ROLLBACK"); }
    void RejectInserts(const QString& table);
    void AcceptInserts(const QString& table);
    void Reconnect();

private:
    QSqlDatabase m_connection;
};
