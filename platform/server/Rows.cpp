#include "Rows.h"

#include "SqlValues.h"
#include "platform/runtime/Exception.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlResult>

#include <sqlite3.h>

namespace {

template <class Fetch>
Row ReadRow(const std::vector<WantedColumn>& columns, Fetch fetch)
{
    Row row;
    row.reserve(columns.size());
    for (const WantedColumn& column : columns)
        FromSql(row.emplace_back(fetch(column)), column.Def);
    return row;
}

QByteArrayView Bytes(sqlite3_stmt* statement, int position)
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, position));
    return {data, sqlite3_column_bytes(statement, position)};
}

QVariant TextCell(sqlite3_stmt* statement, const WantedColumn& column)
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column.Position));
    const QByteArrayView text(data, sqlite3_column_bytes(statement, column.Position));
    return column.Def.Type == ftDateTime ? QVariant(ParseTimestamp(text, column.Def)) : QString::fromUtf8(text);
}

QVariant Cell(sqlite3_stmt* statement, const WantedColumn& column)
{
    switch (sqlite3_column_type(statement, column.Position)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column.Position);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column.Position);
    case SQLITE_TEXT:
        return TextCell(statement, column);
    case SQLITE_BLOB:
        return Bytes(statement, column.Position).toByteArray();
    default:
        return {};
    }
}

} // namespace

std::vector<Row> ReadThroughDriver(QSqlQuery& query, const std::vector<WantedColumn>& columns)
{
    std::vector<Row> rows;
    while (query.next())
        rows.push_back(ReadRow(columns, [&](const WantedColumn& column) { return query.value(column.Position); }));
    return rows;
}

std::vector<Row> ReadSqliteStatement(QSqlQuery& query, const std::vector<WantedColumn>& columns)
{
    // This leaves the statement on its first row.
    if (!query.next())
        return {};
    sqlite3_stmt* statement = *static_cast<sqlite3_stmt* const*>(query.result()->handle().constData());

    std::vector<Row> rows;
    int status = SQLITE_ROW;
    for (; status == SQLITE_ROW; status = sqlite3_step(statement))
        rows.push_back(ReadRow(columns, [&](const WantedColumn& column) { return Cell(statement, column); }));
    if (status != SQLITE_DONE)
        throw EDatabaseError(QString("No se pudo leer la base de datos: %1").arg(sqlite3_errstr(status)));
    return rows;
}
