/*
 * Turns a dataset's fetches and changes into requests to an application server. The command text,
 * or the definition when it has no SQL, fixes which parameters exist, and SetParams can fill just
 * those; so a new text has to be set before its values, as ReopenAs does.
 */
#include "ClientDataSet.h"

#include "platform/runtime/Exception.h"

#include <algorithm>

SClientDataSet::SClientDataSet(const Definition& definition)
    : ProviderName(definition.ProviderName)
    , RemoteServer(definition.RemoteServer)
{
    setObjectName(definition.Name);
    if (definition.SQL.isEmpty())
        DeclareParams(definition.Params);
    else
        SetCommandText(definition.SQL + "\r\n");
}

void SClientDataSet::SetCommandText(const QString& text)
{
    m_commandText = text;
    DeclareParams(ParamNames(text));
}

void SClientDataSet::DeclareParams(QStringList names)
{
    // A name that the query uses twice gets one parameter; SetParams would reach just the first of
    // two.
    names.removeDuplicates();
    m_params.clear();
    for (const QString& name : std::as_const(names))
        m_params.append({name});
}

void SClientDataSet::SetParams(const Params& values)
{
    // Parameters that are not given keep their values. An unknown name raises after those before
    // it have been set.
    for (const Param& given : values) {
        const auto declared =
            std::ranges::find_if(m_params, [&](const Param& param) { return SameName(param.Name, given.Name); });
        if (declared == m_params.end())
            throw EDatabaseError(QString("%1: no se encontró el parámetro '%2'.").arg(objectName(), given.Name));
        declared->Value = given.Value;
    }
}

void SClientDataSet::Reopen(const Params& values)
{
    Close();
    SetParams(values);
    Open();
}

void SClientDataSet::ReopenAs(const QString& commandText, const Params& values)
{
    SetCommandText(commandText);
    Reopen(values);
}

IAppServer& SClientDataSet::Server() const
{
    // A RemoteServer that returns null raises below; DataBaseName is not tried in its place.
    const SDCOMConnection* connection = RemoteServer ? RemoteServer() : SDCOMConnection::ForDataBase(DataBaseName);
    if (!connection)
        throw EDatabaseError(objectName() + ": no hay conexión con el servidor de aplicaciones.");
    return *connection->AppServer;
}

ResultSet SClientDataSet::Fetch(std::vector<FieldDef> fields)
{
    return Server().GetRecords({ProviderName, m_commandText, m_params, std::move(fields)});
}

Row SClientDataSet::Store(std::vector<FieldDef> fields, std::optional<Row> before, std::optional<Row> after)
{
    return Server().ApplyUpdate({ProviderName, SMainTable, std::move(fields), std::move(before), std::move(after)});
}
