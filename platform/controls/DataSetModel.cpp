/*
 * Presents the rows of a dataset to Qt's views. Reload fixes the row count and the field of each
 * column inside a model reset, while cell values, the current row and its marker are read from the
 * dataset at each request. A change of data or state only announces the current row again.
 */
#include "DataSetModel.h"

#include "platform/runtime/Guard.h"

DataSetModel::DataSetModel(TDataSource& source, QStringList columns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_source(&source)
    , m_columns(std::move(columns))
{
    connect(&source, &TDataSource::RowsChanged, this, &DataSetModel::Reload);
    connect(&source, &TDataSource::DataChanged, this, &DataSetModel::CurrentChanged);
    connect(&source, &TDataSource::StateChanged, this, &DataSetModel::CurrentChanged);
    Reload();
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rowCount;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_fields.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    // The dataset can already have fewer rows than the count taken at the last Reload, so the row
    // is checked against the dataset itself.
    if (!DataSet() || !index.isValid() || index.row() >= DataSet()->RecordCount())
        return {};
    const TField& field = *m_fields[index.column()];
    if (role == Qt::DisplayRole)
        return CellText(index.row(), field);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (field.Def.IsNumber() ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !DataSet())
        return {};
    if (orientation == Qt::Vertical)
        return Indicator(section);
    return section < columnCount() ? m_fields[section]->DisplayLabel : QString();
}

int DataSetModel::CurrentRow() const
{
    return DataSet() ? DataSet()->CurrentRow() : -1;
}

QString DataSetModel::CellText(int row, const TField& field) const
{
    try {
        return field.Format(DataSet()->ValueAt(row, field));
    } catch (const std::exception& error) {
        // Views ask for cells while painting, where an exception must not pass through Qt; the
        // cell stays empty and the error is reported afterwards.
        ReportLater(QObject::parent(), error);
        return {};
    }
}

QString DataSetModel::Indicator(int row) const
{
    if (row != CurrentRow())
        return {};
    return DataSet()->IsEditing() ? "*" : "►";
}

void DataSetModel::Reload()
{
    beginResetModel();
    m_fields.clear();
    m_rowCount = DataSet() ? DataSet()->RecordCount() : 0;
    if (DataSet() && m_columns.isEmpty())
        m_fields = DataSet()->Fields();
    for (const QString& name : m_columns) {
        // A name that the dataset lacks gets no column, so sections are counted by m_fields and
        // not by m_columns.
        if (TField* field = DataSet() ? DataSet()->FindField(name) : nullptr)
            m_fields.push_back(field);
    }
    endResetModel();
}

void DataSetModel::CurrentChanged()
{
    // Without a current row or any column there would be no valid index to announce.
    if (const int row = CurrentRow(); row >= 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}
