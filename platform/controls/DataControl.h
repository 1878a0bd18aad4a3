// What all data-bound controls share: the tie between a widget and one field of a data source.
#pragma once

#include "platform/data/DataSource.h"

class QWidget;

class DataControl
{
public:
    virtual ~DataControl() = default;

    /// `field` must be one of a fixed field list. Call it once.
    void BindTo(TDataSource& source, TField& field);

protected:
    explicit DataControl(QWidget& widget);

    virtual void OnBound() {}
    /// `changed` is the field that was written, or null when the record is another one.
    virtual void OnDataChanged(const TField* changed) = 0;

    bool IsBound() const { return m_source && m_source->DataSet(); }
    TDataSource& Source() const { return *m_source; }
    TField& Field() const { return *m_field; }
    bool CanModify() const;
    /// Starts editing if need be and writes the field. After a failure the control shows the field again.
    void Write(const QVariant& value);

    QWidget& m_widget;

private:
    QPointer<TDataSource> m_source;
    TField* m_field = nullptr;
};
