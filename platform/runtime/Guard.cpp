/*
 * Postpones an error message through a queued call, and blocks keys and clicks until that call
 * runs.
 */
#include "Guard.h"

#include "Input.h"

#include <QCoreApplication>

void ReportLater(QObject* context, const std::exception& error)
{
    auto* blocker = new EventBlocker(
        *qApp, {QEvent::KeyPress, QEvent::Shortcut, QEvent::MouseButtonPress, QEvent::MouseButtonDblClick});
    // If the context is destroyed first, the queued call is dropped and the blocker goes with its
    // parent.
    blocker->setParent(context);
    const auto report = [blocker, copy = std::runtime_error(error.what())] {
        delete blocker;
        Application.HandleException(copy);
    };
    QMetaObject::invokeMethod(context, report, Qt::QueuedConnection);
}
