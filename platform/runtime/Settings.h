// The settings of this installation, read afresh at each use from the section VELMOR of the settings file.
#pragma once

#include <QString>

#include <chrono>

namespace Settings {

/// The file that VELMOR_CONFIG names, or velmor/velmor.ini in the user's configuration folder.
QString FilePath();

/// The folder that stands for "C:\".
QString UnidadC();
/// The domain that checks the approvers' passwords. Raises when it is not set.
QString DominioWindows();
/// How long a mail or attachment server may stay silent.
std::chrono::seconds TiempoEspera();

} // namespace Settings
