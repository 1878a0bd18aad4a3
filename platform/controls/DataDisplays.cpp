/*
 * Shows a field as text or as a tick, refreshed through OnDataChanged; nothing here writes to the
 * field.
 */
#include "DataDisplays.h"

TDBText::TDBText(QWidget* parent)
    : QLabel(parent)
    , DataControl(static_cast<QWidget&>(*this))
{
    // Otherwise QLabel could take a value such as <b>x</b> for markup.
    setTextFormat(Qt::PlainText);
}

void TDBText::OnDataChanged(const TField*)
{
    setText(IsBound() ? Field().DisplayText() : QString());
}

TDBCheckBox::TDBCheckBox(QWidget* parent)
    : QCheckBox(parent)
    , DataControl(static_cast<QWidget&>(*this))
{
}

void TDBCheckBox::OnDataChanged(const TField*)
{
    setChecked(IsBound() && Field().AsString() == "S");
}
