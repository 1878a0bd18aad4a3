#include "SqlValues.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Exception.h"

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

[[noreturn]] void RaiseMismatch(const FieldDef& column)
{
    throw EDatabaseError(QString("La columna %1 guarda un valor que no es de su tipo.").arg(column.Name));
}

void AdoptText(QVariant& value, const FieldDef& column)
{
    const QString* text = ValueIn<QString>(value);
    const bool padded = text && column.Options.testFlag(foFixedChar) && text->endsWith(u' ');
    if (text && !padded && (column.Size == 0 || text->size() <= column.Size))
        return;
    QString bare = value.toString();
    while (padded && bare.endsWith(u' '))
        bare.chop(1);
    value = column.Coerce(bare);
}

void AdoptInteger(QVariant& value, const FieldDef& column)
{
    bool valid = true;
    const qlonglong* fetched = ValueIn<qlonglong>(value);
    const qlonglong number = fetched ? *fetched : value.toLongLong(&valid);
    if (!valid || !std::in_range<int>(number))
        RaiseMismatch(column);
    value = static_cast<int>(number);
}

void AdoptFloat(QVariant& value, const FieldDef& column)
{
    const bool valid = ValueIn<double>(value) || value.convert(QMetaType::fromType<double>());
    if (!valid || !std::isfinite(*ValueIn<double>(value)))
        RaiseMismatch(column);
}

void AdoptTimestamp(QVariant& value, const FieldDef& column)
{
    const QDateTime* moment = ValueIn<QDateTime>(value);
    if (moment && moment->timeSpec() == Qt::UTC)
        return;
    if (!value.toDateTime().isValid())
        RaiseMismatch(column);
    value = column.Coerce(value);
}

} // namespace

QVariant ToSql(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    case QMetaType::Short:
        return value.toInt();
    default:
        return value;
    }
}

// QDateTime::fromString would take most of the time of a large fetch.
QDateTime ParseTimestamp(QByteArrayView text, const FieldDef& column)
{
    const QDate date(std::max(Digits(text, 0, 4), 0), Digits(text, 5, 2), Digits(text, 8, 2));
    const QTime time = text.size() <= 10
                           ? QTime(0, 0)
                           : QTime(Digits(text, 11, 2), Digits(text, 14, 2), std::max(Digits(text, 17, 2), 0));
    if (!date.isValid() || !time.isValid())
        RaiseMismatch(column);
    return WallClock(date, time);
}

void FromSql(QVariant& value, const FieldDef& column)
{
    if (value.isNull())
        value.clear();
    else if (column.IsText())
        AdoptText(value, column);
    else if (column.Type == ftFloat)
        AdoptFloat(value, column);
    else if (column.IsNumber())
        AdoptInteger(value, column);
    else if (column.Type == ftDateTime)
        AdoptTimestamp(value, column);
    else
        value = column.Coerce(value);
}

FieldType TypeOfDeclaration(const QString& sqlType)
{
    static const QHash<QString, FieldType> types = {
        {"SMALLINT", ftSmallint},  {"INTEGER", ftInteger}, {"FLOAT", ftFloat},
        {"TIMESTAMP", ftDateTime}, {"TEXT", ftMemo},       {"BYTEA", ftBlob},
    };
    return types.value(sqlType.section('(', 0, 0).toUpper(), ftString);
}

FieldType TypeOfDriver(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
        return ftInteger;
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
