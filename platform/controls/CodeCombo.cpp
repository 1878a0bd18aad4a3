#include "CodeCombo.h"

#include "platform/runtime/Guard.h"

#include <QWheelEvent>

TVrCmbCodigo::TVrCmbCodigo(QWidget* parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus); // not by the wheel
}

// Scrolling a page must not change a company or a state that happens to pass under the pointer.
void TVrCmbCodigo::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

TDBCmbCodigoBox::TDBCmbCodigoBox(QWidget* parent)
    : TVrCmbCodigo(parent)
    , DataControl(static_cast<QWidget&>(*this))
{
    Bind(this, &QComboBox::activated, this, &TDBCmbCodigoBox::Picked);
}

void TDBCmbCodigoBox::OnDataChanged(const TField*)
{
    SelectCode(IsBound() ? Field().AsString() : QString());
}

void TDBCmbCodigoBox::Picked()
{
    if (!CanModify() || Code() == Field().AsString()) {
        OnDataChanged(nullptr);
        return;
    }
    Write(Code());
    if (OnChange)
        OnChange();
}
