// The names behind a request's keys. At most five queries for each record, and nothing is kept between records.
#include "DNmTulqa.h"

#include "Identidad.h"
#include "platform/runtime/Application.h"

// Leaves the contract and the payroll sum open: the credit checks read them when this record is saved.
void TDtmNmTulqa::QryNmTulqaCalcFields()
{
    CalcularEmpleado();
    if (!QryNmTulqaCOD_EMPR.IsNull())
        QrySumNmTulqa.Reopen({{"P_COD_EMPR", QryNmTulqaCOD_EMPR.AsInteger()}});
    if (!QryNmTulqaENT_FINA.IsNull())
        QryNmTulqaDtfNmbEntidad.SetValue(NombreDeEntidad(0));
    if (!QryNmTulqaCOD_SUCU.IsNull())
        QryNmTulqaDtfNmbSucursal.SetValue(NombreDeEntidad(QryNmTulqaCOD_SUCU.AsInteger()));
    if (!QryNmTulqaCAS_CONT.IsNull())
        CalcularRadicado();
}

void TDtmNmTulqa::CalcularEmpleado()
{
    if (QryNmTulqaCOD_EMPL.IsNull() || QryNmTulqaNRO_CONT.IsNull()) {
        QryNmEmple.Close(); // or the credit check would read the contract of some other request
        return;
    }
    QryNmEmple.Reopen({{"P_COD_EMPL", QryNmTulqaCOD_EMPL.AsFloat()},
                       {"P_NRO_CONT", QryNmTulqaNRO_CONT.AsString()},
                       {"P_COD_EMPR", Application.Tag}});
    QryNmTulqaDtfNmbEmpleado.SetValue(QryNmEmpleAPE_EMPL.AsString() + ' ' + QryNmEmpleNOM_EMPL.AsString());
    QryNmTulqaDtfCodInte.SetValue(QryNmEmpleCOD_INTE.AsString());
}

QString TDtmNmTulqa::NombreDeEntidad(int sucursal)
{
    QryNmEntid.Reopen(
        {{"P_COD_EMPR", Application.Tag}, {"P_COD_SUCU", sucursal}, {"P_COD_ENTI", QryNmTulqaENT_FINA.AsInteger()}});
    return QryNmEntidNOM_ENTI.AsString();
}

void TDtmNmTulqa::CalcularRadicado()
{
    QryTemporal.ReopenAs("SELECT LOG_IDFL, LOG_USCO FROM GN_LOGFI WHERE COD_EMPR = :P_COD_EMPR"
                         "   AND COD_EMPL = :P_COD_EMPL   AND RMT_REGI = :P_RMT_REGI   AND COD_PROG = :P_COD_PROG",
                         {{"P_COD_EMPR", SmallInt(Application.Tag)},
                          {"P_COD_EMPL", QryNmTulqaCOD_EMPL.AsFloat()},
                          {"P_RMT_REGI", QryNmTulqaCAS_CONT.AsInteger()},
                          {"P_COD_PROG", CodigoPrograma}});
    QryNmTulqaDtfNroRadicado.SetValue(QryTemporal.FieldByName("LOG_IDFL").AsString());
    QryNmTulqaDtfIndCont.SetValue(QryTemporal.FieldByName("LOG_USCO").AsString());
}
