// A field of a dataset: reads and writes one column of the current record. Declared as a member beside its dataset, it
// becomes part of that dataset's fixed field list.
#pragma once

#include "FieldDef.h"

#include <QDateTime>

#include <functional>
#include <optional>

class TDataSet;

class TField
{
    Q_DISABLE_COPY_MOVE(TField)

public:
    /// The value of `ResultField` in the row of `DataSet` whose `KeyField` equals this record's field of that name.
    struct Lookup {
        TDataSet* DataSet;
        QString KeyField;
        QString ResultField;
    };

    TField(TDataSet& dataSet, FieldDef def, const QString& label = {});

    const FieldDef Def;
    QString DisplayLabel;
    QString DisplayFormat;
    std::optional<Lookup> LookupSource;
    int Tag = 0;

    /// Runs before a value is stored, reads it through this field, and refuses it by raising.
    std::function<void()> OnValidate;
    std::function<void()> OnChange;

    const QString& FieldName() const { return Def.Name; }
    bool IsCalculated() const { return Def.Options.testFlag(foCalculated); }

    // A null reads as 0, as empty text or as the date zero.
    bool IsNull() const { return AsVariant().isNull(); }
    QVariant AsVariant() const;
    QString AsString() const { return ValueToStr(AsVariant()); }
    int AsInteger() const { return AsVariant().toInt(); }
    double AsFloat() const { return AsVariant().toDouble(); }
    QDateTime AsDateTime() const;
    /// The value as the server has it: what it was when editing began, null in a new record.
    QVariant OldValue() const;

    /// `value` dressed for reading: money with its sign and groups.
    QString Format(const QVariant& value) const;
    QString DisplayText() const { return Format(AsVariant()); }

    void SetValue(const QVariant& value);
    void SetAsString(const QString& text);
    void Clear() { SetValue({}); }

private:
    friend class TDataSet;

    void Validate(const QVariant& value);

    TDataSet& m_dataSet;
    size_t m_slot; ///< among the record's stored values, or among its calculated ones
    std::optional<QVariant> m_pending;
};

class TStringField : public TField
{
public:
    TStringField(TDataSet& dataSet, const QString& name, int size, const QString& label = {}, FieldOptions options = {})
        : TField(dataSet, {name, ftString, size, options}, label)
    {
    }
};

template <FieldType Type>
class TTypedField : public TField
{
public:
    TTypedField(TDataSet& dataSet, const QString& name, const QString& label = {}, FieldOptions options = {})
        : TField(dataSet, {name, Type, 0, options}, label)
    {
    }
};

using TSmallintField = TTypedField<ftSmallint>;
using TIntegerField = TTypedField<ftInteger>;
using TFloatField = TTypedField<ftFloat>;
using TDateTimeField = TTypedField<ftDateTime>;
using TMemoField = TTypedField<ftMemo>;
using TBlobField = TTypedField<ftBlob>;
