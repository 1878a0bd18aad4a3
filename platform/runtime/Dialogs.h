// The message dialogs. All of them pass through one presenter, which a test can replace.
#pragma once

#include <QString>

#include <functional>

/// A question's first answer is the one that Enter or a blank gives.
enum class MessageKind { Plain, Error, YesNo, NoYes, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

using MessagePresenter = std::function<Answer(MessageKind kind, const QString& text)>;

/// An empty presenter brings the message boxes back.
void SetMessagePresenter(MessagePresenter presenter);

Answer MessageDlg(MessageKind kind, const QString& text);
void ShowMessage(const QString& text);
void ShowError(const QString& text);
bool Confirm(const QString& question);
/// For what cannot be undone: a stray key answers "No".
bool ConfirmLoss(const QString& question);
