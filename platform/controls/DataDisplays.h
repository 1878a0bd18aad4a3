// The data-bound controls that only show their field.
#pragma once

#include "DataControl.h"

#include <QCheckBox>
#include <QLabel>

class TDBText : public QLabel, public DataControl
{
    Q_OBJECT

public:
    explicit TDBText(QWidget* parent = nullptr);

protected:
    void OnDataChanged(const TField* changed) override;
};

/// Ticked for "S". Forms keep it disabled.
class TDBCheckBox : public QCheckBox, public DataControl
{
    Q_OBJECT

public:
    explicit TDBCheckBox(QWidget* parent = nullptr);

protected:
    void OnDataChanged(const TField* changed) override;
};
