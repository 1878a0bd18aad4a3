// The employee's notification: its text, its sending, and the log that tells the approver how that went.
#include "DCorreos.h"
#include "TipoCorreo.h"
#include "module/forms/UNmTulqa.h"
#include "module/requests/DNmTulqa.h"
#include "module/requests/Identidad.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"
#include "platform/suite/ProgressForm.h"
#include "platform/windows/Ansi.h"
#include "platform/windows/Paths.h"
#include "platform/windows/Shell.h"

#include <QFile>

namespace {

constexpr QLatin1String RutaMailLog(R"(C:\Velmor\Trem\nm\wrk\MailLog.txt)");

/// Sends the mail and returns its line for the log. A mail that fails does not stop the approval.
QString ResultadoDelEnvio(const TDtmNmTulqa& datos)
{
    try {
        EnviarCorreo(FrmNmTulqa->CodiUsua(), datos.gStAsunto, datos.gStMensaje, static_cast<qint16>(Application.Tag),
                     datos.QryNmTulqaCOD_EMPL.AsFloat());
        return "Correo Enviado Exitosamente";
    } catch (const Exception& error) {
        return "Problemas Enviando Correo : " + error.Message();
    }
}

} // namespace

// Leaves the subject and body in gStAsunto and gStMensaje, from where Notificar sends them, so it
// must run first. The template is chosen by company, program and mail type. Placeholders are
// replaced in the body only and in any letter case: for request 15, "No. <<NUMSOLI>>" becomes "No.
// 15".
void TDtmNmTulqa::ArmarCorreo(const QString& pStTipMail)
{
    QryGnInfno.Reopen(
        {{"P_COD_EMPR", SmallInt(Application.Tag)}, {"P_COD_PROG", CodigoPrograma}, {"P_TIP_MAIL", pStTipMail}});
    gStAsunto = QryGnInfnoASU_NTOM.AsString();
    gStMensaje = QryGnInfnoCUE_RPOM.AsString();
    gStMensaje.replace("<<nomempl>>", QryNmTulqaDtfNmbEmpleado.AsString(), Qt::CaseInsensitive);
    gStMensaje.replace("<<numsoli>>", QryNmTulqaCAS_CONT.AsString(), Qt::CaseInsensitive);
    // Only a rejection has its reason filled in. In a template of another type the placeholder
    // would stay in the text.
    if (pStTipMail == TipoCorreo::Rechazado)
        gStMensaje.replace("<<motrech>>", QryNmTulqaOBS_ERVA.AsString(), Qt::CaseInsensitive);
}

void TDtmNmTulqa::Notificar()
{
    auto progreso = std::make_unique<TFrmInfoP50>();
    QFile log(NativePath(RutaMailLog));
    // Opened before the mail is sent, so that a log that cannot be written raises while nothing
    // has gone out. Opening for writing empties the file, which thus holds this one result.
    // Unbuffered, a failed write shows at write() itself and not later at close().
    if (!log.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        RaiseWriteError(log);

    try {
        progreso->Inicializar(1, true);
        progreso->MensajeDelProceso("Enviando correo de notifación...");
        progreso->EmpleadoActual(QryNmTulqaCOD_EMPL.AsFloat(), QryNmTulqaDtfNmbEmpleado.AsString());
        progreso->EmpleadoActualTerminado();
        // The mail goes out within this line. A failed sending comes back as text and is logged
        // like a success.
        const QByteArray linea = ToAnsi(ResultadoDelEnvio(*this) + "\r\n");
        // A write cut short also counts as a failure.
        if (log.write(linea) != linea.size())
            RaiseWriteError(log);
    } catch (const Exception& error) {
        // By now the mail may have gone out, so a problem with the log is shown in the progress
        // window and not passed on to the caller.
        progreso->UltimoError(error.Message());
    }

    progreso->Finalizar();
    // The progress window is gone and the log closed before the viewer opens the file.
    progreso.reset();
    log.close();
    MostrarMailLog();
}

void TDtmNmTulqa::MostrarMailLog()
{
    WinExec("Notepad.exe " + RutaMailLog);
}
