// The datasets' statements, the binding of their events and the key of a request's attachment.
#include "DNmTulqa.h"

#include "Identidad.h"
#include "module/forms/UNmTulqa.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Exception.h"

TDtmNmTulqa* DtmNmTulqa = nullptr;

namespace {

using Definition = SClientDataSet::Definition;

Definition ConSentencia(const QString& nombre, const QString& proveedor, const QString& sentencia)
{
    return {.Name = nombre, .ProviderName = proveedor, .RemoteServer = ConexionPrincipal, .SQL = sentencia};
}

Definition DelProveedor(const QString& nombre, const QString& proveedor, const QStringList& parametros = {})
{
    return {.Name = nombre, .ProviderName = proveedor, .RemoteServer = ConexionPrincipal, .Params = parametros};
}

} // namespace

TDtmNmTulqa::TDtmNmTulqa()
    : QryNmTulqa(ConSentencia("QryNmTulqa", "DtsPNmTulqa", "SELECT * FROM NM_TULQA"))
    , QryNmEmple(
          ConSentencia("QryNmEmple", "DtsPNmEmple",
                       "SELECT A.COD_EMPR, A.COD_EMPL, A.NRO_CONT, B.APE_EMPL, B.NOM_EMPL,A.IND_ACTI,B.COD_INTE"
                       " FROM NM_CONTR A INNER JOIN BI_EMPLE B ON A.COD_EMPL = B.COD_EMPL"
                       " WHERE A.COD_EMPL = :P_COD_EMPL AND A.NRO_CONT = :P_NRO_CONT AND A.COD_EMPR = :P_COD_EMPR"))
    , QrySumNmTulqa(
          ConSentencia("QrySumNmTulqa", "DtsPSumNmTulqa",
                       "SELECT SUM (MON_CRED)  MON_CRED FROM NM_TULQA WHERE COD_EMPR = :P_COD_EMPR AND EST_SOLI = 'N'"))
    , QryPauvrCreMaxi(ConSentencia("QryPauvrCreMaxi", "DtsPPauvrMaxi",
                                   "SELECT CRE_MAXI, TOP_MAXI FROM NM_PAUVR WHERE COD_EMPR = :P_COD_EMPR"))
    , QryTemporal(DelProveedor("QryTemporal", "DtsPTemporal"))
    , QryDato2(ConSentencia("QryDato2", "DtsPDatos2",
                            "SELECT NRO_CONT , APE_EMPL , NOM_EMPL  FROM NM_CONTR, BI_EMPLE"
                            "  WHERE NM_CONTR.COD_EMPL = BI_EMPLE.COD_EMPL AND        TIP_CONT = 'I'"
                            "       AND IND_ACTI = 'A'       AND NM_CONTR.COD_EMPR = BI_EMPLE.COD_EMPR"
                            "        AND BI_EMPLE.COD_EMPR = :P_COD_EMPR        AND BI_EMPLE.COD_EMPL = :P_COD_EMPL"
                            " ORDER BY IND_ACTI    "))
    , QryGnEmpre(DelProveedor("QryGnEmpre", "DtsGnEmpre"))
    , QryNmEntid(DelProveedor("QryNmEntid", "DtsPNmEntid", {"P_COD_EMPR", "P_COD_ENTI", "P_COD_SUCU"}))
    , QryGnUsuar(DelProveedor("QryGnUsuar", "DtsPGnUsuari", {"P_COD_USUA"}))
    , QryWfNhtar(DelProveedor("QryWfNhtar", "DtsPWfNhtar", {"P_CAS_CONT"}))
    , QryGnWebse(DelProveedor("QryGnWebse", "DtsPGnWebse", {"P_COD_EMPR"}))
    , QrySumCreDisp(DelProveedor("QrySumCreDisp", "DtsPSumCreDisp"))
    , QryGnInfno(DelProveedor("QryGnInfno", "DtsPGnInfno", {"P_COD_EMPR", "P_COD_PROG", "P_TIP_MAIL"}))
{
    setObjectName("DtmNmTulqa");
    QryNmTulqa.Filter = "COD_EMPR > 0";
    QryNmTulqa.SMainTable = "NM_TULQA";
    QryNmTulqaDtfNmbEmpresa.LookupSource = {&QryGnEmpre, "COD_EMPR", "INI_EMPR"};
    QryPauvrCreMaxiCRE_MAXI.DisplayFormat = QryPauvrCreMaxiTOP_MAXI.DisplayFormat = "$ ###,##0.00";

    QryNmTulqa.OnNewRecord = [this] { QryNmTulqaNewRecord(); };
    QryNmTulqa.AfterEdit = [this] { QryNmTulqaAfterEdit(); };
    QryNmTulqa.BeforePost = [this] { QryNmTulqaBeforePost(); };
    QryNmTulqa.AfterDelete = [this] { ActualizarDisponible(); };
    QryNmTulqa.OnCalcFields = [this] { QryNmTulqaCalcFields(); };
    QryNmTulqaCOD_EMPL.OnValidate = [this] { QryNmTulqaCOD_EMPLValidate(); };
    QryNmTulqaFEC_INIC.OnChange = [this] { QryNmTulqaFEC_INICChange(); };
    QryNmTulqaANI_PEND.OnChange = [this] { QryNmTulqaANI_PENDChange(); };
}

void TDtmNmTulqa::DataModuleCreate()
{
    QryNmTulqa.AfterScroll = [this] { QryNmTulqaAfterScroll(); };
    QryNmTulqa.AfterPost = [this] { QryNmTulqaAfterPost(); };
}

AttachmentKey TDtmNmTulqa::LlaveDelAdjunto() const
{
    try {
        const int empleado = FieldDef{"COD_EMPL", ftInteger}.Coerce(QryNmTulqaCOD_EMPL.AsFloat()).toInt();
        return {Application.Tag, empleado, QryNmTulqaCAS_CONT.AsInteger(), CodigoPrograma};
    } catch (const EConvertError& error) {
        // Cut down to 32 bits, it would be somebody else's.
        throw Exception("El servidor de integración no admite esta identificación: " + error.Message());
    }
}
