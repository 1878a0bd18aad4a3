// Who gets the user's keys and clicks, where Qt's own answer would lose work.
#pragma once

#include <QEvent>
#include <QObject>

class QKeyEvent;

/// For every window of the application:
/// - a key goes first to the open list, pop-up or dialog, and an editing key to the text control in use, before it can
///   be a window's shortcut;
/// - Escape and Enter act once however long they are held, so that they never answer what comes next unseen.
class KeyRules : public QObject
{
public:
    explicit KeyRules(QObject& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsRepeated(const QKeyEvent& key);

    quint64 m_releasedAt = 0;
};

/// Keeps some kinds of event from `target` for as long as it lives.
class EventBlocker : public QObject
{
public:
    EventBlocker(QObject& target, QList<QEvent::Type> types);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QList<QEvent::Type> m_types;
};
