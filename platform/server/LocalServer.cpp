/*
 * Answers the client's data calls by looking up the named Provider and handing the work to a
 * Database. Reading prefers the client's command text to the provider's query, and writing goes
 * through WriteRecord, which opens its own transaction. EjecutarSQL runs a bare statement in a
 * transaction and reports an EDatabaseError through its return value and `error`, where the other
 * two let it pass.
 */
#include "LocalServer.h"

#include "Providers.h"
#include "RecordWriter.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Exception.h"

namespace {

Params InOrderOfAppearance(const QString& statement, const QVariantList& values)
{
    const QStringList names = ParamNames(statement);
    // Values are matched to names by position alone, so a differing count is refused before the
    // loop indexes both lists.
    if (names.size() != values.size())
        throw EDatabaseError(
            QString("La sentencia pide %1 valores y recibió %2.").arg(names.size()).arg(values.size()));
    Params params;
    for (qsizetype index = 0; index < names.size(); ++index)
        params.append({names[index], values[index]});
    return params;
}

} // namespace

LocalServer::LocalServer(Login login)
    : m_database(std::move(login))
{
}

ResultSet LocalServer::GetRecords(const RecordRequest& request)
{
    // Looked up even when the client sends its own command text, so an unknown provider is refused
    // in either case.
    const Provider& provider = Provider::Named(request.Provider);
    if (!request.CommandText.isEmpty())
        return m_database.Select(request.CommandText, request.Parameters, request.Fields);
    if (provider.Query.isEmpty())
        throw EDatabaseError(QString("El proveedor %1 no recibió una consulta.").arg(request.Provider));

    Params params = request.Parameters;
    // Appended last, so that it replaces a value which the client sent under the same name: Run
    // binds in order and the last one stays.
    if (provider.Query.contains(QLatin1String(CurrentCompanyParam)))
        params.append({CurrentCompanyParam, Application.Tag});
    return m_database.Select(provider.Query, params, request.Fields);
}

Row LocalServer::ApplyUpdate(const RecordChange& change)
{
    return WriteRecord(m_database, Provider::Named(change.Provider), change);
}

QVariant LocalServer::EjecutarSQL(const QVariantList& sentencia, QVariant& resultado, QString& error)
{
    try {
        const QString statement = sentencia.value(0).toString();
        const Params params = InOrderOfAppearance(statement, sentencia.mid(1));
        // `resultado` is set before the commit, so it counts only when the return value is 0.
        m_database.InTransaction([&] { resultado = m_database.Execute(statement, params); });
        return 0;
    } catch (const EDatabaseError& failure) {
        error = failure.Message();
        return 1;
    }
}
