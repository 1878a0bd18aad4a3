// The window in which a module's main form is embedded.
#pragma once

#include "Module.h"

#include <QWidget>

class HostWindow : public QWidget
{
public:
    /// Loads the module, which is unloaded again with the window and also when the load raises.
    HostWindow(const QString& libraryPath, const LoadParameters& parameters);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Module m_module;
    QWidget& m_form;
};
