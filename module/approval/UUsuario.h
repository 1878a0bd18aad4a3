// The dialog in which the approver proves the password of the Windows account that is stored for the suite user.
#pragma once

#include "platform/controls/Form.h"

#include <memory>

class QLineEdit;

namespace Ui {
class FrmUsuario;
}

class TFrmUsuario : public TForm
{
    const std::unique_ptr<Ui::FrmUsuario> m_ui;

public:
    TFrmUsuario();
    ~TFrmUsuario() override;

    /// Holds a proven password when the dialog has closed with mrOk.
    QLineEdit* const EdtPass;

    /// Escape closes nothing: the two buttons are the only ways out.
    void reject() override {}

protected:
    void FormShow() override;

private:
    void BitBtnAprobarClick();
};

extern TFrmUsuario* FrmUsuario;
