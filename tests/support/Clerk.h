// A clerk at an X server with a window manager: real keys and clicks, which reach the program as any user's do, and
// real message boxes. It plays a script of steps separated by blanks, each once the program has answered the one
// before:
//
//     ctrl+s        a key, by its X name           @name      a click on a widget
//     'text'        typing; "_" is a blank         hold:key   a key held down until it has repeated
//     a,b,c         steps made while the program   close      the window's close box
//                   is busy, as when typing ahead  maximise   the window's maximise box
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class Clerk : public QObject
{
public:
    /// Shows `window`.
    explicit Clerk(QWidget& window);

    /// Fails the test and closes the dialogs when one is still open at the end, or when the program stops answering.
    void Play(const QString& script);
    /// The texts of the message boxes that have opened, joined by " // ".
    QString Messages() const { return m_messages.join(" // "); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Front() const;
    void Make(const QString& step);
    bool IsAnswered();

    QWidget& m_window;
    QStringList m_messages;
    QString m_heldKey;
    int m_repeats = 0;
    bool m_probeArrived = false;
    QElapsedTimer m_sinceProbe;
};
