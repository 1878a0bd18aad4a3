/*
 * Writes and reads amounts with the separators of the default QLocale. FormatFloat and FormatMoney
 * pass the value through Cents before any text is made, so that digits and sign come from one
 * rounding. The two readers throw EConvertError with a message that quotes the text as it was
 * given.
 */
#include "Numbers.h"

#include "Exception.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr double ExactLimit = 1e15;

// QLocale leaves four-digit amounts ungrouped in some countries, and all of them in the C locale.
QString Grouped(double value)
{
    const QLocale locale;
    // The text ends in a point and two digits, so the point is at size - 3 and separators go in
    // leftwards from it. 1234567.891 becomes "1234567.89" with the point at 7; inserting at 4 and
    // then 1 gives 1,234,567.89 in a locale with those signs.
    QString text = QString::number(std::abs(Cents(value)) / 100, 'f', 2);
    const qsizetype point = text.size() - 3;
    text.replace(point, 1, locale.decimalPoint());
    for (qsizetype at = point - 3; at > 0; at -= 3)
        text.insert(at, locale.groupSeparator());
    // The sign comes from the rounded cents, so -0.004 reads 0.00 without a minus.
    return Cents(value) < 0 ? '-' + text : text;
}

} // namespace

QString FloatToStr(double value)
{
    return QString::number(value, 'g', 15).replace('.', QLocale().decimalPoint());
}

QString FormatFloat(const QString& pattern, double value)
{
    return pattern.left(pattern.indexOf('#')) + Grouped(value);
}

QString FormatMoney(double value)
{
    const QLocale locale;
    if (locale.currencySymbol().isEmpty())
        return '$' + Grouped(value);
    return locale.toCurrencyString(Cents(value) / 100, {}, 2);
}

double StrToFloat(const QString& text)
{
    const QLocale locale;
    // With Unicode properties \s also matches the no-break spaces that some locales put between
    // groups, so such a text reaches the pattern as plain digits.
    static const QRegularExpression spaces(R"(\s)", QRegularExpression::UseUnicodePropertiesOption);
    QString bare = QString(text).remove(locale.currencySymbol()).remove('$').remove(spaces);

    // Groups must be whole, so that "12.5" is refused where the point groups thousands instead of becoming 125.
    const QRegularExpression number(QString(R"(^[-+]?(?=.*\d)(\d*|[1-9]\d{0,2}(%1\d{3})+)(%2\d*)?$)")
                                        .arg(QRegularExpression::escape(locale.groupSeparator()),
                                             QRegularExpression::escape(locale.decimalPoint())));
    if (!number.match(bare).hasMatch())
        throw EConvertError(QString("'%1' no es un número válido.").arg(text));

    // The group separator must go first: where the point groups thousands, "1.234,5" becomes
    // "1234,5" and then "1234.5". In the other order the new decimal point would be removed too.
    const double value = bare.remove(locale.groupSeparator()).replace(locale.decimalPoint(), ".").toDouble();
    if (std::abs(value) >= ExactLimit)
        throw EConvertError(QString("'%1' está fuera del rango permitido (15 cifras).").arg(text));
    return value;
}

int StrToInt(const QString& text)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    if (!valid)
        throw EConvertError(QString("'%1' no es un número entero válido.").arg(text));
    return value;
}

double Cents(double amount)
{
    return std::round(amount * 100) + 0.0; // the sum turns a negative zero into zero
}
