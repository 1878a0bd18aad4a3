// What a column is, and the values it can hold. A value is a QVariant: null, int, double, QDateTime, QString or
// QByteArray.
#pragma once

#include <QFlags>
#include <QString>
#include <QVariant>

#include <vector>

enum FieldType { ftString, ftMemo, ftSmallint, ftInteger, ftFloat, ftDateTime, ftBlob };

enum FieldOption {
    foKey = 0x01,
    foRequired = 0x02,  ///< the server never leaves it null
    foFixedChar = 0x04, ///< the database may pad it with blanks, which are not part of the value
    foCurrency = 0x08,
    foCalculated = 0x10, ///< not stored: filled by a handler or from a look-up dataset
};
using FieldOptions = QFlags<FieldOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(FieldOptions)

struct FieldDef {
    QString Name;
    FieldType Type = ftString;
    int Size = 0; ///< of a text; 0 for no limit
    FieldOptions Options = {};

    bool IsText() const { return Type == ftString || Type == ftMemo; }
    bool IsNumber() const { return Type == ftSmallint || Type == ftInteger || Type == ftFloat; }

    /// `value` in this column's type, a text without NULs and cut to its size. Raises EConvertError for a number that
    /// does not fit.
    QVariant Coerce(const QVariant& value) const;
    /// What a user typed, as a value of this column; nothing typed is null. Raises EConvertError.
    QVariant Parse(const QString& typed) const;
};

using Row = std::vector<QVariant>;

/// What `value` holds, without a copy; null when it is of another type.
template <class T>
const T* ValueIn(const QVariant& value)
{
    return value.typeId() == qMetaTypeId<T>() ? static_cast<const T*>(value.constData()) : nullptr;
}

/// The text that `FieldDef::Parse` turns back into the value.
QString ValueToStr(const QVariant& value);
/// Raises EConvertError beyond 16 bits.
QVariant SmallInt(int value);
bool SameName(const QString& one, const QString& other);
