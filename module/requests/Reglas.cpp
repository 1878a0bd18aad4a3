// The rules of a request, from its creation to what follows its save.
#include "DNmTulqa.h"

#include "EstadoSolicitud.h"
#include "module/forms/UNmTulqa.h"
#include "platform/controls/CodeCombo.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Numbers.h"
#include "platform/suite/GnLibre.h"

#include <QLabel>

using namespace EstadoSolicitud;

namespace {

/// A request on hold can be decided again; these cannot.
bool EsDefinitivo(const QString& estado)
{
    // Espera is left out, as are EnTramite and an empty state: a request in one of these can still
    // be moved to another state.
    return estado == Nomina || estado == Inactivo || estado == Rechazado;
}

} // namespace

void TDtmNmTulqa::QryNmTulqaNewRecord()
{
    QryNmTulqaCOD_EMPR.SetValue(Application.Tag);
    // Leaves "A" as the operation of a new record; a later edit of a stored one overwrites it with
    // "M" through AfterEdit.
    SellarAuditoria("A");
    QryNmTulqaTIP_ENTI.SetValue("BAN");
    QryNmTulqaCOD_SUCU.SetValue(0);
    QryNmTulqaEST_SOLI.SetValue(EnTramite);
}

void TDtmNmTulqa::QryNmTulqaAfterEdit()
{
    SellarAuditoria("M");
}

void TDtmNmTulqa::SellarAuditoria(const QString& operacion)
{
    QryNmTulqaACT_USUA.SetValue(FrmNmTulqa->CodiUsua());
    QryNmTulqaACT_HORA.SetValue(Now());
    QryNmTulqaACT_ESTA.SetValue(operacion);
}

void TDtmNmTulqa::QryNmTulqaCOD_EMPLValidate()
{
    DtmGnLibre.ReConsultar(QryDato2, {Application.Tag, QryNmTulqaCOD_EMPL.AsFloat()});
    // No row means that the employee cannot be used here, and the exception comes before NRO_CONT
    // is touched.
    if (QryDato2.IsEmpty())
        throw Exception("El empleado no existe o tipo de contrato no es valido");
    QryNmTulqaNRO_CONT.SetValue(QryDato2NRO_CONT.AsString());
}

void TDtmNmTulqa::QryNmTulqaFEC_INICChange()
{
    CalcularFechaFinal();
}

void TDtmNmTulqa::QryNmTulqaANI_PENDChange()
{
    CalcularFechaFinal();
}

// Called on a change of either operand, so the final date follows both. A start of 2024-03-15 with
// ANI_PEND 5 gives 2029-03-15; without a start date the result is cleared.
void TDtmNmTulqa::CalcularFechaFinal()
{
    if (QryNmTulqaFEC_INIC.IsNull())
        QryNmTulqaFEC_LIQU.Clear();
    else
        QryNmTulqaFEC_LIQU.SetValue(IncYear(QryNmTulqaFEC_INIC.AsDateTime(), QryNmTulqaANI_PEND.AsInteger()));
}

void TDtmNmTulqa::QryNmTulqaBeforePost()
{
    // Both are open already, unless their last reopening failed; closed, they would read as 0.
    QryPauvrCreMaxi.Open();
    QrySumCreDisp.Open();

    // The server's sums include this request as it is stored, and that amount must not count against it.
    const bool yaEnNomina = QryNmTulqaEST_SOLI.OldValue().toString() == Nomina;
    // The old values count, because this edit may have changed both state and amount. A request
    // not stored as Nomina has nothing to take out, hence 0.
    const double lDbPropio = yaEnNomina ? QryNmTulqaMON_CRED.OldValue().toDouble() : 0;

    // With a ceiling of 1000, a sum of 900 and 200 of it from this request, a new amount of 300
    // gives 300 + 900 - 200 = 1000 and passes; 301 is refused.
    const double lDbTotal = QryNmTulqaMON_CRED.AsFloat() + QrySumNmTulqaMON_CRED.AsFloat() - lDbPropio;
    if (Cents(lDbTotal) > Cents(QryPauvrCreMaxiTOP_MAXI.AsFloat()) && FrmNmTulqa->DBCmbEstSolicitud->Code() == Nomina &&
        QryNmEmpleIND_ACTI.AsString() == "A")
        throw Exception(
            "En este momento no se pueden realizar nuevas adjudicaciones, se ha superado el límite pactado en RERI.");

    const double lDbDisponible = MostrarDisponible();
    // The request's own stored amount is given back first. With 0 available, one stored in Nomina
    // for 200 is tested with 200 and can be saved again, while a new one is tested with 0 and
    // refused.
    if (Cents(lDbDisponible + lDbPropio) <= 0 && QryNmTulqaEST_SOLI.AsString() == Nomina)
        throw Exception(
            "El crédito no puede ser enviado a nómina ya que supera la disponibilidad, debe ponerlo en espera.");
}

void TDtmNmTulqa::QryNmTulqaAfterPost()
{
    // Comes before the date check, so that the label follows the save even when the exception
    // below ends the method.
    ActualizarDisponible();
    if (QryNmTulqaFEC_INIC.IsNull() || QryNmTulqaFEC_LIQU.IsNull())
        throw Exception("Verifique que se diligenciaron los campos Fecha Inicio y Fecha Final.");

    const QString estado = QryNmTulqaEST_SOLI.AsString();
    // Espera counts as decided here, so its save locks the combo too; scrolling to the request
    // again unlocks it, since AfterScroll asks only EsDefinitivo.
    const bool decidida = estado == Espera || EsDefinitivo(estado);
    FrmNmTulqa->DBCmbEstSolicitud->setEnabled(!decidida);
    if (decidida && !QryNmTulqaCAS_CONT.IsNull())
        ProcesoOxu();
}

void TDtmNmTulqa::QryNmTulqaAfterScroll()
{
    FrmNmTulqa->DlbValorTotal->clear();
    QryWfNhtar.Reopen({{"P_CAS_CONT", QryNmTulqaCAS_CONT.AsInteger()}});
    // An empty state leaves the combo as the previous record had it.
    if (const QString estado = QryNmTulqaEST_SOLI.AsString(); !estado.isEmpty())
        FrmNmTulqa->DBCmbEstSolicitud->setEnabled(!EsDefinitivo(estado));
}

void TDtmNmTulqa::ActualizarDisponible()
{
    // Reopened because the saved request may have changed the sum; the label must be computed
    // after that.
    QrySumCreDisp.Reopen();
    MostrarDisponible();
}

double TDtmNmTulqa::MostrarDisponible()
{
    const double lDbDisponible = QryPauvrCreMaxiTOP_MAXI.AsFloat() - QrySumCreDispTOT_CRED.AsFloat();
    FrmNmTulqa->LblCreDisp->setText('$' + FormatFloat("#,##0.00", lDbDisponible));
    return lDbDisponible;
}
