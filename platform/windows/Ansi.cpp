#include "Ansi.h"

#include <QList>

QByteArray ToAnsi(const QString& text)
{
    // Latin-1 but for the 32 codes from 0x80 on; a blank marks those that are not assigned.
    constexpr QStringView block = u"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
    QByteArray bytes;
    for (const char32_t code : text.toUcs4()) {
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes += static_cast<char>(code);
            continue;
        }
        const qsizetype index = block.indexOf(QChar::fromUcs4(code));
        bytes += index < 0 ? '?' : static_cast<char>(0x80 + index);
    }
    return bytes;
}
