/*
 * Trims, tests and shortens text without regard to locale. Trimmed only narrows a view, so its
 * result lasts no longer than the text behind it.
 */
#include "Text.h"

#include <algorithm>

QStringView Trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

bool IsBlank(QStringView text)
{
    // An empty text counts as blank.
    return std::ranges::all_of(text, [](QChar character) { return character <= u' '; });
}

bool IsControl(QChar character)
{
    return character.category() == QChar::Other_Control;
}

bool HasControls(QStringView text)
{
    return std::ranges::any_of(text, IsControl);
}

QString WithLineFeeds(QString text)
{
    // Pairs go first, or each CR LF would become two line feeds.
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

QString WithoutNuls(QString text)
{
    return text.remove(QChar::Null);
}

QString Cut(QString text, qsizetype size)
{
    // When the last unit kept would be the first half of a pair, it goes as well, and the result
    // is one unit shorter than `size`.
    if (text.size() > size)
        text.truncate(size > 0 && text.at(size - 1).isHighSurrogate() ? size - 1 : size);
    return text;
}
