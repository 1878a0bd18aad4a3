/*
 * MessageDlg sends a message to the installed presenter or, when there is none, to a message box.
 * The other functions choose the kind of message, and the two confirmations reduce the answer to
 * whether it was Yes.
 */
#include "Dialogs.h"

#include "Application.h"
#include "Text.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessagePresenter g_presenter;

void Furnish(QMessageBox& box, MessageKind kind)
{
    switch (kind) {
    case MessageKind::Plain:
        // With no button added, QMessageBox supplies an OK button itself; the same holds for
        // errors.
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageKind::YesNoCancel:
        box.addButton(QMessageBox::Cancel);
        [[fallthrough]];
    case MessageKind::YesNo:
    case MessageKind::NoYes:
        box.setIcon(QMessageBox::Question);
        box.addButton(QMessageBox::Yes);
        box.addButton(QMessageBox::No);
        box.setDefaultButton(kind == MessageKind::NoYes ? QMessageBox::No : QMessageBox::Yes);
        break;
    }
}

Answer ShowBox(MessageKind kind, const QString& text)
{
    // An open modal dialog must be the parent, so that the box appears above it and not behind.
    QWidget* modal = QApplication::activeModalWidget();
    QMessageBox box(modal ? modal : QApplication::activeWindow());
    box.setWindowTitle(Application.Title);
    box.setTextFormat(Qt::PlainText); // messages quote what users and servers wrote
    box.setText(WithLineFeeds(text));
    Furnish(box, kind);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Whatever is not one of the answers above counts as Cancel, which the confirmations treat as
    // a refusal.
    default:
        return Answer::Cancel;
    }
}

} // namespace

void SetMessagePresenter(MessagePresenter presenter)
{
    g_presenter = std::move(presenter);
}

Answer MessageDlg(MessageKind kind, const QString& text)
{
    return g_presenter ? g_presenter(kind, text) : ShowBox(kind, text);
}

void ShowMessage(const QString& text)
{
    MessageDlg(MessageKind::Plain, text);
}

void ShowError(const QString& text)
{
    MessageDlg(MessageKind::Error, text);
}

bool Confirm(const QString& question)
{
    return MessageDlg(MessageKind::YesNo, question) == Answer::Yes;
}

bool ConfirmLoss(const QString& question)
{
    return MessageDlg(MessageKind::NoYes, question) == Answer::Yes;
}
