#include "Progress.h"

#include "platform/runtime/Application.h"

#include <QApplication>
#include <QPushButton>

namespace {

constexpr int AppearsAfterMs = 300;
constexpr int UpdatesEveryMs = 50;

} // namespace

Progress::Progress(const QString& text, int steps)
    : m_dialog(text, "Cancelar", 0, steps + 1, QApplication::activeWindow())
{
    m_dialog.setObjectName("Progreso");
    m_dialog.setWindowTitle(Application.Title);
    m_dialog.setModal(true);
    // The Enter that started the job may still be held down, and must not cancel it.
    m_dialog.findChild<QPushButton*>()->setAutoDefault(false);
    m_sinceShown.start();
}

void Progress::Step()
{
    ++m_done;
    if (!m_sinceShown.hasExpired(m_dialog.isVisible() ? UpdatesEveryMs : AppearsAfterMs))
        return;
    m_dialog.show();
    m_dialog.setValue(m_done);
    QCoreApplication::processEvents();
    m_sinceShown.restart();
    if (m_dialog.wasCanceled())
        throw Cancelled();
}
