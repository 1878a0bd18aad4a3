// A dataset whose records come from a provider of the application server and are written back through it.
#pragma once

#include "DataSet.h"

class SClientDataSet : public TDataSet
{
public:
    /// Looked up at each request: a dataset may be made before its connection and may outlive it.
    using ConnectionRef = std::function<SDCOMConnection*()>;

    struct Definition {
        QString Name;
        QString ProviderName;
        ConnectionRef RemoteServer = {};
        QString SQL = {};        ///< one line; without it the provider holds the query
        QStringList Params = {}; ///< those of the provider's query, in order
    };

    explicit SClientDataSet(const Definition& definition);

    QString ProviderName;
    ConnectionRef RemoteServer;
    /// Leads to the server when there is no `RemoteServer`.
    QString DataBaseName;
    /// The table that changes are written to.
    QString SMainTable;
    /// Whether the master form shows who last changed the record.
    bool SAuditFields = true;

    const QString& CommandText() const { return m_commandText; }
    /// The parameters become those that the text names, with no values.
    void SetCommandText(const QString& text);

    const Params& Parameters() const { return m_params; }
    void SetParams(const Params& values);

    /// Closes, sets the parameters by name and opens.
    void Reopen(const Params& values = {});
    /// The same on another command text.
    void ReopenAs(const QString& commandText, const Params& values = {});

protected:
    ResultSet Fetch(std::vector<FieldDef> fields) override;
    Row Store(std::vector<FieldDef> fields, std::optional<Row> before, std::optional<Row> after) override;

private:
    IAppServer& Server() const;
    void DeclareParams(QStringList names);

    QString m_commandText;
    Params m_params;
};
