/*
 * Looks up settings in an ini file and supplies a default, or an exception, where a value is
 * missing. Each getter asks FilePath again and builds its own TIniFile, so a changed file counts
 * from the next call.
 */
#include "Settings.h"

#include "Exception.h"
#include "IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr auto Section = "VELMOR";

QString Read(const QString& key)
{
    return TIniFile(Settings::FilePath()).ReadString(Section, key);
}

} // namespace

QString Settings::FilePath()
{
    const QString configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return qEnvironmentVariable("VELMOR_CONFIG", configuration + "/velmor/velmor.ini");
}

QString Settings::UnidadC()
{
    const QString folder = Read("UnidadC");
    if (folder.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velmor/C";
    // A relative folder is taken from the folder of the settings file and not from the working
    // directory; an absolute one stays as it is.
    return QFileInfo(FilePath()).dir().absoluteFilePath(folder);
}

QString Settings::DominioWindows()
{
    const QString domain = Read("DominioWindows");
    if (domain.isEmpty())
        throw Exception("Falta el dominio de Windows: defina DominioWindows en la sección [VELMOR] de " + FilePath());
    return domain;
}

std::chrono::seconds Settings::TiempoEspera()
{
    // A missing or non-numeric value gives 30 seconds; 0 is raised to 1 and 5000 lowered to 3600.
    return std::chrono::seconds(std::clamp(TIniFile(FilePath()).ReadInteger(Section, "TiempoEspera", 30), 1, 3600));
}
