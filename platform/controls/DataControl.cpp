/*
 * Ties a widget to one field: the source's signal leads to OnDataChanged, and Write takes the
 * opposite way through the dataset's edit state.
 */
#include "DataControl.h"

#include "platform/runtime/Exception.h"

#include <QWidget>

DataControl::DataControl(QWidget& widget)
    : m_widget(widget)
{
}

void DataControl::BindTo(TDataSource& source, TField& field)
{
    m_source = &source;
    m_field = &field;
    // The widget is the connection's context, so the connection ends with it.
    QObject::connect(&source, &TDataSource::DataChanged, &m_widget,
                     [this](const TField* changed) { OnDataChanged(changed); });
    // A value that cannot be changed must still be easy to read.
    QColor dimmed = m_widget.palette().color(QPalette::Active, QPalette::Text);
    dimmed.setAlphaF(0.65f);
    QPalette legible;
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        legible.setColor(QPalette::Disabled, role, dimmed);
    m_widget.setPalette(legible);

    OnBound();
    // The signal tells only of later changes; this shows the present value.
    OnDataChanged(nullptr);
}

bool DataControl::CanModify() const
{
    return IsBound() && m_source->HasRecord() && !m_field->IsCalculated();
}

void DataControl::Write(const QVariant& value)
{
    const auto write = [&] {
        m_source->DataSet()->Edit();
        m_field->SetValue(value);
    };
    // The second step shows what the field really holds, even if the write failed.
    RunAll({write, [this] { OnDataChanged(m_field); }});
}
