// Inserting, editing, saving and deleting the current record.
#include "DataSet.h"

#include "DataSource.h"
#include "platform/runtime/Exception.h"

#include <algorithm>

void TDataSet::Insert()
{
    RequireBrowsing();
    // Kept for Cancel; it is -1 when the dataset was empty.
    m_rowBeforeInsert = m_current;
    m_records.push_back({Row(m_storedCount)});
    m_current = RecordCount() - 1;
    // Set before OnNewRecord runs, because Write refuses stored fields outside editing.
    m_state = dsInsert;
    AnnounceAll();
    try {
        Fire(OnNewRecord);
    } catch (...) {
        Cancel(); // a record with half of its defaults must not stay
        throw;
    }
    Arrive(m_current, false);
}

void TDataSet::Edit()
{
    if (IsEditing())
        return;
    RequireFilled();
    // A calculation that raises does so before the state changes, so the dataset stays in
    // browsing.
    Calculate(m_current);
    m_beforeEditing = m_records[m_current];
    m_state = dsEdit;
    AnnounceState();
    Fire(AfterEdit);
}

void TDataSet::Write(TField& field, const QVariant& value)
{
    // During a calculation the target is the record being calculated, which may not be the current
    // one, and no editing state is needed. Stored fields cannot be written then.
    if (m_calculating >= 0 && field.IsCalculated()) {
        m_records[m_calculating].Calculated[field.m_slot] = value;
        return;
    }
    if (m_calculating >= 0 || field.IsCalculated() || !IsEditing())
        throw EDatabaseError(QString("%1: el campo '%2' no está en edición.").arg(objectName(), field.FieldName()));

    // A refusal raises here, before the old value is overwritten.
    field.Validate(value);
    m_records[m_current].Stored[field.m_slot] = value;
    // What a validation writes is calculated with the value that it admits, so that a failure cannot part the two.
    const auto calculate = [&] { IsValidating() ? void() : Calculate(m_current); };
    RunAll({calculate, [&] { Fire(field.OnChange); }, [&] { AnnounceData(&field); }});
}

bool TDataSet::IsValidating() const
{
    return std::ranges::any_of(m_fields, [](const TField* field) { return field->m_pending.has_value(); });
}

void TDataSet::UpdateRecord()
{
    if (IsEditing())
        Announce(&TDataSource::CollectEdits);
}

void TDataSet::Post()
{
    if (!IsEditing())
        return;
    UpdateRecord();
    Calculate(m_current);
    Fire(BeforePost);

    // Copied after BeforePost, so that what the handler wrote is saved too.
    Record record = m_records[m_current];
    const auto before = m_state == dsEdit ? std::optional(m_beforeEditing.Stored) : std::nullopt;
    // The row that comes back replaces the one sent. If Store raises, the record is still being
    // edited and can be posted again.
    record.Stored = Store(StoredFields(), before, record.Stored);
    const bool hidden = !CompileFilter()(record.Stored);
    EndEditing(std::move(record));
    // AfterPost still finds the saved record current, even when the filter is about to hide it.
    RunAll({[&] { Fire(AfterPost); }, [&] { hidden ? RemoveCurrent(m_current) : void(); }});
}

void TDataSet::Cancel()
{
    if (m_state == dsEdit) {
        EndEditing(std::move(m_beforeEditing));
    } else if (m_state == dsInsert) {
        m_state = dsBrowse;
        // The new record was the last one, so removing it leaves the earlier row number valid.
        RemoveCurrent(m_rowBeforeInsert);
    }
}

void TDataSet::Delete()
{
    RequireFilled();
    Store(StoredFields(), m_records[m_current].Stored, std::nullopt);
    // The following record slides into the freed row. Of three records, deleting row 0 leaves the
    // former row 1 current at 0; deleting row 2 makes Arrive fall back to row 1.
    RunAll({[&] { RemoveCurrent(m_current); }, [&] { Fire(AfterDelete); }});
}

void TDataSet::EndEditing(Record record)
{
    m_records[m_current] = std::move(record);
    m_state = dsBrowse;
    AnnounceData(nullptr);
    AnnounceState();
}

void TDataSet::RemoveCurrent(int next)
{
    m_records.erase(m_records.begin() + m_current);
    Arrive(next, true);
}

void TDataSet::RequireBrowsing() const
{
    if (!Active())
        throw EDatabaseError(objectName() + ": los datos no están abiertos.");
    if (IsEditing())
        throw EDatabaseError("Guarde o cancele los cambios del registro actual antes de continuar.");
}

void TDataSet::RequireFilled() const
{
    RequireBrowsing();
    if (IsEmpty())
        throw EDatabaseError("No hay un registro seleccionado.");
}
