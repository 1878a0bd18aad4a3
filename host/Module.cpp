/*
 * Opens a module's library and calls its exported functions by name. The constructor resolves the
 * unload function first, so a library without it is refused at once and the destructor needs no
 * lookup that could raise. Texts go in as UTF-16 pointers, and the form comes back as a window
 * handle.
 */
#include "Module.h"

#include "module/entry/UCrearPrograma.h"
#include "platform/runtime/Exception.h"

#include <QWidget>

template <class Function>
Function* Module::Resolve(const char* name)
{
    if (const QFunctionPointer function = m_library.resolve(name))
        return reinterpret_cast<Function*>(function);
    throw Exception("No se pudo cargar el módulo: " + m_library.errorString());
}

Module::Module(const QString& libraryPath)
    : m_library(libraryPath)
    , m_unload(Resolve<decltype(VOpUnLoadDll)>("VOpUnLoadDll"))
{
}

Module::~Module()
{
    // The module's own clean-up is code inside the library, so it must run before the library is
    // released.
    m_unload();
    m_library.unload();
}

QWidget& Module::Load(const LoadParameters& parameters)
{
    const auto text = [](const QString& value) { return reinterpret_cast<const char16_t*>(value.utf16()); };
    const WindowHandle handle = Resolve<decltype(VOpLoadDllW)>("VOpLoadDllW")(
        0, text(parameters.Protocol), text(parameters.Alias), text(parameters.Server), text(parameters.User),
        text(parameters.Password), text(parameters.Company), text(parameters.Parameters), text(parameters.Version));
    // Finds the form only if the handle belongs to a widget of this same process; otherwise the
    // load counts as failed.
    if (QWidget* form = QWidget::find(handle))
        return *form;
    throw Exception("El módulo no entregó su ventana.");
}

void Module::Resize(QSize size)
{
    Resolve<decltype(CambiarTamano)>("CambiarTamano")(size.width(), size.height());
}
