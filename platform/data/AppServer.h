// What datasets ask of an application server, and the connection through which they reach it.
#pragma once

#include "FieldDef.h"
#include "Params.h"

#include <memory>
#include <optional>

struct ResultSet {
    std::vector<FieldDef> Columns;
    std::vector<Row> Rows;
};

struct RecordRequest {
    QString Provider;
    QString CommandText; ///< empty when the provider holds the query
    Params Parameters;
    std::vector<FieldDef> Fields; ///< the columns wanted, in order; none for all of the query's
};

/// An insert has no `Old` and a deletion no `New`.
struct RecordChange {
    QString Provider;
    QString Table;
    std::vector<FieldDef> Fields;
    std::optional<Row> Old;
    std::optional<Row> New;
};

class IAppServer
{
public:
    virtual ~IAppServer() = default;

    virtual ResultSet GetRecords(const RecordRequest& request) = 0;
    /// Writes one change in one transaction and returns the row as it is stored. Raises, with nothing written, when
    /// the row is no longer as in `Old`; after an EUnknownOutcome the change may have been written.
    virtual Row ApplyUpdate(const RecordChange& change) = 0;
    /// Runs `sentencia[0]` with the further elements as its parameters' values, in order of appearance. Returns 0 with
    /// the number of rows changed in `resultado`, or 1 with the reason in `error`.
    virtual QVariant EjecutarSQL(const QVariantList& sentencia, QVariant& resultado, QString& error) = 0;
};

class SDCOMConnection
{
    Q_DISABLE_COPY_MOVE(SDCOMConnection)

public:
    SDCOMConnection(QString dataBaseName, std::unique_ptr<IAppServer> server);
    ~SDCOMConnection();

    /// The connection of the datasets that name a database instead of a remote server; null when there is none.
    static SDCOMConnection* ForDataBase(const QString& dataBaseName);

    const QString DataBaseName;
    QString ServerGUID;
    QString ServerName;
    /// Reaches its database at the first request, and again after losing it.
    std::unique_ptr<IAppServer> AppServer;
};
