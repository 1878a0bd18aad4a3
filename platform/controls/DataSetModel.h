// A read-only table model over a dataset. It holds no values: a view's cell is read from the dataset when it is shown.
#pragma once

#include "platform/data/DataSource.h"

#include <QAbstractTableModel>

class DataSetModel : public QAbstractTableModel
{
public:
    /// With no `columns`, all fields of the dataset.
    DataSetModel(TDataSource& source, QStringList columns, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int CurrentRow() const;

private:
    TDataSet* DataSet() const { return m_source ? m_source->DataSet() : nullptr; }
    QString CellText(int row, const TField& field) const;
    QString Indicator(int row) const;
    void Reload();
    void CurrentChanged();

    QPointer<TDataSource> m_source;
    const QStringList m_columns;
    std::vector<TField*> m_fields;
    int m_rowCount = 0;
};
