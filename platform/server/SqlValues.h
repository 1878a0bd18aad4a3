// Values on their way into and out of the database.
#pragma once

#include "platform/data/FieldDef.h"

/// A date-time travels as text, which neither engine shifts by a time zone. A text loses its NULs.
QVariant ToSql(const QVariant& value);
/// Turns what was fetched into a value of `column`, in place because it runs for every cell of a result. Returns false
/// when it is none.
[[nodiscard]] bool FromSql(QVariant& value, const FieldDef& column);

/// A date in ISO form, with or without a time; invalid for any other text.
QDateTime ParseTimestamp(QByteArrayView text);

FieldType TypeOfDeclaration(const QString& sqlType);
FieldType TypeOfDriver(QMetaType type);
