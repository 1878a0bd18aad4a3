// Stands between a dataset and the controls that show it: tells them what changed and collects what was typed.
#pragma once

#include "DataSet.h"

class TDataSource : public QObject
{
    Q_OBJECT

public:
    explicit TDataSource(TDataSet* dataSet = nullptr);

    TDataSet* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet* dataSet);

    TDataSetState State() const;
    bool IsEditing() const { return m_dataSet && m_dataSet->IsEditing(); }
    bool HasRecord() const { return m_dataSet && !m_dataSet->IsEmpty(); }

    /// `handOver` runs before each save for as long as `control` lives. It is no signal because it may raise.
    void AddEditor(QObject* control, std::function<void()> handOver);

Q_SIGNALS:
    /// Records came or went, and the fields may be new ones.
    void RowsChanged();
    /// `field` was written, or with null the whole current record is another or has other values.
    void DataChanged(const TField* field);
    void StateChanged();

private:
    friend class TDataSet;

    struct Editor {
        QPointer<QObject> Control;
        std::function<void()> HandOver;
    };

    void AnnounceAll();
    void CollectEdits() const;

    QPointer<TDataSet> m_dataSet;
    std::vector<Editor> m_editors;
};
