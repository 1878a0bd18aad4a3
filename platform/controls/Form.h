// What forms share, and a dialog that lives for a whole load and is shown modally again and again.
#pragma once

#include <QDialog>

#include <memory>

/// For a form that needs its widgets among its member initialisers.
template <class Layout, class Widget>
std::unique_ptr<Layout> SetUpUi(Widget* form)
{
    auto layout = std::make_unique<Layout>();
    layout->setupUi(form);
    return layout;
}

/// Turns to the page that holds `control`, and scrolls until the whole of it shows.
void Reveal(QWidget& control);
/// Reveals it too.
void FocusOn(QWidget& control, Qt::FocusReason reason = Qt::OtherFocusReason);

enum TModalResult { mrOk = 1, mrCancel = 2 };

class TForm : public QDialog
{
public:
    TForm();

    /// Shows the form, runs `FormShow` and waits. What `FormShow` raises hides the form and reaches the caller.
    TModalResult ShowModal();

protected:
    QPushButton* DefaultButton = nullptr;
    virtual void FormShow() {}
    /// A title bar with no system menu and no close box.
    void RemoveBorderIcons();
};
