// What sets SQLite and PostgreSQL apart: how to connect, read, lock, and learn a column's type.
#pragma once

#include "Login.h"
#include "Rows.h"

#include <QStringList>

class QSqlDatabase;

struct Engine {
    QString Driver;
    /// Raises EDatabaseError with the reason in the user's terms.
    void (*Connect)(QSqlDatabase& database, const Login& login);
    RowReader ReadRows;
    QString Begin;
    /// Appended to a SELECT so that its rows stay as they are until the transaction ends.
    QString ForUpdate;
    /// Lets one transaction at a time number new rows of the table :TABLA; empty where `Begin` already does.
    QString LockNumbering;
    /// Lists name and declared type of all columns, where the driver does not know them for a result.
    QString DeclaredTypes;
    /// The error codes of a lock that somebody else holds.
    QStringList BusyCodes;

    /// Raises EDatabaseError for an unknown protocol.
    static const Engine& For(const QString& protocol);
};
