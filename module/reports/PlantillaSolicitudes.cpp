// The template of the request list, cell by cell: left, top, width and height in millimetres.
#include "DReporte.h"

namespace {

Band Encabezado()
{
    const CellStyle empresa{{"Arial", 10, true}};
    const CellStyle titulo{{"Arial", 8, true}};
    const CellStyle sello{{"Arial", 6, true}, Qt::AlignLeft | Qt::AlignVCenter};
    return {"PageHeader1",
            25,
            {
                {{0, 0, 40, 25}, R"([QryGnEmpre."BMP_REPO"])", {}, coPicture},
                {{40, 3, 262.88, 4.38}, R"([QryGnEmpre."NOM_EMPR"])", empresa},
                {{193.34, 7.38, 109.53, 3.5}, R"(NIT: [QryGnEmpre."NIT_EMPR"])", titulo},
                {{40, 10.85, 262.88, 3.5}, "Nómina - Solicitudes UVR", titulo},
                {{40, 14.35, 262.88, 3.5}, "Solicitudes UVR", titulo},
                {{305.2, 8, 26, 4}, "Página: [PAGE#]", sello},
                {{305.2, 12, 26, 4}, "Fecha: [DATE]", sello},
                {{305.2, 16, 26, 4}, "Hora: [TIME]", sello},
            }};
}

Band Solicitud()
{
    const Qt::Alignment alCentro = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment aLaIzquierda = Qt::AlignLeft | Qt::AlignTop;
    const CellStyle cabecera{{"Arial Narrow", 11, true}, alCentro, clSkyBlue, true};
    const CellStyle limite{{}, alCentro, clWindow, true};
    const CellStyle rotulo{{}, alCentro, cl3DLight, true};
    const CellStyle rotuloIzquierdo{{}, aLaIzquierda, cl3DLight, true};
    const CellStyle centro{{}, alCentro, {}, true};
    const CellStyle medio{{}, Qt::AlignCenter, {}, true};
    const CellStyle izquierda{{}, aLaIzquierda, {}, true};
    return {"MasterData1",
            65.01,
            {
                {{16, 8, 79, 5}, "Créditos Máximo", cabecera},
                {{95, 8, 129, 5}, "Total De Creditos", cabecera},
                {{224, 8, 93, 5}, "Disponibilidad Del Credito", cabecera},

                {{16, 13, 79, 5}, R"([PauvrMaxi."CRE_MAXI"])", limite, coMoney | coGrows},
                {{95, 13, 129, 5}, R"([PauvrMaxi."TOP_MAXI"])", limite, coMoney | coGrows},
                {{224, 13, 93, 5}, "[lDbValTota]", limite, coMoney | coGrows},

                {{16, 18, 38, 5}, "Registro", rotulo},
                {{54, 18, 47, 5}, "Identificación ", rotulo},
                {{101, 18, 47, 5}, "Contrato", rotulo},
                {{148, 18, 111, 5}, "Nombre del Empleado", rotulo},
                {{259, 18, 58, 5}, "Código Interno", rotulo},

                {{16, 23, 38, 5}, R"([frxDBDtsNmTulqa."RMT_TULQ"])", centro, coGrows},
                {{54, 23, 47, 5}, R"([frxDBDtsNmTulqa."COD_EMPL"])", izquierda, coGrows},
                {{101, 23, 47, 5}, R"([frxDBDtsNmTulqa."NRO_CONT"])", izquierda, coGrows},
                {{148, 23, 111, 5}, R"([frxDBDtsNmTulqa."DtfNmbEmpleado"])", izquierda, coGrows},
                {{259, 23, 58, 5}, R"([frxDBDtsNmTulqa."DtfCodInte"])", izquierda, coGrows},

                {{16, 28, 38, 5}, "Valor del Credito", rotulo},
                {{54, 28, 47, 5}, "Monto Calculo Credito", rotulo},
                {{101, 28, 82, 5}, "Estado de Solicitud ", rotulo},
                {{183, 28, 67, 5}, "Fecha de Inicio", rotulo},
                {{250, 28, 67, 5}, "Fecha Final ", rotulo},

                {{16, 33, 38, 5}, R"([frxDBDtsNmTulqa."TOP_MONT"])", izquierda, coMoney | coGrows},
                {{54, 33, 47, 5}, R"([frxDBDtsNmTulqa."MON_CRED"])", izquierda, coMoney | coGrows},
                {{101, 33, 82, 5}, "[gStTipEstad]", centro, coGrows},
                {{183, 33, 67, 5}, R"([frxDBDtsNmTulqa."FEC_INIC"])", medio, coGrows},
                {{250, 33, 67, 5}, R"([frxDBDtsNmTulqa."FEC_LIQU"])", medio, coGrows},

                {{16, 38, 48, 5}, "Fecha de Solicitud", rotulo},
                {{64, 38, 53, 5}, "Tasa de Interes", rotulo},
                {{117, 38, 66, 5}, "Años Pendientes", rotulo},
                {{183, 38, 134, 5}, "Entidad Financiera ", rotulo, coGrows},

                {{16, 43, 48, 5}, R"([frxDBDtsNmTulqa."FEC_SOLI"])", centro},
                {{64, 43, 53, 5}, R"([frxDBDtsNmTulqa."TAS_INTE"])", centro},
                {{117, 43, 66, 5}, R"([frxDBDtsNmTulqa."ANI_PEND"])", centro},
                {{183, 43, 134, 5}, R"([frxDBDtsNmTulqa."ENT_FINA"] - [frxDBDtsNmTulqa."DtfNmbEntidad"])", izquierda},

                {{16, 48, 301, 5}, "Observaciones", rotuloIzquierdo},
                {{16, 53, 301, 5}, R"([frxDBDtsNmTulqa."OBS_ERVA"])", izquierda},
            }};
}

Band Pie()
{
    const ReportFont letra{"Arial", 8};
    return {"PageFooter1",
            4.94,
            {
                {{25, 0, 40, 4}, "Velmor: [gStNomProg]", {letra, Qt::AlignRight | Qt::AlignTop}},
                {{103, 0, 50, 4}, "Usuario: [gStCodUsua]", {letra}},
            }};
}

} // namespace

ReportTemplate TDtmReporte::Plantilla()
{
    return {.Page = PageOf(QPageSize::Legal, QPageLayout::Landscape, 10),
            .PageHeader = Encabezado(),
            .MasterData = Solicitud(),
            .MasterDataSet = "frxDBDtsNmTulqa",
            .PageFooter = Pie()};
}
