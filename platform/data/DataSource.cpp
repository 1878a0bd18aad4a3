/*
 * Links itself into the source list of its dataset, passes news on as signals, and calls the
 * editors back before a save. Changing the dataset moves the link and announces everything, since
 * all that was shown may differ.
 */
#include "DataSource.h"

TDataSource::TDataSource(TDataSet* dataSet)
{
    SetDataSet(dataSet);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (m_dataSet == dataSet)
        return;
    if (m_dataSet)
        m_dataSet->m_sources.removeAll(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->m_sources.append(this);
    AnnounceAll();
}

TDataSetState TDataSource::State() const
{
    return m_dataSet ? m_dataSet->State() : dsInactive;
}

void TDataSource::AddEditor(QObject* control, std::function<void()> handOver)
{
    m_editors.push_back({control, std::move(handOver)});
}

void TDataSource::AnnounceAll()
{
    Q_EMIT RowsChanged();
    Q_EMIT DataChanged(nullptr);
    Q_EMIT StateChanged();
}

void TDataSource::CollectEdits() const
{
    for (const Editor& editor : m_editors) {
        // A destroyed control leaves a null pointer, and its callback is skipped.
        if (editor.Control)
            editor.HandOver();
    }
}
