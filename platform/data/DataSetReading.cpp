// Moving through a dataset, searching it and reading its values, the calculated ones included.
#include "DataSet.h"

#include "platform/runtime/Exception.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

void TDataSet::MoveTo(int row)
{
    if (IsEmpty())
        return;
    row = std::clamp(row, 0, RecordCount() - 1);
    // Tested before RequireBrowsing, so asking for the row already current does not raise during
    // an edit. With five records, MoveTo(9) means row 4.
    if (row == m_current)
        return;
    RequireBrowsing();
    Arrive(row, false);
}

// The move stands even when the server fails, so controls and handler must hear of it whatever happens.
void TDataSet::Arrive(int row, bool rowsChanged)
{
    // An empty dataset gives -1 here, whatever row was asked for. It then has nothing to
    // calculate, and AfterScroll does not run.
    m_current = std::min(row, RecordCount() - 1);
    if (IsEmpty()) {
        AnnounceAll();
        return;
    }
    RunAll({[&] { CalculateOnce(m_current); }, [&] { rowsChanged ? AnnounceAll() : AnnounceData(nullptr); },
            [&] { Fire(AfterScroll); }});
    // Lets ValueAt calculate again after an earlier failure.
    m_calculationFailed = false;
}

void TDataSet::ForEach(const Handler& visit)
{
    const int start = m_current;
    const auto walk = [&] {
        for (int row = 0; row < RecordCount(); ++row) {
            MoveTo(row);
            // MoveTo does nothing for the row that is already current, so the calculation is made
            // sure of here.
            CalculateOnce(row);
            visit();
        }
    };
    m_controlsDisabled = true;
    // Controls are enabled again only after the return to the starting row, and before the one
    // announcement that makes them reread it.
    RunAll({walk, [&] { MoveTo(start); }, [&] { m_controlsDisabled = false; }, [&] { AnnounceData(nullptr); }});
}

bool TDataSet::Locate(const QString& fieldName, const QVariant& value, LocateOptions options)
{
    const int row = FindRow(FieldByName(fieldName), value, options);
    if (row >= 0)
        MoveTo(row);
    return row >= 0;
}

int TDataSet::FindRow(const TField& field, const QVariant& value, LocateOptions options) const
{
    // Calculated values are filled in on demand, so many records may not have theirs yet.
    if (field.IsCalculated())
        throw EDatabaseError(QString("No se puede buscar por el campo calculado '%1'.").arg(field.FieldName()));

    const QString wanted = value.toString();
    const auto sensitivity = options.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const auto found = std::ranges::find_if(m_records, [&](const Record& record) {
        const QVariant& candidate = record.Stored[field.m_slot];
        const auto* text = ValueIn<QString>(candidate);
        if (!text)
            return candidate == value;
        // A text must begin with what is wanted, and unless part is enough, also have its length:
        // "AB" finds "ABC" only with loPartialKey. Values that are not texts are compared whole
        // and ignore the options.
        return text->startsWith(wanted, sensitivity) &&
               (options.testFlag(loPartialKey) || text->size() == wanted.size());
    });
    return found == m_records.end() ? -1 : static_cast<int>(found - m_records.begin());
}

int TDataSet::FindSameKey(const Row& row) const
{
    std::vector<size_t> key;
    for (const QString& name : KeyFields())
        key.push_back(FieldByName(name).m_slot);
    const auto found = std::ranges::find_if(m_records, [&](const Record& record) {
        // With no key fields this holds for any record, so the first one is returned.
        return std::ranges::all_of(key, [&](size_t slot) { return record.Stored[slot] == row[slot]; });
    });
    return found == m_records.end() ? -1 : static_cast<int>(found - m_records.begin());
}

QVariant TDataSet::Read(const TField& field) const
{
    // Handlers and look-ups read through the same fields as everyone else; this is what points
    // them at the record being calculated.
    const int row = m_calculating >= 0 ? m_calculating : m_current;
    if (row < 0)
        return {};
    // The calculated row stays empty until the first calculation, and then reads as null.
    const Row& values = field.IsCalculated() ? m_records[row].Calculated : m_records[row].Stored;
    return values.empty() ? QVariant() : values[field.m_slot];
}

QVariant TDataSet::ReadStored(const TField& field) const
{
    // A new record has no earlier values, and calculated ones are not stored anywhere to compare
    // with.
    if (m_state == dsInsert || field.IsCalculated())
        return {};
    return m_state == dsEdit ? m_beforeEditing.Stored[field.m_slot] : Read(field);
}

// The row is not checked, so callers must keep it within 0 and RecordCount() - 1.
QVariant TDataSet::ValueAt(int row, const TField& field)
{
    if (!field.IsCalculated())
        return m_records[row].Stored[field.m_slot];
    // While the server is failing, one message is enough: a grid would otherwise ask again for each of its cells.
    if (!m_calculationFailed)
        CalculateOnce(row);
    const Row& values = m_records[row].Calculated;
    return values.empty() ? QVariant() : values[field.m_slot];
}

void TDataSet::CalculateOnce(int row)
{
    if (!m_records[row].IsCalculated)
        Calculate(row);
}

void TDataSet::Calculate(int row)
{
    if (m_calculatedCount == 0)
        return;
    // Starting from nulls keeps a look-up that no longer matches from showing its previous value.
    m_records[row].Calculated = Row(m_calculatedCount);
    m_records[row].IsCalculated = false;
    const QScopedValueRollback calculating(m_calculating, row);
    // Runs on a raise as well, when IsCalculated is still false, and so records the failure for
    // ValueAt.
    const auto noteOutcome = qScopeGuard([&] { m_calculationFailed = !m_records[row].IsCalculated; });
    // Look-ups come first, so that OnCalcFields can use their values.
    FillLookups();
    Fire(OnCalcFields);
    m_records[row].IsCalculated = true;
}

void TDataSet::FillLookups()
{
    for (TField* field : m_fields) {
        if (!field->LookupSource)
            continue;
        const auto& [source, key, result] = *field->LookupSource;
        const int row = source->FindRow(source->FieldByName(key), FieldByName(key).AsVariant(), {});
        // SetValue ends in Write, which stores into the record being calculated. A key without a
        // match leaves the field null.
        if (row >= 0)
            field->SetValue(source->ValueAt(row, source->FieldByName(result)));
    }
}
