// A Windows ini file, read once. Sections and keys match without regard to case, a pair of single or double quotes
// around a value is dropped, and a missing file has no keys.
#pragma once

#include <QMap>
#include <QString>

class TIniFile
{
public:
    /// Raises EInOutError when the file exists and cannot be read.
    explicit TIniFile(const QString& path);

    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// A value that is no number reads as `fallback`.
    int ReadInteger(const QString& section, const QString& key, int fallback) const;

private:
    QMap<QString, QString> m_values;
};
