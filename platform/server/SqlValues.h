// Values on their way into and out of the database.
#pragma once

#include "platform/data/FieldDef.h"

/// A date-time travels as text, which neither engine shifts by a time zone.
QVariant ToSql(const QVariant& value);
/// Turns what the driver fetched into a value of `column`, in place because it runs for every cell of a result.
/// Raises EDatabaseError when it is none.
void FromSql(QVariant& value, const FieldDef& column);

/// A date in ISO form, with or without a time. Raises EDatabaseError.
QDateTime ParseTimestamp(QByteArrayView text, const FieldDef& column);

FieldType TypeOfDeclaration(const QString& sqlType);
FieldType TypeOfDriver(QMetaType type);
