#include "DataEdits.h"

#include "Form.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopedValueRollback>

DataEditor::~DataEditor()
{
    if (s_inUse == this)
        s_inUse = nullptr;
}

std::optional<QString> DataEditor::TypedFor(const TField& field)
{
    const bool typed = s_inUse && &s_inUse->Field() == &field && s_inUse->m_content != Content::OfField;
    return typed ? std::optional(s_inUse->Text()) : std::nullopt;
}

void DataEditor::OnBound()
{
    [[maybe_unused]] static const auto once = QObject::connect(qApp, &QApplication::focusChanged, &FollowFocus);
    Source().AddEditor(&m_widget, [this] {
        if (s_inUse == this)
            HandOver();
    });
}

void DataEditor::OnDataChanged(const TField* changed)
{
    if (!changed || changed == &Field())
        m_content = Content::OfField;
    ShowField();
}

void DataEditor::ShowField()
{
    if (m_content != Content::OfField)
        return;
    const bool typing = s_inUse == this && CanModify();
    const QString text = !IsBound() ? QString() : typing ? Field().AsString() : Field().DisplayText();
    const QScopedValueRollback showing(m_showing, true);
    if (text != Text())
        ShowText(text);
}

// A text can come without the focus, as when it is dropped on the control.
void DataEditor::Typed()
{
    if (m_showing)
        return;
    m_content = Content::Typed;
    if (!CanModify() || !TurnTo(this) || !Guarded([this] { Source().DataSet()->Edit(); }))
        OnDataChanged(nullptr);
}

bool DataEditor::Intercept(QEvent& event)
{
    const bool key = event.type() == QEvent::ShortcutOverride || event.type() == QEvent::KeyPress;
    if (!key || m_content == Content::OfField || static_cast<QKeyEvent&>(event).key() != Qt::Key_Escape)
        return false;
    event.accept();
    if (event.type() == QEvent::KeyPress)
        OnDataChanged(nullptr);
    return true;
}

// The menu bar, a pop-up or another window has the focus only for a while.
void DataEditor::FollowFocus()
{
    QWidget* focused = QApplication::focusWidget();
    if (auto* editor = dynamic_cast<DataEditor*>(focused); editor && editor->IsBound())
        TurnTo(editor);
    else if (s_inUse && focused && focused->window() == s_inUse->m_widget.window() && !qobject_cast<QMenuBar*>(focused))
        TurnTo(nullptr);
}

/// False when the user must stay with a refused text.
bool DataEditor::TurnTo(DataEditor* next)
{
    DataEditor* const left = s_inUse && s_inUse->IsBound() ? s_inUse : nullptr; // its form may be going
    if (left == next)
        return true;
    try {
        if (left && left->m_content != Content::Refused)
            left->HandOver();
    } catch (const std::exception& error) {
        ReportLater(&left->m_widget, error);
    }
    if (left && left->m_content == Content::Refused)
        return false;

    s_inUse = next;
    for (DataEditor* editor : {left, next}) {
        if (editor)
            editor->ShowField();
    }
    return true;
}

// A field can take the text and still raise, when what follows from the new value fails.
void DataEditor::HandOver()
{
    const auto write = [this] {
        if (m_content != Content::OfField)
            Field().SetAsString(Text());
    };
    const auto leave = [this] {
        if (m_content != Content::OfField)
            CallBack();
        else if (OnExit)
            OnExit();
    };
    RunAll({write, leave});
}

// Queued, because Qt may be in the middle of giving the focus to somebody else.
void DataEditor::CallBack()
{
    m_content = Content::Refused;
    const auto comeBack = [this] {
        FocusOn(m_widget);
        if (m_content == Content::Refused)
            m_content = Content::Typed;
    };
    QMetaObject::invokeMethod(&m_widget, comeBack, Qt::QueuedConnection);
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
    : TMemo(parent)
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
