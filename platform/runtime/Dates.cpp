/*
 * Formats and parses dates by a format string that starts from the locale and that modules share.
 * Parsing splits the text with one pattern and takes the order of day, month and year from the
 * format. Validity is left to QDate and QTime, so a failed match and an impossible date end in the
 * same error.
 */
#include "Dates.h"

#include "Exception.h"
#include "Text.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

constexpr int LastYear = 9999;

QString LocaleDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Month names cannot be typed back, since the parser accepts digits only. Other formats are
    // just widened: d/M/yy becomes dd/MM/yyyy.
    if (format.contains("MMM"))
        return "dd/MM/yyyy";
    return format.replace(QRegularExpression("d+"), "dd")
        .replace(QRegularExpression("M+"), "MM")
        .replace(QRegularExpression("y+"), "yyyy");
}

QString OrIso(const QString& format)
{
    return IsBlank(format) ? "yyyy-MM-dd" : format;
}

int FullYear(const QString& digits)
{
    const int year = digits.toInt();
    // 69 means 2069 and 70 means 1970. One or three digits give year 0, which QDate does not
    // accept.
    if (digits.size() == 2)
        return year + (year < 70 ? 2000 : 1900);
    return digits.size() == 4 ? year : 0;
}

QDate DateFrom(const QRegularExpressionMatch& parts, const QString& format)
{
    // A part's group number is 1 plus the number of letters that come before it in the format: in
    // MM/dd/yyyy the day follows only M, so it is group 2.
    const auto part = [&](char letter) {
        const auto before = [&](char other) { return int(format.indexOf(other) < format.indexOf(letter)); };
        return parts.captured(1 + before('d') + before('M') + before('y'));
    };
    return {FullYear(part('y')), part('M').toInt(), part('d').toInt()};
}

} // namespace

TFormatSettings& FormatSettings()
{
    static TFormatSettings settings{LocaleDateFormat()};
    return settings;
}

QDateTime WallClock(QDate date, QTime time)
{
    return {date, time, Qt::UTC};
}

QDateTime Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    return WallClock(now.date(), now.time().addMSecs(-now.time().msec()));
}

QDateTime IncYear(const QDateTime& moment, int years)
{
    const int year = moment.date().year() + years;
    if (year < 1 || year > LastYear)
        throw EConvertError(QString("La fecha resultante (año %1) queda fuera del calendario.").arg(year));
    return moment.addYears(years);
}

QString DateToStr(QDate date)
{
    return date.toString(OrIso(FormatSettings().ShortDateFormat));
}

QString TimeToStr(QTime time)
{
    return time.toString(Qt::ISODate);
}

QString DateTimeToStr(const QDateTime& moment)
{
    const QString date = DateToStr(moment.date());
    return moment.time() == QTime(0, 0) ? date : date + ' ' + TimeToStr(moment.time());
}

QDateTime StrToDateTime(const QString& typed, const QString& format)
{
    static const QRegularExpression shape(
        R"(^(\d{1,4})[-/. ]+(\d{1,4})[-/. ]+(\d{1,4})\.?(?: +(\d{1,2}):(\d\d)(?::(\d\d))?)?$)");
    const QString text = WithoutNuls(typed);
    const auto parts = shape.match(Trim(text));
    const QDate date = DateFrom(parts, OrIso(format));
    // Groups that did not match convert to 0, so a date typed without a time gets midnight.
    const QTime time(parts.captured(4).toInt(), parts.captured(5).toInt(), parts.captured(6).toInt());
    if (!date.isValid() || !time.isValid()) {
        const QString example = QDate(2026, 12, 31).toString(OrIso(format));
        throw EConvertError(QString("'%1' no es una fecha válida. Escríbala como %2.").arg(text, example));
    }
    return WallClock(date, time);
}
