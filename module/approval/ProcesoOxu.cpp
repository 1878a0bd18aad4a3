// The approval of a decided request. The request is saved by then, and nothing here takes that back.
#include "TipoCorreo.h"
#include "UUsuario.h"
#include "module/forms/UNmTulqa.h"
#include "module/requests/DNmTulqa.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Exception.h"
#include "platform/windows/Paths.h"

#include <QFile>
#include <QLineEdit>

namespace {

/// The kind of document under which the integration server files an approved attachment.
constexpr int TipoDeEntrega = 500;

constexpr auto InsertarTarea =
    "INSERT INTO WF_NHTAR (ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPR,"
    "                       CAS_CONT, RMT_CONT, PAD_CONT, COD_FLUJ,"
    "                       COD_PROC, COD_RESP, COD_EMPL, NRO_CONT,"
    "                       FEC_REGI, COD_ESTA) VALUES (:P_ACT_USUA, :P_ACT_HORA, :P_ACT_ESTA, :P_COD_EMPR,"
    "         :P_CAS_CONT, :P_RMT_CONT, :P_PAD_CONT, :P_COD_FLUJ,"
    "         :P_COD_PROC, :P_COD_RESP, :P_COD_EMPL, :P_NRO_CONT,"
    "         :P_FEC_REGI, :P_COD_ESTA) ";

} // namespace

void TDtmNmTulqa::ProcesoOxu()
{
    ExigirResponsable();
    ExigirAdjuntoVisto();
    if (!Confirm("Está seguro de realizar este proceso?") || !ProbarClaveDeWindows())
        return;

    EntregarAdjunto();
    ArmarCorreo(TipoCorreo::DelEstado(QryNmTulqaEST_SOLI.AsString()));
    Notificar();
    InsertarPaso(SiguientePaso());
    // Last of all: without the copies, an approval that failed could never be run again.
    BorrarCopias();
}

void TDtmNmTulqa::ExigirResponsable()
{
    QryWfNhtar.Open(); // it is open already, unless the move to this request failed to reopen it
    if (QryGnUsuarCOD_EMPL.IsNull() || QryWfNhtarCOD_RESP.IsNull() ||
        QryGnUsuarCOD_EMPL.AsFloat() != QryWfNhtarCOD_RESP.AsFloat())
        throw Exception("Usted no esta autorizado para aprobar esta solicitud.");
}

void TDtmNmTulqa::ExigirAdjuntoVisto() const
{
    if (AdjuntoVisto != LlaveDelAdjunto() || !QFile::exists(NativePath(gStRutaArchivo)))
        throw Exception("No ha Visualizado el archivo Por Favor Verifique...");
}

bool TDtmNmTulqa::ProbarClaveDeWindows()
{
    if (!gStPass.isEmpty())
        return true;
    if (QryGnUsuarUSU_WIND.IsNull())
        throw Exception(
            "Usted no tiene asociado su usario de windows, por favor contactar al administrador del sistema.");
    if (FrmUsuario->ShowModal() == mrOk)
        gStPass = FrmUsuario->EdtPass->text();
    return !gStPass.isEmpty();
}

void TDtmNmTulqa::EntregarAdjunto()
{
    _MTOMClientObject = std::make_unique<THTTPrioClientObject>();
    _MTOMClientObject->Header = {.Key = LlaveDelAdjunto(),
                                 .DocumentType = TipoDeEntrega,
                                 .Record = QryNmTulqaCAS_CONT.AsInteger(),
                                 .Account = QryGnUsuarUSU_WIND.AsString(),
                                 .Password = gStPass};
    ByteDyArray = _MTOMClientObject->FileToByteArray(gStRutaArchivo);
    _MTOMClientObject->LoadInIntegrationServer(ByteDyArray, gStWebse);
}

// Every decision is a step 2; sending to payroll a case that already has one is step 3.
int TDtmNmTulqa::SiguientePaso()
{
    QryTemporal.ReopenAs("SELECT MAX(RMT_CONT)AS RMT_CONT FROM WF_NHTAR WHERE CAS_CONT = :P_CAS_CONT",
                         {{"P_CAS_CONT", QryNmTulqaCAS_CONT.AsInteger()}});
    const bool aNomina = QryNmTulqaEST_SOLI.AsString() == EstadoSolicitud::Nomina;
    return aNomina && QryTemporal.FieldByName("RMT_CONT").AsInteger() == 2 ? 3 : 2;
}

void TDtmNmTulqa::InsertarPaso(int paso)
{
    const QVariantList sentencia = {
        InsertarTarea,
        FrmNmTulqa->CodiUsua(),         // ACT_USUA
        Now(),                          // ACT_HORA
        "A",                            // ACT_ESTA
        Application.Tag,                // COD_EMPR
        QryNmTulqaCAS_CONT.AsInteger(), // CAS_CONT
        paso,                           // RMT_CONT
        paso,                           // PAD_CONT
        QryWfNhtarCOD_FLUJ.AsInteger(), // COD_FLUJ
        paso,                           // COD_PROC
        QryWfNhtarCOD_RESP.AsFloat(),   // COD_RESP
        QryNmTulqaCOD_EMPL.AsFloat(),   // COD_EMPL
        QryNmTulqaNRO_CONT.AsString(),  // NRO_CONT
        Now(),                          // FEC_REGI
        paso,                           // COD_ESTA
    };
    QVariant resultado;
    QString error;
    if (FrmNmTulqa->DCOMCnction.AppServer->EjecutarSQL(sentencia, resultado, error) == 1)
        throw Exception("Error al insertar en WF_NHTAR. \r" + error);
}

void TDtmNmTulqa::BorrarCopias()
{
    QFile::remove(NativePath(gStRutaArchivo));
    try {
        _MTOMClientObject->DeleteFileByKey(gStWebse);
    } catch (const Exception& error) {
        throw Exception("La aprobación quedó registrada y no debe repetirse. Sólo quedó sin borrar la copia del "
                        "adjunto en el servidor de integración.\r" +
                        error.Message());
    }
}
