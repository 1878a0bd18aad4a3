/*
 * Turns the rows of an executed query into Row values by reading the libpq result or SQLite
 * statement that lies behind Qt's query. Both readers pass ReadRow a function that fetches one
 * cell; FromSql then fits the cell to its column, and a value it refuses ends the whole read with
 * an error. Cell memory belongs to the library and holds only until the next row, so each cell is
 * copied out of it.
 */
#include "Rows.h"

#include "SqlValues.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Text.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlResult>

#include <charconv>
#include <cmath>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace {

template <class T>
T* HandleOf(const QSqlQuery& query)
{
    // T must be the type whose pointer the query's driver keeps in its handle; the cast cannot
    // tell a wrong one.
    return *static_cast<T* const*>(query.result()->handle().constData());
}

/// Says what it takes to find the value and correct it.
template <class Fetch>
[[noreturn]] void RaiseMismatch(const WantedColumn& faulty, const std::vector<WantedColumn>& columns, Fetch fetch)
{
    // The cells are fetched afresh, because FromSql may already have overwritten the faulty one
    // and the row under construction ends at it.
    QStringList key;
    for (const WantedColumn& column : columns) {
        if (column.Def.Options.testFlag(foKey))
            key.append(column.Def.Name + " = " + fetch(column).toString());
    }
    const QString row = key.isEmpty() ? QString() : " Corríjalo en el registro con " + key.join(", ") + '.';
    const QString value = Cut(WithoutNuls(fetch(faulty).toString()), 40);
    // One call fills all three places, so a '%3' inside the stored value is not taken for a place
    // marker.
    throw EDatabaseError(
        QString("La columna %1 guarda un valor que no es de su tipo: '%2'.%3").arg(faulty.Def.Name, value, row));
}

template <class Fetch>
Row ReadRow(const std::vector<WantedColumn>& columns, Fetch fetch)
{
    Row row;
    row.reserve(columns.size());
    for (const WantedColumn& column : columns) {
        if (!FromSql(row.emplace_back(fetch(column)), column.Def))
            RaiseMismatch(column, columns, fetch);
    }
    return row;
}

QVariant TextCell(QByteArrayView text, const FieldDef& column)
{
    // Text that is no timestamp stays text, which FromSql refuses in a date-time column, so the
    // error can quote it.
    const QDateTime moment = column.Type == ftDateTime ? ParseTimestamp(text) : QDateTime();
    return moment.isValid() ? QVariant(moment) : QString::fromUtf8(text);
}

template <class Number>
bool ParseNumber(QByteArrayView text, Number& number)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

QByteArray Unescaped(const char* text)
{
    size_t size = 0;
    const Handle<unsigned char, PQfreemem> bytes(PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size));
    Q_CHECK_PTR(bytes);
    return QByteArrayView(bytes.get(), size).toByteArray();
}

// Each row comes as a result of its own, with every value as text.
QVariant Cell(const PGresult* result, const WantedColumn& column)
{
    if (PQgetisnull(result, 0, column.Position))
        return {};
    const QByteArrayView text(PQgetvalue(result, 0, column.Position), PQgetlength(result, 0, column.Position));
    if (column.Def.Type == ftBlob)
        return Unescaped(text.data());
    // '42' in an integer column becomes a qlonglong; '42.0' fails that test and is read as a
    // double. NaN and infinities stay text, which FromSql refuses.
    if (column.Def.IsNumber()) {
        if (qlonglong whole = 0; column.Def.Type != ftFloat && ParseNumber(text, whole))
            return whole;
        if (double real = 0; ParseNumber(text, real) && std::isfinite(real))
            return real;
    }
    return TextCell(text, column.Def);
}

QByteArrayView Bytes(sqlite3_stmt* statement, int position)
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, position));
    return {data, sqlite3_column_bytes(statement, position)};
}

QByteArrayView Text(sqlite3_stmt* statement, int position)
{
    // The text is asked for before its length, since this call may convert the value and so change
    // the length.
    const unsigned char* data = sqlite3_column_text(statement, position);
    return {data, sqlite3_column_bytes(statement, position)};
}

QVariant Cell(sqlite3_stmt* statement, const WantedColumn& column)
{
    // SQLite keeps a type with each value, so the value decides here and FromSql judges whether it
    // fits the column.
    switch (sqlite3_column_type(statement, column.Position)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column.Position);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column.Position);
    case SQLITE_TEXT:
        return TextCell(Text(statement, column.Position), column.Def);
    case SQLITE_BLOB:
        return Bytes(statement, column.Position).toByteArray();
    default:
        return {};
    }
}

} // namespace

std::vector<Row> ReadPostgresResult(QSqlQuery& query, const std::vector<WantedColumn>& columns)
{
    std::vector<Row> rows;
    while (query.next()) {
        const auto* result = HandleOf<PGresult>(query);
        rows.push_back(ReadRow(columns, [&](const WantedColumn& column) { return Cell(result, column); }));
    }
    return rows;
}

std::vector<Row> ReadSqliteStatement(QSqlQuery& query, const std::vector<WantedColumn>& columns)
{
    // This leaves the statement on its first row.
    if (!query.next())
        return {};
    auto* statement = HandleOf<sqlite3_stmt>(query);

    std::vector<Row> rows;
    int status = SQLITE_ROW;
    // The first row is already current, so each pass reads before it steps. Three rows take three
    // steps, the last of which returns SQLITE_DONE.
    for (; status == SQLITE_ROW; status = sqlite3_step(statement))
        rows.push_back(ReadRow(columns, [&](const WantedColumn& column) { return Cell(statement, column); }));
    // The driver knows nothing of these steps and would report no error, so a failure is raised
    // here and the rows read so far are dropped.
    if (status != SQLITE_DONE)
        throw EDatabaseError(QString("No se pudo leer la base de datos: %1").arg(sqlite3_errstr(status)));
    return rows;
}
