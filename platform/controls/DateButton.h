// A button that opens a calendar and writes the chosen day into its field.
#pragma once

#include "DataControl.h"

#include <QToolButton>

class TVrFecha : public QToolButton, public DataControl
{
    Q_OBJECT

public:
    explicit TVrFecha(QWidget* parent = nullptr);

protected:
    void OnDataChanged(const TField* changed) override;

private:
    void OpenCalendar();
};
