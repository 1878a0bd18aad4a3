/*
 * Sends real input through xdotool and wmctrl and finds out from within the process when the
 * program has dealt with it. The timer in Play asks IsAnswered and, once that agrees, passes the
 * next group of steps to Make. IsAnswered sends a Pause key as a probe, and eventFilter notes its
 * arrival and swallows it. Make clears the probe after every step, so an answer to an earlier step
 * cannot pass for one to the latest.
 */
#include "Clerk.h"

#include "Peers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

constexpr int Patience = 30'000;

void XDo(const QStringList& arguments)
{
    Output("xdotool", arguments);
}

} // namespace

Clerk::Clerk(QWidget& window)
    : m_window(window)
{
    window.show();
}

// A timer makes the steps, because a step may open a dialog whose event loop waits for the next one.
void Clerk::Play(const QString& script)
{
    qApp->installEventFilter(this); // the last one installed is the first to see an event
    QStringList steps = script.split(' ', Qt::SkipEmptyParts);
    QDeadlineTimer deadline(Patience);
    QEventLoop loop;
    QTimer pace;
    connect(&pace, &QTimer::timeout, this, [&] {
        // Dropping the steps lets the branches below close the open dialogs, one at each tick, and
        // then leave the loop without waiting for an answer.
        if (deadline.hasExpired()) {
            QTest::qFail(qPrintable("No answer before: " + steps.join(' ')), __FILE__, __LINE__);
            steps.clear();
        } else if (!IsAnswered()) {
            return;
        }
        if (!steps.isEmpty()) {
            // Steps joined by commas are sent without waiting in between.
            for (const QString& step : steps.takeFirst().split(','))
                Make(step);
            deadline.setRemainingTime(Patience);
        } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            QTest::qFail(qPrintable("Still open: " + dialog->objectName() + ' ' + Messages()), __FILE__, __LINE__);
            dialog->done(QDialog::Rejected);
        } else {
            loop.quit();
        }
    });
    pace.start(10);
    loop.exec();
}

QWidget& Clerk::Front() const
{
    // An open popup lies over any dialog and takes the keys, so it is asked for first.
    QWidget* front = QApplication::activePopupWidget();
    front = front ? front : QApplication::activeModalWidget();
    return front ? *front : m_window;
}

void Clerk::Make(const QString& step)
{
    const QString window = QString::number(m_window.winId());
    if (step.startsWith('@')) {
        const auto* widget = Front().findChild<QWidget*>(step.mid(1));
        if (!widget || widget->visibleRegion().isEmpty())
            return QTest::qFail(qPrintable(step + " is not on screen"), __FILE__, __LINE__);
        // The middle of the part that shows, since the widget's own centre may be scrolled out of
        // sight.
        const QPoint at = widget->mapToGlobal(widget->visibleRegion().boundingRect().center());
        // The window manager sees a click first, and a key that came at once would overtake it.
        XDo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1", "sleep", "0.1"});
    } else if (step.startsWith('\'')) {
        // "--" keeps a text that begins with a dash from being read as an option.
        XDo({"type", "--", step.mid(1).chopped(1).replace('_', ' ')});
    } else if (step.startsWith("hold:")) {
        m_heldKey = step.mid(5);
        m_repeats = 0;
        XDo({"keydown", m_heldKey});
    } else if (step == "close") {
        Output("wmctrl", {"-i", "-c", window});
    } else if (step == "maximise") {
        Output("wmctrl", {"-i", "-r", window, "-b", "toggle,maximized_vert,maximized_horz"});
    } else {
        XDo({"key", step});
    }
    m_probeArrived = false;
    // An invalid timer lets the next probe go out at once instead of after 200 ms.
    m_sinceProbe.invalidate();
}

// Keys arrive in order. So once a key that does nothing has come through to the window in front, all before it is done.
bool Clerk::IsAnswered()
{
    if (!m_heldKey.isEmpty()) {
        // Counts the releases seen by eventFilter; under X, Qt reports one with every automatic
        // repeat.
        if (m_repeats < 10)
            return false;
        XDo({"keyup", std::exchange(m_heldKey, {})});
    }
    // A window that has been closed gets no more keys, so waiting for a probe would never end.
    if (!Front().isVisible())
        return true;
    // Until the front window is active, a probe would go elsewhere, and one that came before
    // proves nothing about this window.
    if (!QApplication::activePopupWidget() && QApplication::activeWindow() != &Front())
        return m_probeArrived = false;
    if (!m_probeArrived && (!m_sinceProbe.isValid() || m_sinceProbe.hasExpired(200))) {
        XDo({"key", "Pause"});
        m_sinceProbe.start();
    }
    return m_probeArrived;
}

bool Clerk::eventFilter(QObject* watched, QEvent* event)
{
    // A spontaneous show comes from the window system, as on restoring a minimised window, and is
    // not a new message.
    if (const auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show)
        m_messages.append(event->spontaneous() ? QStringList() : QStringList(box->text()));
    const auto* key = dynamic_cast<QKeyEvent*>(event);
    if (!key)
        return false;
    // The same key event passes through here for the window and again for the widgets; counting it
    // at the window alone counts it once.
    m_repeats += key->type() == QEvent::KeyRelease && watched->isWindowType();
    if (key->key() != Qt::Key_Pause)
        return false;
    m_probeArrived |= key->type() == QEvent::KeyRelease;
    return true;
}
