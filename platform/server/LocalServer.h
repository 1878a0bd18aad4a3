// The application server, run inside the process.
#pragma once

#include "Database.h"

// Owns the Database that its reads, record changes and free statements share, and with it one
// connection.
class LocalServer : public IAppServer
{
public:
    explicit LocalServer(Login login);

    ResultSet GetRecords(const RecordRequest& request) override;
    Row ApplyUpdate(const RecordChange& change) override;
    QVariant EjecutarSQL(const QVariantList& sentencia, QVariant& resultado, QString& error) override;

private:
    Database m_database;
};
