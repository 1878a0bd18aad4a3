// Writes one changed record to its table, unless somebody else changed it first.
#pragma once

#include "platform/data/AppServer.h"

class Database;
struct Provider;

/// One transaction. Returns the row as it is stored, or no values after a deletion.
Row WriteRecord(Database& database, const Provider& provider, const RecordChange& change);
