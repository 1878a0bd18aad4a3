// Opening a dataset, its field list, and what it tells its data sources.
#include "DataSet.h"

#include "DataSource.h"
#include "platform/runtime/Exception.h"

#include <QRegularExpression>

#include <algorithm>

void TDataSet::Open()
{
    if (!Active())
        Refresh();
}

// An edit in progress is dropped here without being stored.
void TDataSet::Close()
{
    if (!Active())
        return;
    m_state = dsInactive;
    // Assigning a new vector gives the memory back, which clear() would keep.
    m_records = std::vector<Record>();
    m_current = -1;
    DropResultFields();
    AnnounceAll();
}

void TDataSet::Refresh()
{
    if (Active())
        RequireBrowsing();
    // Arriving at a record fills its look-up fields from these datasets, so they must hold their
    // records first. One already open is not read again.
    for (const TField* field : m_fields) {
        if (field->LookupSource)
            field->LookupSource->DataSet->Open();
    }
    const Row previous = IsEmpty() ? Row() : m_records[m_current].Stored;
    // Fields that came from the last result are not asked for by name: the empty list lets the new
    // result bring other columns.
    Load(Fetch(m_resultFields.empty() ? StoredFields() : std::vector<FieldDef>()));
    // A record that is gone gives -1, which becomes row 0. Without key fields the first record
    // counts as the same. Arrive turns 0 into -1 when nothing was loaded.
    const int row = previous.empty() ? 0 : std::max(FindSameKey(previous), 0);
    RunAll({[&] { Arrive(row, true); }, [&] { Fire(AfterOpen); }});
}

void TDataSet::Load(ResultSet result)
{
    DropResultFields();
    if (m_fields.empty()) {
        // The constructor of TField enters it in m_fields; m_resultFields only owns it.
        for (FieldDef& column : result.Columns)
            m_resultFields.push_back(std::make_unique<TField>(*this, std::move(column)));
    }
    // Compiled after the fields exist, because it looks one up by name, and before the old records
    // go, because a bad filter raises.
    const auto passes = CompileFilter();
    m_records.clear();
    m_records.reserve(result.Rows.size());
    for (Row& row : result.Rows) {
        if (passes(row))
            m_records.push_back({std::move(row)});
    }
    m_state = dsBrowse;
}

std::function<bool(const Row&)> TDataSet::CompileFilter() const
{
    if (Filter.isEmpty())
        return [](const Row&) { return true; };
    static const QRegularExpression shape(R"(^\s*(\w+)\s*([<>]=?|<>|=)\s*(-?\d+)\s*$)");
    const auto parts = shape.match(Filter);
    if (!parts.hasMatch())
        throw EDatabaseError(QString("%1: el filtro '%2' no es válido.").arg(objectName(), Filter));
    return [slot = FieldByName(parts.captured(1)).m_slot, comparison = parts.captured(2),
            limit = parts.captured(3).toDouble()](const Row& row) {
        const double value = row[slot].toDouble();
        // The value yields one sign, which must occur in the comparison. With ">= 5", 7 gives >
        // and 5 gives =, which pass, while 4 gives < and fails.
        return !row[slot].isNull() && comparison.contains(value < limit ? u'<' : value > limit ? u'>' : u'=');
    };
}

// Stored and calculated fields are numbered apart. If A is stored, B calculated and C stored, they
// get slots 0, 0 and 1, so StoredFields lists A and C at the positions of their slots.
size_t TDataSet::Enlist(TField& field)
{
    m_fields.push_back(&field);
    return field.IsCalculated() ? m_calculatedCount++ : m_storedCount++;
}

std::vector<FieldDef> TDataSet::StoredFields() const
{
    std::vector<FieldDef> stored;
    for (const TField* field : m_fields) {
        if (!field->IsCalculated())
            stored.push_back(field->Def);
    }
    return stored;
}

void TDataSet::DropResultFields()
{
    if (m_resultFields.empty())
        return;
    // The plain pointers go before the fields they point to.
    m_fields.clear();
    m_resultFields.clear();
    m_storedCount = 0;
}

TField* TDataSet::FindField(const QString& name) const
{
    const auto found =
        std::ranges::find_if(m_fields, [&](TField* field) { return SameName(field->FieldName(), name); });
    return found == m_fields.end() ? nullptr : *found;
}

TField& TDataSet::FieldByName(const QString& name) const
{
    if (TField* field = FindField(name))
        return *field;
    throw EDatabaseError(QString("%1: no se encontró el campo '%2'.").arg(objectName(), name));
}

QStringList TDataSet::KeyFields() const
{
    QStringList names;
    for (const TField* field : m_fields) {
        if (field->Def.Options.testFlag(foKey))
            names.append(field->FieldName());
    }
    return names;
}

// Requests to collect edits pass through here too, so ForEach silences them along with the news.
void TDataSet::Announce(const std::function<void(TDataSource&)>& tell)
{
    if (m_controlsDisabled)
        return;
    for (TDataSource* source : std::as_const(m_sources)) {
        if (source)
            tell(*source);
    }
}

void TDataSet::AnnounceAll()
{
    Announce(&TDataSource::AnnounceAll);
}

void TDataSet::AnnounceData(const TField* field)
{
    Announce([field](TDataSource& source) { Q_EMIT source.DataChanged(field); });
}

void TDataSet::AnnounceState()
{
    Announce(&TDataSource::StateChanged);
}

void TDataSet::Fire(const Handler& handler)
{
    if (handler)
        handler();
}
