#include "DataEdits.h"

#include "platform/runtime/Guard.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

/// A menu, a pop-up or another window takes the focus only for a while.
bool LeavesTheControl(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason &&
           event.reason() != Qt::MenuBarFocusReason;
}

} // namespace

void DataEditor::OnBound()
{
    Source().AddEditor(&m_widget, [this] { m_widget.window()->focusWidget() == &m_widget ? Leave() : Commit(); });
}

void DataEditor::OnDataChanged(const TField* changed)
{
    if (!changed || changed == &Field())
        m_pending = false;
    if (!m_pending)
        ShowField();
}

void DataEditor::SetText(const QString& text)
{
    const QScopedValueRollback showing(m_showing, true);
    ShowText(text);
    m_pending = Source().IsEditing();
}

void DataEditor::ShowField()
{
    const bool typing = m_widget.hasFocus() && CanModify();
    const QString text = !IsBound() ? QString() : typing ? Field().AsString() : Field().DisplayText();
    const QScopedValueRollback showing(m_showing, true);
    if (text != Text())
        ShowText(text);
}

void DataEditor::Typed()
{
    if (m_showing)
        return;
    m_pending = true;
    if (!CanModify() || !Guarded([this] { Source().DataSet()->Edit(); }))
        OnDataChanged(nullptr);
}

bool DataEditor::Intercept(QEvent& event)
{
    if (!IsBound())
        return false;
    switch (event.type()) {
    case QEvent::FocusIn:
        if (!m_pending)
            ShowField();
        return false;
    case QEvent::FocusOut:
        if (LeavesTheControl(static_cast<QFocusEvent&>(event)))
            LoseFocus();
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return m_pending && InterceptKey(static_cast<QKeyEvent&>(event));
    default:
        return false;
    }
}

bool DataEditor::InterceptKey(QKeyEvent& key)
{
    const bool pressed = key.type() == QEvent::KeyPress;
    if (key.key() == Qt::Key_Escape) {
        key.accept();
        if (pressed)
            OnDataChanged(nullptr);
        return true;
    }
    const bool leaving = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    return pressed && leaving && !Guarded([this] { Commit(); });
}

void DataEditor::Commit()
{
    if (!m_pending)
        return;
    try {
        Field().SetAsString(Text());
    } catch (const std::exception&) {
        // Queued, because Qt may be in the middle of giving the focus to somebody else.
        QMetaObject::invokeMethod(
            &m_widget, [this] { TakeFocus(); }, Qt::QueuedConnection);
        throw;
    }
}

void DataEditor::Leave()
{
    Commit();
    if (OnExit)
        OnExit();
}

void DataEditor::LoseFocus()
{
    try {
        Leave();
        ShowField();
    } catch (const std::exception& error) {
        ReportLater(&m_widget, error);
    }
}

TDBEdit::TDBEdit(QWidget* parent)
    : QLineEdit(parent)
    , DataEditor(static_cast<QWidget&>(*this))
{
    connect(this, &QLineEdit::textEdited, this, [this] { Typed(); });
}

void TDBEdit::OnBound()
{
    DataEditor::OnBound();
    const FieldDef& def = Field().Def;
    if (Field().IsCalculated())
        setReadOnly(true);
    if (def.IsNumber())
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!isReadOnly() && def.Size > 0)
        setMaxLength(def.Size);
    if (isReadOnly()) {
        QPalette shaded = palette();
        shaded.setColor(QPalette::Base, palette().color(QPalette::AlternateBase));
        setPalette(shaded);
        setFocusPolicy(Qt::ClickFocus);
    }
}

void TDBEdit::ShowText(const QString& text)
{
    setText(text);
    hasFocus() ? selectAll() : setCursorPosition(0);
}

TDBMemo::TDBMemo(QWidget* parent)
    : QPlainTextEdit(parent)
    , DataEditor(static_cast<QWidget&>(*this))
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        DropExcess();
        Typed();
    });
}

// Takes back the end of what was just typed or pasted, not the end of the text that was there.
void TDBMemo::DropExcess()
{
    const int limit = IsBound() ? Field().Def.Size : 0;
    const int excess = document()->characterCount() - 1 - limit;
    if (limit == 0 || excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    const int end = std::max(cursor.position(), excess);
    cursor.setPosition(end);
    while (end - cursor.position() < excess)
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
