#include "HostWindow.h"

#include "platform/runtime/Guard.h"

#include <QCloseEvent>
#include <QScreen>

namespace {

/// For the window manager's title bar and borders, whose size is known only once the window shows.
constexpr QMargins FrameRoom(8, 40, 8, 8);

} // namespace

HostWindow::HostWindow(const QString& libraryPath, const LoadParameters& parameters)
    : m_module(libraryPath)
    , m_form(m_module.Load(parameters))
{
    setWindowTitle(m_form.windowTitle());
    setWindowIcon(m_form.windowIcon());
    setMinimumSize(m_form.minimumSizeHint());
    resize(m_form.size().boundedTo(screen()->availableSize().shrunkBy(FrameRoom)));

    m_form.setParent(this);
    m_form.move(0, 0);
    m_form.show();
    m_form.setFocus();
}

void HostWindow::resizeEvent(QResizeEvent*)
{
    Guarded([this] { m_module.Resize(size()); });
}

// The form asks about unsaved changes, and refuses to close when the user wants to go on.
void HostWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_form.close());
}
