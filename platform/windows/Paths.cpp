#include "Paths.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Text.h"

#include <QDir>

namespace {

QString AsOnDisk(const QDir& folder, const QString& name)
{
    if (folder.exists(name))
        return name;
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString NativePath(const QString& path)
{
    if (!path.startsWith(R"(C:\)", Qt::CaseInsensitive))
        return path;
    QString native = Settings::UnidadC();
    for (const QString& name : path.sliced(3).split('\\', Qt::SkipEmptyParts))
        native += '/' + AsOnDisk(native, name);
    return native;
}

QString SafeFileName(const QString& name)
{
    const QString part =
        name.sliced(std::max({name.lastIndexOf('\\'), name.lastIndexOf('/'), name.lastIndexOf(':')}) + 1);
    if (part.isEmpty() || part == "." || part == ".." || HasControls(part))
        throw EInOutError("El nombre del archivo recibido no es válido, y el archivo no se guardó.");
    return part;
}
