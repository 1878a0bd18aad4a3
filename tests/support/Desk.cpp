/*
 * Works the program from inside with Qt's test events, and answers the dialogs that a test has
 * announced. SitAt comes first: it sets the window that the other functions fall back on and
 * starts the timer that runs Watch. ExpectDialog puts a name and an action in a queue, Watch
 * notices a modal dialog, and Serve compares it with the head of the queue. Since the timer also
 * runs inside a dialog's own event loop, the call that opened the dialog can wait while it is
 * served. MissedDialogs tells how many were never served and empties the queue.
 */
#include "Desk.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

struct Expected {
    // Either the object name of the dialog or the name of a class it inherits.
    QString Name;
    std::function<void()> Serve;
};

QPointer<QWidget> g_window;
QList<Expected> g_expected;
// Works as a stack: when serving one dialog opens another, the inner one is added last and removed
// first.
QList<QDialog*> g_beingServed;

void Serve(QDialog& dialog)
{
    const QString name = g_expected.isEmpty() ? "no dialog" : g_expected.first().Name;
    const bool expected = dialog.objectName() == name || dialog.inherits(qPrintable(name));
    if (!expected && dialog.inherits("QProgressDialog"))
        return; // whether one appears depends on the machine

    g_beingServed.append(&dialog);
    // Taken off the queue before its action runs, so a dialog opened by that action is compared
    // with the next entry.
    if (expected)
        g_expected.takeFirst().Serve();
    g_beingServed.removeLast();
    if (!dialog.isVisible() || dialog.inherits("QProgressDialog"))
        return;
    const QString what = dialog.objectName() + ' ' + dialog.windowTitle() + ' ' + dialog.property("text").toString();
    QTest::qFail(qPrintable((expected ? "Still open: " : "Expected " + name + ", not: ") + what), __FILE__, __LINE__);
    // Without this the dialog's event loop would go on, and the test would hang instead of
    // failing.
    dialog.done(QDialog::Rejected);
}

// Set again before serving, because what is served may open a further dialog and wait for it.
void Watch()
{
    QTimer::singleShot(5, qApp, Watch);
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A dialog that has just been closed must get to return before the one behind it is served.
    const bool closing = !g_beingServed.isEmpty() && !g_beingServed.last()->isVisible();
    if (dialog && !closing && !g_beingServed.contains(dialog))
        Serve(*dialog);
}

void Activate()
{
    // Lets windows that are just opening or closing settle before asking which one is in front.
    QCoreApplication::processEvents();
    QWidget& window = FrontWindow();
    if (QApplication::activeWindow() == &window || QApplication::activePopupWidget())
        return;
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    window.activateWindow();
    if (!exposed || !QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
        qFatal("%s is not %s", qPrintable(window.objectName()), exposed ? "in front" : "on screen");
}

QWidget* Keyboard()
{
    Activate();
    // Asked again after Activate, since the window in front may have changed.
    QWidget* window = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &FrontWindow();
    return window->focusWidget() ? window->focusWidget() : window;
}

} // namespace

QWidget& FrontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    // With no dialog open this needs the window given to SitAt, which must still exist.
    return modal ? *modal : *g_window;
}

void SitAt(QWidget& window)
{
    // A static is initialised once, so later calls change the window without starting a second
    // timer.
    [[maybe_unused]] static const bool watching = (Watch(), true);
    g_window = &window;
    window.show();
    Activate();
}

void Press(const QString& keys)
{
    for (const QString& key : keys.split(' '))
        QTest::keySequence(Keyboard(), QKeySequence(key));
    QCoreApplication::processEvents();
}

void Type(const QString& text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, Keyboard(), Qt::Key(letter.toUpper().unicode()), letter, Qt::NoModifier);
}

void Click(const QString& name)
{
    Activate();
    QWidget& widget = Find(name);
    QVERIFY2(widget.isVisible(), qPrintable(name + " is not on screen"));
    // A scroll area handles clicks in its viewport, not in the outer widget.
    auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
    QTest::mouseClick(area ? area->viewport() : &widget, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void Fill(const QString& name, const QString& text)
{
    Click(name);
    Press("Ctrl+A Del");
    Type(text);
}

void Choose(const QString& name, const QString& item)
{
    Activate();
    auto& combo = Find<QComboBox>(name);
    const int wanted = combo.findText(item);
    QVERIFY2(combo.isEnabled() && wanted >= 0, qPrintable(name + " does not offer " + item));
    combo.setFocus();
    // Opens the list, goes to its first item and steps down from there, whatever was selected
    // before: index 2 gives "Space Home Down Down Return".
    Press("Space Home" + QString(" Down").repeated(wanted) + " Return");
}

void DoubleClickRow(const QString& grid, int row)
{
    Activate();
    auto& view = Find<QAbstractItemView>(grid);
    const QPoint cell = view.visualRect(view.model()->index(row, 0)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell);
}

QString TextOf(const QString& name)
{
    for (const char* property : {"text", "plainText", "currentText"}) {
        // A property the widget lacks comes back invalid and the next one is tried; an empty text
        // is valid and is returned.
        if (const QVariant text = Find(name).property(property); text.isValid())
            return text.toString();
    }
    qFatal("%s has no text", qPrintable(name));
}

QString Focused()
{
    return Keyboard()->objectName();
}

QString ColumnOf(const QString& grid, int column)
{
    const QAbstractItemModel& model = *Find<QAbstractItemView>(grid).model();
    QStringList cells;
    // Reads from the model, so rows scrolled out of sight are included.
    for (int row = 0; row < model.rowCount(); ++row)
        cells.append(model.index(row, column).data().toString());
    return cells.join(';');
}

QStringList TitlesOf(const QString& grid)
{
    const QAbstractItemModel& model = *Find<QAbstractItemView>(grid).model();
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles.append(model.headerData(column, Qt::Horizontal).toString());
    return titles;
}

void ExpectDialog(const QString& name, std::function<void()> serve)
{
    g_expected.append({name, std::move(serve)});
}

qsizetype MissedDialogs()
{
    return std::exchange(g_expected, {}).size();
}
