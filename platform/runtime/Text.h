// The suite's notion of blanks and control characters.
#pragma once

#include <QString>

/// Removes the blank and every character below it from both ends; Unicode's other spaces stay.
QStringView Trimmed(QStringView text);
inline QString Trim(QStringView text)
{
    return Trimmed(text).toString();
}
bool IsBlank(QStringView text);
bool IsControl(QChar character);
bool HasControls(QStringView text);
/// CR LF and a lone CR become LF.
QString WithLineFeeds(QString text);
/// NUL comes with text pasted from some programs. PostgreSQL cannot store it, and C libraries stop reading at it.
QString WithoutNuls(QString text);
/// At most `size` UTF-16 units, never half of a surrogate pair.
QString Cut(QString text, qsizetype size);
