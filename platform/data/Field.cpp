/*
 * Turns values and typed text into the column's type and hands them to the dataset, which holds
 * the records and decides which one is read or written. Assignments go through Coerce and then
 * Write, which calls back Validate before storing.
 */
#include "Field.h"

#include "DataSet.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Numbers.h"

#include <QScopeGuard>

TField::TField(TDataSet& dataSet, FieldDef def, const QString& label)
    : Def(std::move(def))
    , DisplayLabel(label.isEmpty() ? Def.Name : label)
    , m_dataSet(dataSet)
    , m_slot(dataSet.Enlist(*this))
{
}

QVariant TField::AsVariant() const
{
    // While OnValidate runs, the field reads as the proposed value, although the record still
    // holds the old one.
    return m_pending ? *m_pending : m_dataSet.Read(*this);
}

QDateTime TField::AsDateTime() const
{
    return IsNull() ? WallClock(QDate(1899, 12, 30)) : AsVariant().toDateTime();
}

QVariant TField::OldValue() const
{
    return m_dataSet.ReadStored(*this);
}

QString TField::Format(const QVariant& value) const
{
    if (value.isNull())
        return {};
    if (!DisplayFormat.isEmpty())
        return FormatFloat(DisplayFormat, value.toDouble());
    return Def.Options.testFlag(foCurrency) ? FormatMoney(value.toDouble()) : ValueToStr(value);
}

void TField::SetValue(const QVariant& value)
{
    m_dataSet.Write(*this, Def.Coerce(value));
}

void TField::SetAsString(const QString& text)
{
    QVariant value;
    try {
        value = Def.Parse(text);
    } catch (const EConvertError& error) {
        // Parse does not know the label, so it is added here. SetValue stays outside the try, so
        // its errors pass unchanged.
        throw EConvertError(DisplayLabel + ": " + error.Message());
    }
    SetValue(value);
}

void TField::Validate(const QVariant& value)
{
    if (!OnValidate)
        return;
    m_pending = value;
    // Clears the proposal even when the handler raises; otherwise the field would go on reading as
    // the refused value.
    const auto forget = qScopeGuard([this] { m_pending.reset(); });
    OnValidate();
}
