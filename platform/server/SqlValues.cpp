/*
 * Converts values between the form the database gives or takes and the form the program's columns
 * hold. FromSql chooses by the column's type and leaves nulls alone; when it returns false, the
 * value may already have been changed and must not be used. ToSql goes the other way, and two
 * further functions map SQL declarations and driver types to field types.
 */
#include "SqlValues.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Text.h"

#include <cmath>

namespace {

/// -1 where there are no such digits.
int Digits(QByteArrayView text, qsizetype from, qsizetype count)
{
    if (text.size() < from + count)
        return -1;
    int number = 0;
    for (const char digit : text.sliced(from, count)) {
        if (digit < '0' || digit > '9')
            return -1;
        number = number * 10 + (digit - '0');
    }
    return number;
}

void AdoptText(QVariant& value, const FieldDef& column)
{
    const QString* text = ValueIn<QString>(value);
    const bool padded = text && column.Options.testFlag(foFixedChar) && text->endsWith(u' ');
    // A text that needs no change is left without being copied. In a fixed-width column 'AB  ' is
    // cut to 'AB' before it goes to Coerce, as does a text that is too long or holds a NUL.
    if (text && !padded && (column.Size == 0 || text->size() <= column.Size) && !text->contains(QChar::Null))
        return;
    QString bare = value.toString();
    while (padded && bare.endsWith(u' '))
        bare.chop(1);
    value = column.Coerce(bare);
}

bool AdoptInteger(QVariant& value)
{
    bool valid = true;
    const qlonglong* fetched = ValueIn<qlonglong>(value);
    const qlonglong number = fetched ? *fetched : value.toLongLong(&valid);
    // The number is narrowed even when it does not fit, so the range is checked on the 64-bit
    // original: 3000000000 is stored wrapped, and the result is false.
    value = static_cast<int>(number);
    return valid && std::in_range<int>(number);
}

bool AdoptFloat(QVariant& value)
{
    const bool valid = ValueIn<double>(value) || value.convert(QMetaType::fromType<double>());
    return valid && std::isfinite(*ValueIn<double>(value));
}

} // namespace

QVariant ToSql(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    case QMetaType::Short:
        return value.toInt();
    case QMetaType::QString:
        return WithoutNuls(value.toString());
    default:
        return value;
    }
}

// QDateTime::fromString would take most of the time of a large fetch.
QDateTime ParseTimestamp(QByteArrayView text)
{
    // An unreadable year becomes 0, which QDate rejects, whereas -1 would be a valid year. A month
    // or day of -1 is invalid as it is.
    const QDate date(std::max(Digits(text, 0, 4), 0), Digits(text, 5, 2), Digits(text, 8, 2));
    // Only the seconds may be missing: '14:30' after the date gives 14:30:00, but an unreadable
    // hour or minute makes the time invalid.
    const QTime time = text.size() <= 10
                           ? QTime(0, 0)
                           : QTime(Digits(text, 11, 2), Digits(text, 14, 2), std::max(Digits(text, 17, 2), 0));
    // PostgreSQL marks early years with a trailing BC; without this test they would pass for years
    // of our era.
    return date.isValid() && time.isValid() && !text.endsWith("BC") ? WallClock(date, time) : QDateTime();
}

bool FromSql(QVariant& value, const FieldDef& column)
{
    if (value.isNull())
        return true;
    switch (column.Type) {
    case ftString:
    case ftMemo:
        AdoptText(value, column);
        return true;
    case ftSmallint:
    case ftInteger:
        return AdoptInteger(value);
    case ftFloat:
        return AdoptFloat(value);
    case ftDateTime:
        return ValueIn<QDateTime>(value) != nullptr;
    case ftBlob:
        value = column.Coerce(value);
        return true;
    }
    Q_UNREACHABLE();
}

FieldType TypeOfDeclaration(const QString& sqlType)
{
    static const QHash<QString, FieldType> types = {
        {"SMALLINT", ftSmallint},  {"INTEGER", ftInteger}, {"FLOAT", ftFloat},
        {"TIMESTAMP", ftDateTime}, {"TEXT", ftMemo},       {"BYTEA", ftBlob},
    };
    // 'VARCHAR(40)' is cut at the bracket to VARCHAR, which is not in the table and so becomes
    // ftString.
    return types.value(sqlType.section('(', 0, 0).toUpper(), ftString);
}

FieldType TypeOfDriver(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
        return ftInteger;
    // A 64-bit integer may exceed the int that AdoptInteger stores for ftInteger, so it is mapped
    // to ftFloat.
    case QMetaType::LongLong:
    case QMetaType::Double:
        return ftFloat;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftBlob;
    default:
        return ftString;
    }
}
