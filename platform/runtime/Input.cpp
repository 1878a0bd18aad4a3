#include "Input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr quint64 SameInstantMs = 3;

/// A window stays the active one, with its shortcuts, until the window manager has turned to its dialog.
bool IsCovered(const QWidget* window)
{
    const QWidget* dialog = QApplication::activeModalWidget();
    return QApplication::activePopupWidget() || (dialog && dialog != window);
}

bool ActsOnce(const QKeyEvent& key, const QWidget* control)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return key.key() == Qt::Key_Escape || (enter && !qobject_cast<const QPlainTextEdit*>(control));
}

bool EditsText(const QKeyEvent& key, const QWidget* control)
{
    const bool textControl = qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control);
    return textControl && (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Insert);
}

} // namespace

KeyRules::KeyRules(QObject& application)
    : QObject(&application)
{
    application.installEventFilter(this);
}

bool KeyRules::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (ActsOnce(key, QApplication::focusWidget()) && IsRepeated(key)) {
        key.accept();
        return true;
    }
    // The offer still goes on to the widget: a combo's list acts on it, and not on the key that follows.
    if (type == QEvent::ShortcutOverride &&
        (IsCovered(QApplication::activeWindow()) || EditsText(key, QApplication::focusWidget())))
        key.accept();
    return false;
}

// X11 repeats a key as a release and a press at one instant, and Qt marks them only when it reads both together.
bool KeyRules::IsRepeated(const QKeyEvent& key)
{
    if (key.type() == QEvent::KeyRelease) {
        m_releasedAt = key.timestamp();
        return false;
    }
    return key.isAutoRepeat() || (m_releasedAt != 0 && key.timestamp() - m_releasedAt <= SameInstantMs);
}

EventBlocker::EventBlocker(QObject& target, QList<QEvent::Type> types)
    : m_types(std::move(types))
{
    target.installEventFilter(this);
}

bool EventBlocker::eventFilter(QObject*, QEvent* event)
{
    if (!m_types.contains(event->type()))
        return false;
    event->ignore();
    return true;
}
