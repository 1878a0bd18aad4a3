// The read-only grid of a data source. Its current row is the dataset's current record.
#pragma once

#include <QSet>
#include <QTableView>

class DataSetModel;
class TDataSource;

class TVelmorDBgrid : public QTableView
{
    Q_OBJECT

public:
    explicit TVelmorDBgrid(QWidget* parent = nullptr);

    /// With no `columns`, all fields. Call it once.
    void BindTo(TDataSource& source, const QStringList& columns = {});
    /// Takes up new titles, and forgets the widths of the columns.
    void LayOutColumns();

    /// Searching the rows by their first letter would calculate every one of them.
    void keyboardSearch(const QString&) override {}

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowDataSet();
    void NarrowColumns();
    void WidenColumns();
    QStringList ValuesOnScreen(int column) const;
    int WidthOf(const QStringList& texts) const;

    DataSetModel* m_model = nullptr;
    TDataSource* m_source = nullptr;
    QSet<int> m_sizedByUser;
    bool m_adjusting = false;
};
