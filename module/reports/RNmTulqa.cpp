#include "RNmTulqa.h"

#include "module/forms/UNmTulqa.h"
#include "module/requests/DNmTulqa.h"
#include "module/requests/EstadoSolicitud.h"

TRptNmTulqa* RptNmTulqa = nullptr;

TRptNmTulqa::TRptNmTulqa()
{
    setObjectName("RptNmTulqa");
    setWindowTitle("RptNmTulqa");
    QCKReporte.DataSet = &DtmNmTulqa->QryNmTulqa;
    QryEmpresa.ProviderName = "DtsGnEmpre";
    QryEmpresa.RemoteServer = ConexionPrincipal;

    ColumnHeaderBand1.Height = 5.82;
    Componente("QRShpLineaInferior").Area.moveTop(0.26);
    Componente("QRShpLineaInferior").Area.setHeight(6.35);
    Componente("QRLblDescripcion").Area.moveLeft(21.96);
    DeclararDetalle();
}

void TRptNmTulqa::DeclararDetalle()
{
    const auto rotulo = [](const QString& nombre, double izquierda, double arriba, const QString& texto) {
        return Texto(nombre, {izquierda, arriba, 0, 0}, texto, {"Arial", 8, true});
    };
    const auto dato = [](const QString& nombre, double izquierda, double arriba, const QString& campo) {
        return Texto(nombre, {izquierda, arriba, 0, 0}, "[QryNmTulqa.\"" + campo + "\"]", {"Arial", 8});
    };
    const Cell celdas[] = {
        rotulo("QRLabel2", 2.65, 2.38, "Solicitud"),          rotulo("QRLabel1", 16.93, 2.12, "Registro:"),
        dato("QDTRmtTulq", 31.75, 2.12, "RMT_TULQ"),          rotulo("QRLabel7", 48.68, 2.12, "Cod Interno"),
        dato("QRDBText1", 67.73, 2.12, "DtfCodInte"),         rotulo("QRLabel3", 86.78, 2.12, "Empleado:"),
        dato("QDTCodEmpl", 103.72, 2.12, "COD_EMPL"),         dato("QDTNomEmple", 119.59, 2.12, "DtfNmbEmpleado"),

        rotulo("QRLabel6", 2.12, 7.14, "Valor Real Crédito"), rotulo("QRLabel8", 31.75, 7.14, "Monto Crédito"),
        rotulo("QRLabel10", 55.03, 7.14, "Fecha Inicio"),     rotulo("QRLabel4", 76.2, 7.14, "Fecha Final"),
        rotulo("QRLabel5", 95.25, 7.14, "Estado Solicitud"),

        dato("QDTMonCredito", 6.35, 11.38, "TOP_MONT"),       dato("QRDBText2", 33.87, 11.38, "MON_CRED"),
        dato("QDTFecInicio", 57.15, 11.38, "FEC_INIC"),       dato("QDTFecLiqu", 78.32, 11.38, "FEC_LIQU"),
        dato("QDTMesPago", 97.37, 11.38, "EST_SOLI"),
    };
    DetailBand1.Height = 17.99;
    std::ranges::copy(celdas, std::back_inserter(DetailBand1.Cells));
    Componente("QDTMesPago").OnPrint = QDTMesPagoPrint;
}

void TRptNmTulqa::QDTMesPagoPrint(QString& Value)
{
    if (Value == EstadoSolicitud::Espera)
        Value = "ESPERA";
    else if (Value == EstadoSolicitud::Nomina)
        Value = "NÓMINA";
    else if (Value == EstadoSolicitud::Inactivo)
        Value = "INACTIVO";
}
