#include "Form.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>

TForm::TForm()
{
    setModal(true);
}

TModalResult TForm::ShowModal()
{
    // The application owns the form, so it has no parent that would keep it above the host's window.
    QWidget* owner = QApplication::activeWindow();
    create();
    windowHandle()->setTransientParent(owner && owner != this ? owner->windowHandle() : nullptr);

    const auto hideAgain = qScopeGuard([this] { hide(); });
    show();
    // Showing has made the button that had the focus at the last closing the one that Enter presses.
    if (DefaultButton)
        DefaultButton->setDefault(true);
    FormShow();
    return exec() == QDialog::Accepted ? mrOk : mrCancel;
}

void TForm::RemoveBorderIcons()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}
