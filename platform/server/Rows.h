// Reading the rows of a query that has just been executed.
#pragma once

#include "platform/data/FieldDef.h"

class QSqlQuery;

struct WantedColumn {
    int Position;
    const FieldDef& Def;
};

/// A failure is either raised or left in the query's last error.
using RowReader = std::vector<Row> (*)(QSqlQuery& query, const std::vector<WantedColumn>& columns);

/// Reads the driver's own results while the server is still sending. The driver's conversions would take most of the
/// time, and pass timestamps through local time, where some do not exist. Needs a driver that uses the system's libpq.
std::vector<Row> ReadPostgresResult(QSqlQuery& query, const std::vector<WantedColumn>& columns);

/// Steps the driver's own statement, in half the time: the driver has SQLite translate every text and date into UTF-16
/// and then copies each cell twice. Needs a driver that uses the system's SQLite, as Debian's does.
std::vector<Row> ReadSqliteStatement(QSqlQuery& query, const std::vector<WantedColumn>& columns);
