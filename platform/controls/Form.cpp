#include "Form.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QWindow>

namespace {

void TurnToPageOf(QTabWidget& pages, const QWidget& control)
{
    for (int page = 0; page < pages.count(); ++page) {
        if (pages.widget(page)->isAncestorOf(&control))
            pages.setCurrentIndex(page);
    }
}

// Qt's own ensureWidgetVisible is content with the text cursor of an edit.
void ScrollTo(QScrollArea& box, const QWidget& control)
{
    const QPoint centre = control.mapTo(box.widget(), control.rect().center());
    box.ensureVisible(centre.x(), centre.y(), control.width() / 2 + 2, control.height() / 2 + 2);
}

} // namespace

void Reveal(QWidget& control)
{
    for (QWidget* ancestor = &control; !ancestor->isWindow(); ancestor = ancestor->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(ancestor))
            TurnToPageOf(*pages, control);
        if (auto* box = qobject_cast<QScrollArea*>(ancestor); box && box->widget()->isAncestorOf(&control))
            ScrollTo(*box, control);
    }
}

void FocusOn(QWidget& control, Qt::FocusReason reason)
{
    Reveal(control);
    control.setFocus(reason);
}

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
