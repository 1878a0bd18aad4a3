// Which database to use, and as whom.
#pragma once

#include <QString>

struct Login {
    QString Protocol;    ///< "sqlite", also when empty, or "postgresql"
    QString Alias;       ///< the SQLite file or the PostgreSQL database
    QString Server = {}; ///< host, or host:port
    QString User = {};
    QString Password = {};
};
