// A user's hands: keys and clicks on the widgets of the window in front, found by name.
#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>

/// The modal dialog, or else the window last given to `SitAt`.
QWidget& FrontWindow();
void SitAt(QWidget& window);

template <class T = QWidget>
T& Find(const QString& name)
{
    T* found = FrontWindow().findChild<T*>(name);
    if (!found)
        qFatal("%s has no %s", qPrintable(FrontWindow().objectName()), qPrintable(name));
    return *found;
}

/// Key combinations separated by blanks, as in "Tab Ctrl+S".
void Press(const QString& keys);
void Type(const QString& text);
void Click(const QString& name);
/// Clicks an edit and types over its text.
void Fill(const QString& name, const QString& text);
/// Picks an item from a combo's list.
void Choose(const QString& name, const QString& item);
void DoubleClickRow(const QString& grid, int row);

/// Of a label, an edit, a memo or a combo.
QString TextOf(const QString& name);
QString Focused();
/// A grid's column from top to bottom, joined by ";".
QString ColumnOf(const QString& grid, int column);
QStringList TitlesOf(const QString& grid);

/// Serves the next modal dialog, whose object name or class must be `name`. `serve` must close it. A dialog that
/// nobody expects fails the test.
void ExpectDialog(const QString& name, std::function<void()> serve);
/// Returns how many expected dialogs never came, and forgets them.
qsizetype MissedDialogs();
