/*
 * Reads and writes files as a whole, turning each failure into an EInOutError that names the path
 * and the reason.
 */
#include "Files.h"

#include "Exception.h"

#include <QFile>
#include <QSaveFile>

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A failed open also sets the file's error, so this one test covers opening and reading.
    if (file.error() != QFile::NoError)
        throw EInOutError(QString("No se pudo leer el archivo %1: %2").arg(path, file.errorString()));
    return content;
}

void WriteWholeFile(const QString& path, const QByteArray& content, std::optional<QFileDevice::Permissions> permissions)
{
    QSaveFile file(path);
    // Unbuffered, so that a lack of space shows in the result of the write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        RaiseWriteError(file);
    // Set before the commit, so the file already has these permissions when it appears under its
    // final name.
    if (permissions)
        file.setPermissions(*permissions);
    // A full disk shows as a short write, which QSaveFile would commit without complaint.
    if (file.write(content) != content.size() || !file.commit())
        RaiseWriteError(file);
}

void RaiseWriteError(const QFileDevice& file)
{
    const QString reason = file.error() == QFileDevice::NoError ? "no hay espacio suficiente." : file.errorString();
    throw EInOutError(QString("No se pudo escribir el archivo %1: %2").arg(file.fileName(), reason));
}
