/*
 * Loads the whole file into a map on construction and answers later reads from that map. The text
 * is normalized first, then inih calls Collect for each entry, and an exception raised there waits
 * until the parser has returned.
 */
#include "IniFile.h"

#include "Callback.h"
#include "Files.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <ini.h>

namespace {

QString Entry(const QString& section, const QString& key)
{
    // The line feed keeps section "ab" with key "c" apart from "a" with "bc"; case folding makes
    // lookups ignore case.
    return (section + '\n' + key).toCaseFolded();
}

/// UTF-8 with no indentation, which inih would take for the continuation of the value above.
QByteArray Normalized(const QByteArray& content)
{
    // A byte order mark decides the encoding; without one UTF-8 is tried, and text that fails to
    // decode is read as Latin-1.
    QStringDecoder decoder(QStringDecoder::encodingForData(content).value_or(QStringDecoder::Utf8));
    const QString decoded = decoder(content);
    QStringList lines = (decoder.hasError() ? QString::fromLatin1(content) : decoded).split('\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join('\n').toUtf8();
}

QString Unquoted(const QString& value)
{
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && QStringView(u"\"'").contains(value.front());
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

struct Reading {
    QMap<QString, QString>& Values;
    CallbackFailure Failure = {};
};

int Collect(void* target, const char* section, const char* key, const char* value) noexcept
{
    auto& reading = *static_cast<Reading*>(target);
    return reading.Failure.Guard([&] {
        // The first of several equal entries wins.
        if (const QString entry = Entry(section, key); !reading.Values.contains(entry))
            reading.Values.insert(entry, Unquoted(value));
    });
}

} // namespace

TIniFile::TIniFile(const QString& path)
{
    // A missing file leaves the map empty, so each read gives its fallback.
    if (!QFileInfo::exists(path))
        return;
    Reading reading{m_values};
    ini_parse_string(Normalized(ReadWholeFile(path)).constData(), Collect, &reading);
    reading.Failure.Raise();
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    return m_values.value(Entry(section, key), fallback);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    bool valid = false;
    const int value = ReadString(section, key).toInt(&valid);
    return valid ? value : fallback;
}
