/*
 * Keeps a list of the live connections, which they enter on construction and leave on destruction
 * without being owned by it, so that ForDataBase can find one by name.
 */
#include "AppServer.h"

#include <algorithm>

namespace {

std::vector<SDCOMConnection*> g_connections;

} // namespace

SDCOMConnection::SDCOMConnection(QString dataBaseName, std::unique_ptr<IAppServer> server)
    : DataBaseName(std::move(dataBaseName))
    , AppServer(std::move(server))
{
    g_connections.push_back(this);
}

SDCOMConnection::~SDCOMConnection()
{
    std::erase(g_connections, this);
}

SDCOMConnection* SDCOMConnection::ForDataBase(const QString& dataBaseName)
{
    // When several match, the earliest made is returned.
    const auto found = std::ranges::find_if(
        g_connections, [&](const auto* connection) { return SameName(connection->DataBaseName, dataBaseName); });
    return found == g_connections.end() ? nullptr : *found;
}
