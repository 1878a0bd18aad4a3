/*
 * Asks for the password of the user's Windows account and closes as accepted only after a logon
 * with it has succeeded. FormShow fills in the account, and the approve button tries the logon. A
 * failure raises before accept() is reached, so the caller can take an accepted dialog to mean
 * that EdtPass holds a password that worked.
 */
#include "UUsuario.h"
#include "ui_UUsuario.h"

#include "module/requests/DNmTulqa.h"
#include "platform/controls/Icons.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Settings.h"
#include "platform/windows/Logon.h"

TFrmUsuario* FrmUsuario = nullptr;

namespace {

[[noreturn]] void Rechazar(const QString& motivo)
{
    throw Exception("Error de inicio de Sesión \r\n" + motivo + "\rPor favor verifique...");
}

} // namespace

TFrmUsuario::TFrmUsuario()
    : m_ui(SetUpUi<Ui::FrmUsuario>(this))
    , EdtPass(m_ui->EdtPass)
{
    RemoveBorderIcons();
    move(0, 0);
    DefaultButton = m_ui->BitBtnAprobar;
    m_ui->BitBtnAprobar->setIcon(IconOf(Icon::Accept));
    m_ui->BitBtnRechazo->setIcon(IconOf(Icon::Cancel));
    Bind(m_ui->BitBtnAprobar, &QPushButton::clicked, this, &TFrmUsuario::BitBtnAprobarClick);
    connect(m_ui->BitBtnRechazo, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

TFrmUsuario::~TFrmUsuario() = default;

void TFrmUsuario::FormShow()
{
    m_ui->EdtUsuario->setText(DtmNmTulqa->QryGnUsuarUSU_WIND.AsString());
    EdtPass->setFocus();
    // A password from an earlier showing is still in the box; selected, it is replaced by the
    // first key typed.
    EdtPass->selectAll();
}

void TFrmUsuario::BitBtnAprobarClick()
{
    HANDLE recibido = nullptr;
    // A network logon checks the credentials without starting an interactive session. The error
    // text must be fetched right after a failure, before another system call changes the last
    // error.
    if (!LogonUserW(m_ui->EdtUsuario->text().toStdU16String().c_str(),
                    Settings::DominioWindows().toStdU16String().c_str(), EdtPass->text().toStdU16String().c_str(),
                    LOGON32_LOGON_NETWORK, LOGON32_PROVIDER_DEFAULT, &recibido))
        Rechazar(LastOSErrorText());

    // Owns the token from here on, so it is closed on success and also when Rechazar raises.
    const Handle<void, CloseHandle> token(recibido);
    if (!ImpersonateLoggedOnUser(token.get()))
        Rechazar("Error de inicio de Sesión.");
    // Impersonation serves only as a further test. Without this call the thread would go on
    // working under the other account.
    RevertToSelf();
    accept();
}
