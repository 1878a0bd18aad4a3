/*
 * Stores one inserted, updated or deleted record in a transaction and refuses it when the row is
 * no longer as the client read it. WriteRecord checks the table and chooses the operation; Writer
 * builds the SQL from the field list and binds the values. Update and Delete lock and compare the
 * stored row before they write, while Insert locks the owner row and then the numbering before it
 * counts. An exception from any step undoes them all.
 */
#include "RecordWriter.h"

#include "Database.h"
#include "Providers.h"
#include "platform/runtime/Exception.h"

namespace {

/// "A = :A AND B = :B" and its like: `pattern` for the name of each value.
QString Joined(const Params& values, const QString& pattern, const QString& separator)
{
    QStringList parts;
    for (const Param& value : values)
        parts.append(pattern.arg(value.Name));
    return parts.join(separator);
}

QString Where(const Params& key)
{
    // Needs at least one key column. With none the clause is left empty and the database rejects
    // the statement, instead of applying it to the whole table.
    return " WHERE " + Joined(key, "%1 = :%1", " AND ");
}

[[noreturn]] void RaiseConflict()
{
    throw EDatabaseError("Otro usuario modificó o eliminó este registro y no se cambió nada. "
                         "Cancele la edición y actualice la lista para ver sus datos actuales.");
}

// Lives within the transaction that WriteRecord opens and holds references to the caller's
// objects, so it must not outlast that call.
class Writer
{
public:
    Writer(Database& database, const Provider& provider, const std::vector<FieldDef>& fields)
        : m_database(database)
        , m_provider(provider)
        , m_fields(fields)
    {
    }

    Row Insert(Row row)
    {
        // The owner row stays locked until the transaction ends, so nobody can delete it between
        // this check and the insert.
        RequireOwner(row);
        for (size_t column = 0; column < m_fields.size(); ++column) {
            // A number sent by the client is overwritten.
            if (m_fields[column].Name == m_provider.Counter)
                row[column] = NextNumber(row);
        }
        const Params values = Pick(row, [](size_t) { return true; });
        ExecuteOnOneRow(QString("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(m_provider.Table, Joined(values, "%1", ", "), Joined(values, ":%1", ", ")),
                        values);
        // Read back so that the caller gets the values as the database holds them, which is what a
        // later comparison will use.
        return ReadLocked(row);
    }

    Row Update(const Row& before, const Row& after)
    {
        RequireUnchanged(before);
        const Params key = Key(before);
        if (!Pick(after, [&](size_t column) { return IsKey(column) && after[column] != before[column]; }).isEmpty())
            throw EDatabaseError("No se puede cambiar la llave de un registro guardado.");
        // Only changed columns are written. A changed key was refused above, so no name is in both
        // `values` and `key`; otherwise SET and WHERE would share one parameter. With nothing
        // changed there is no UPDATE, but the row has still been locked and checked.
        const Params values = Pick(after, [&](size_t column) { return after[column] != before[column]; });
        if (!values.isEmpty())
            ExecuteOnOneRow("UPDATE " + m_provider.Table + " SET " + Joined(values, "%1 = :%1", ", ") + Where(key),
                            values + key);
        return ReadLocked(after);
    }

    void Delete(const Row& before)
    {
        RequireUnchanged(before);
        const Params key = Key(before);
        ExecuteOnOneRow("DELETE FROM " + m_provider.Table + Where(key), key);
        // Comes after the row was locked and deleted. An insert that held this row as its owner
        // has ended by then, so what it added is deleted too.
        if (!m_provider.OnDelete.isEmpty())
            m_database.Execute(m_provider.OnDelete, key);
    }

private:
    bool IsKey(size_t column) const { return m_fields[column].Options.testFlag(foKey); }

    Params Pick(const Row& row, const std::function<bool(size_t column)>& wanted) const
    {
        Params values;
        for (size_t column = 0; column < m_fields.size(); ++column) {
            if (wanted(column))
                values.append({m_fields[column].Name, row[column]});
        }
        return values;
    }

    Params Key(const Row& row) const
    {
        return Pick(row, [this](size_t column) { return IsKey(column); });
    }

    QVariant NextNumber(const Row& row)
    {
        // The rest of the key, within which numbers count: if company 1 has 1, 2 and 5, the next
        // is 6, and a company without rows starts at 1.
        const Params scope =
            Pick(row, [this](size_t column) { return IsKey(column) && m_fields[column].Name != m_provider.Counter; });
        // Must come before the MAX is read and holds until the transaction ends; otherwise two
        // inserts could read the same maximum and take the same number.
        m_database.LockNumbering(m_provider.Table);
        const QString next =
            QString("SELECT COALESCE(MAX(%1), 0) + 1 AS N FROM %2").arg(m_provider.Counter, m_provider.Table);
        return m_database.Select(next + Where(scope), scope, {{"N", ftInteger}}).Rows.at(0).at(0);
    }

    Row ReadLocked(const Row& row)
    {
        const Params key = Key(row);
        ResultSet found = m_database.SelectForUpdate("SELECT * FROM " + m_provider.Table + Where(key), key, m_fields);
        // No row means that it was deleted meanwhile; more than one means that the key does not
        // identify a single record.
        if (found.Rows.size() != 1)
            RaiseConflict();
        return std::move(found.Rows.front());
    }

    // Compared as the client read them and not in SQL, where a date that another program wrote in another form, or a
    // text longer than its field, would never match.
    void RequireUnchanged(const Row& before)
    {
        if (ReadLocked(before) != before)
            RaiseConflict();
    }

    void RequireOwner(const Row& row)
    {
        if (!m_provider.Owner.isEmpty() && m_database.SelectForUpdate(m_provider.Owner, Key(row), {}).Rows.empty())
            throw EDatabaseError("Otro usuario eliminó este registro y no se guardó nada. Actualice la lista.");
    }

    void ExecuteOnOneRow(const QString& statement, const Params& values)
    {
        // Any count but one raises, and the transaction then takes back what the statement did.
        if (m_database.Execute(statement, values) != 1)
            RaiseConflict();
    }

    Database& m_database;
    const Provider& m_provider;
    // Rows are matched to fields by position: row[i] belongs to m_fields[i], so both need the same
    // length and order.
    const std::vector<FieldDef>& m_fields;
};

} // namespace

Row WriteRecord(Database& database, const Provider& provider, const RecordChange& change)
{
    // The table named by the client is only compared; the SQL uses the provider's own name for it.
    if (provider.Table.isEmpty() || !SameName(provider.Table, change.Table))
        throw EDatabaseError(QString("El proveedor %1 no escribe en '%2'.").arg(change.Provider, change.Table));

    Writer writer(database, provider, change.Fields);
    Row stored;
    database.InTransaction([&] {
        if (!change.Old)
            stored = writer.Insert(change.New.value());
        else if (change.New)
            stored = writer.Update(*change.Old, *change.New);
        else
            writer.Delete(*change.Old);
    });
    // Stays empty after a deletion.
    return stored;
}
