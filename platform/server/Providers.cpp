/*
 * Keeps the fixed table of providers and finds an entry by its exact name, case included.
 * LocalServer takes Query from it, and WriteRecord takes Table, Counter, OnDelete and Owner. An
 * entry with a lone string fills Query, the first member, and leaves Table empty, so nothing can
 * be written through it. An entry with empty braces only admits the name, and the client must send
 * the command text.
 */
#include "Providers.h"

#include "platform/runtime/Exception.h"

#include <map>

const Provider& Provider::Named(const QString& name)
{
    // Built at the first call and never changed, so the references handed out stay valid.
    // Parameters in OnDelete and Owner name columns of the row being deleted or inserted, and the
    // writer binds only those flagged foKey: a new note's RMT_REGI, for instance, is looked up as
    // RMT_TULQ of its request. DtsPWfNhtar yields at most one row, the one with the latest
    // FEC_REGI, with undated rows last and the highest RMT_CONT deciding a tie.
    static const std::map<QString, Provider> providers = {
        {"DtsPNmTulqa",
         {.Table = "NM_TULQA",
          .Counter = "RMT_TULQ",
          // The number of the newest request is given out again after its deletion; its notes must not go with it.
          .OnDelete = "DELETE FROM GN_NOTAS"
                      " WHERE COD_EMPR = :COD_EMPR AND NOM_FORM = 'FrmNmTulqa' AND RMT_REGI = :RMT_TULQ"}},
        {"DtsPGnNotas",
         {.Query = "SELECT * FROM GN_NOTAS"
                   " WHERE COD_EMPR = :P_COD_EMPR AND NOM_FORM = :P_NOM_FORM AND RMT_REGI = :P_RMT_REGI"
                   " ORDER BY RMT_NOTA",
          .Table = "GN_NOTAS",
          .Counter = "RMT_NOTA",
          .Owner = "SELECT RMT_TULQ FROM NM_TULQA WHERE COD_EMPR = :COD_EMPR AND RMT_TULQ = :RMT_REGI"}},

        {"DtsPNmEmple", {}},
        {"DtsPSumNmTulqa", {}},
        {"DtsPPauvrMaxi", {}},
        {"DtsPDatos2", {}},
        {"DtsPTemporal", {}},

        {"DtsGnEmpre", {"SELECT COD_EMPR, INI_EMPR, NOM_EMPR, BMP_REPO FROM GN_EMPRE ORDER BY COD_EMPR"}},
        {"DtsPRpTGnEmpre",
         {"SELECT COD_EMPR, NOM_EMPR, BMP_REPO, NIT_EMPR FROM GN_EMPRE WHERE COD_EMPR = :P_COD_EMPR"}},
        {"DtsPNmEntid",
         {"SELECT COD_ENTI, NOM_ENTI FROM NM_ENTID"
          " WHERE COD_EMPR = :P_COD_EMPR AND TIP_ENTI = 'BAN' AND COD_ENTI = :P_COD_ENTI AND COD_SUCU = :P_COD_SUCU"}},
        {"DtsPGnUsuari",
         {"SELECT COD_USUA, NOM_USUA, COD_EMPL, USU_WIND FROM GN_USUAR WHERE UPPER(COD_USUA) = UPPER(:P_COD_USUA)"}},
        {"DtsPWfNhtar",
         {"SELECT CAS_CONT, COD_RESP, COD_FLUJ FROM WF_NHTAR"
          " WHERE CAS_CONT = :P_CAS_CONT AND COD_EMPR = :EMPRESA_ACTUAL"
          " ORDER BY FEC_REGI DESC NULLS LAST, RMT_CONT DESC LIMIT 1"}},
        {"DtsPGnWebse", {"SELECT * FROM GN_WEBSE WHERE COD_EMPR = :P_COD_EMPR"}},
        {"DtsPSumCreDisp",
         {"SELECT SUM(MON_CRED) AS TOT_CRED FROM NM_TULQA WHERE COD_EMPR = :EMPRESA_ACTUAL AND EST_SOLI = 'N'"}},
        {"DtsPGnInfno",
         {"SELECT * FROM GN_INFNO WHERE COD_EMPR = :P_COD_EMPR AND COD_PROG = :P_COD_PROG AND TIP_MAIL = :P_TIP_MAIL"}},
    };

    const auto found = providers.find(name);
    if (found == providers.end())
        throw EDatabaseError(QString("El servidor de aplicaciones no tiene el proveedor '%1'.").arg(name));
    return found->second;
}
