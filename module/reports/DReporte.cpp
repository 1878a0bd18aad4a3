#include "DReporte.h"

#include "module/forms/UNmTulqa.h"
#include "module/requests/DNmTulqa.h"
#include "module/requests/EstadoSolicitud.h"

#include <QLabel>

TDtmReporte* DtmReporte = nullptr;

namespace {

QString PalabraDelEstado(const QString& estado)
{
    using namespace EstadoSolicitud;
    static const QMap<QString, QString> palabras = {
        {Espera, "Espera"},      {Nomina, "Nómina"},        {Inactivo, "Inactivo"},
        {Rechazado, "Recazado"}, {EnTramite, "En Tramite"},
    };
    return palabras.value(estado);
}

} // namespace

TDtmReporte::TDtmReporte()
    : QrGnEmpre({.Name = "QrGnEmpre",
                 .ProviderName = "DtsPRpTGnEmpre",
                 .RemoteServer = ConexionPrincipal,
                 .Params = {"P_COD_EMPR"}})
    , frxDBDtsNmTulqa{"frxDBDtsNmTulqa", DtmNmTulqa->QryNmTulqa}
    , PauvrMaxi{"PauvrMaxi", DtmNmTulqa->QryPauvrCreMaxi}
{
    setObjectName("DtmReporte");
    TfrxReport& informe = frxRptNmTulqa;
    informe.Title = "Solicitudes UVR";
    informe.Template = Plantilla();
    informe.DataSets = {&frxDBDtsGnEmpre, &frxDBDtsNmTulqa, &PauvrMaxi};
    informe.Variables = {
        {"gStCodUsua", {}}, {"gStDateFormat", {}}, {"gStNomProg", {}}, {"gStTipEstad", ""}, {"lDbValTota", ""}};
    informe.OnGetValue = std::bind_front(&TDtmReporte::frxRptNmTulqaGetValue, this);
    informe.PreviewOptions.Buttons = pbPrint | pbLoad | pbSave | pbExport | pbZoom | pbFind | pbOutline | pbPageSetup |
                                     pbTools | pbEdit | pbNavigator | pbExportQuick;
    informe.PrintOptions.Printer = "Por defecto";
    informe.PDFExport = &frxPDFExport1;
    informe.RTFExport = &frxRTFExport1;
}

void TDtmReporte::frxRptNmTulqaGetValue(const QString& VarName, QVariant& Value) const
{
    const QString estado = DtmNmTulqa->QryNmTulqaEST_SOLI.AsString();
    if (VarName == u"gStTotalRegistros")
        Value = DtmNmTulqa->QryNmTulqa.RecordCount();
    else if (VarName == u"gStCodUsua")
        Value = FrmNmTulqa->CodiUsua();
    else if (VarName == u"gStNomProg")
        Value = FrmNmTulqa->LblPrograma->text();
    else if (VarName == u"gStTipEstad")
        Value = PalabraDelEstado(estado);
    else if (VarName == u"lDbValTota")
        Value = estado == EstadoSolicitud::Nomina ? QVariant(FrmNmTulqa->LblCreDisp->text()) : QVariant(0);
}
