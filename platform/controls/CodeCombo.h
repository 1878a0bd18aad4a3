// Combo boxes whose items each stand for a code.
#pragma once

#include "DataControl.h"

#include <QComboBox>

class TVrCmbCodigo : public QComboBox
{
    Q_OBJECT

public:
    explicit TVrCmbCodigo(QWidget* parent = nullptr);

    void AddItem(const QString& text, const QString& code) { addItem(text, code); }
    /// Empty when no item is chosen.
    QString Code() const { return currentData().toString(); }
    /// Chooses no item when none has that code.
    void SelectCode(const QString& code) { setCurrentIndex(findData(code)); }

protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// Shows the item of the stored code and stores the code of the item that the user picks.
class TDBCmbCodigoBox : public TVrCmbCodigo, public DataControl
{
    Q_OBJECT

public:
    explicit TDBCmbCodigoBox(QWidget* parent = nullptr);

    /// The user picked another item, whose code the field now has.
    std::function<void()> OnChange;

protected:
    void OnDataChanged(const TField* changed) override;

private:
    void Picked();
};
