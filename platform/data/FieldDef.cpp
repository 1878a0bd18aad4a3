/*
 * Converts values to the type of a column and back to text. Parse reads typed text and Coerce fits
 * any value to the column; whole numbers pass through one check that raises rather than round or
 * wrap.
 */
#include "FieldDef.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

#include <cmath>
#include <limits>

namespace {

template <class Integer>
Integer Whole(double value)
{
    using Limits = std::numeric_limits<Integer>;
    // NaN also fails this test, since it is unequal to itself; infinity passes it and is stopped
    // by the range. So 3.5 raises here, and 40000 raises below for 16 bits but not for int.
    if (value != std::trunc(value))
        throw EConvertError(QString("'%1' no es un número entero.").arg(FloatToStr(value)));
    if (value < Limits::min() || value > Limits::max()) {
        throw EConvertError(QString("'%1' está fuera del rango permitido (%2 a %3).")
                                .arg(FloatToStr(value))
                                .arg(Limits::min())
                                .arg(Limits::max()));
    }
    // The range is checked first because converting a double that does not fit is undefined.
    return static_cast<Integer>(value);
}

} // namespace

QVariant FieldDef::Coerce(const QVariant& value) const
{
    if (value.isNull())
        return {};
    switch (Type) {
    case ftString:
    case ftMemo: {
        const QString text = WithoutNuls(value.toString());
        return Size > 0 ? Cut(text, Size) : text;
    }
    case ftSmallint:
        // Widened to int so that both integer types hold their values alike and compare alike.
        return int{Whole<qint16>(value.toDouble())};
    case ftInteger:
        return Whole<int>(value.toDouble());
    case ftFloat:
        return value.toDouble();
    case ftDateTime:
        return WallClock(value.toDateTime().date(), value.toDateTime().time());
    case ftBlob:
        return value.toByteArray();
    }
    Q_UNREACHABLE();
}

QVariant FieldDef::Parse(const QString& typed) const
{
    const QString text = WithoutNuls(typed);
    // Blanks alone are a value in a text column but count as nothing typed in the others.
    if (IsText() ? text.isEmpty() : IsBlank(text))
        return {};
    if (Type == ftDateTime)
        return StrToDateTime(text);
    // Text is not cut to size here; that happens when SetValue coerces it.
    return IsNumber() ? Coerce(StrToFloat(text)) : QVariant(text);
}

QString ValueToStr(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return FloatToStr(value.toDouble());
    case QMetaType::QDateTime:
        return DateTimeToStr(value.toDateTime());
    default:
        return value.toString();
    }
}

QVariant SmallInt(int value)
{
    // Unlike Coerce, this keeps the 16-bit type inside the variant.
    return QVariant::fromValue(Whole<qint16>(value));
}

bool SameName(const QString& one, const QString& other)
{
    return one.size() == other.size() && one.compare(other, Qt::CaseInsensitive) == 0;
}
