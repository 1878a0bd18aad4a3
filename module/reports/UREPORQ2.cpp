#include "UREPORQ2.h"

#include "platform/runtime/Exception.h"

namespace {

Cell Linea(const QString& nombre, double arriba)
{
    return {.Area = {0, arriba, 198.44, 0.79}, .Text = {}, .Options = coRule, .Name = nombre, .PenWidth = 3};
}

} // namespace

TRptReporteMaestro::TRptReporteMaestro()
    : QCKReporte{.Page = PageOf(QPageSize::Letter, QPageLayout::Portrait, 10),
                 .Font = {"Arial", 10},
                 .FirstPageHeader = true,
                 .LastPageFooter = true,
                 .PrintIfEmpty = false,
                 .Variables = {{"PAGENUMBER", 0}, {"COLUMNNUMBER", 0}, {"REPORTTITLE", ""}},
                 .BeforePrint = std::bind_front(&TRptReporteMaestro::QCKReporteBeforePrint, this),
                 .PreviewSettings = {.Geometry = {0, 0, 500, 500}, .ZoomToFit = true, .SaveType = "stQRP"}}
    , QryEmpresa({.Name = "QryEmpresa",
                  .ProviderName = "DtsPEmpresa",
                  .SQL = " SELECT NOM_EMPR, NIT_EMPR, BMP_REPO  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR "})
    , QryTemp({.Name = "QryTemp", .ProviderName = "DtsPTemporal"})
{
    setWindowTitle("RptReporteMaestro");
    DeclararEncabezados();
    DeclararCuerpo();
}

void TRptReporteMaestro::DeclararEncabezados()
{
    const auto times = [](int puntos) { return ReportFont{"Times New Roman", puntos, true}; };
    const ReportFont sello{"Arial", 7};
    PageHeaderBand1 = {"PageHeaderBand1",
                       24.61,
                       {
                           {{0.53, 0.26, 19.58, 22.75}, R"([QryEmpresa."BMP_REPO"])", {}, coPicture, "QRDBImgBMP_REPO"},
                           Texto("QRDBTxtNOM_EMPR", {21.17, 3.97, 0, 0}, R"([QryEmpresa."NOM_EMPR"])", times(11)),
                           Texto("QRLblNIT", {116.68, 4.76, 0, 0}, "NIT:", times(8)),
                           Texto("QRDBTxtNIT_EMPR", {124.35, 4.76, 0, 0}, R"([QryEmpresa."NIT_EMPR"])", times(8)),
                           Texto("QRSysDatReportTitle", {21.17, 9.26, 0, 0}, "[REPORTTITLE]", times(9)),
                           Texto("QRLblDescripcion", {21.17, 13.76, 0, 0}, "Descripcion Informe    ", times(8)),
                           Texto("QRLblPagina", {174.89, 1.32, 0, 0}, "Página:", sello),
                           Texto("QRSysDatPagina", {183.89, 1.32, 0, 0}, "[PAGE#]", sello),
                           Texto("QRLblFecha", {174.89, 5.29, 0, 0}, "Fecha:", sello),
                           Texto("QRSysDatFecha", {183.89, 5.29, 0, 0}, "[DATE]", sello),
                           Texto("QRLblHora", {174.89, 9.26, 0, 0}, "Hora:", sello),
                           Texto("QRSysDatHora", {183.89, 9.26, 0, 0}, "[TIME]", sello),
                       }};

    const ReportFont columna{"MS Sans Serif", 8};
    ColumnHeaderBand1 = {"ColumnHeaderBand1",
                         13.23,
                         {
                             Linea("QRShpLineaSuperior", 0.26),
                             Texto("QRLblACT_USUA", {136.53, 3.7, 0, 0}, "Usuario", columna),
                             Texto("QRLblACT_HORA", {156.37, 3.7, 0, 0}, "Hora", columna),
                             Texto("QRLblACT_ESTA", {190.24, 3.7, 0, 0}, "Op.", columna),
                             Linea("QRShpLineaInferior", 9.53),
                         }};
}

void TRptReporteMaestro::DeclararCuerpo()
{
    const ReportFont letra = QCKReporte.Font;
    DetailBand1 = {"DetailBand1",
                   6.09,
                   {
                       Texto("QRDBTxtACT_USUA", {136, 0.26, 19.58, 0}, {}, letra),
                       Texto("QRDBTxtACT_HORA", {155.84, 0.26, 34.4, 0}, {}, letra),
                       Texto("QRDBTxtACT_ESTA", {190.24, 0.26, 5.03, 0}, {}, letra),
                   }};

    SmmBndResumen = {"SmmBndResumen",
                     7.14,
                     {
                         Texto("QRLblRegistros", {113.77, 1.32, 0, 0}, "Número de Registros de Detalle:", letra),
                         Texto("QRSysDatRegistros", {166.16, 1.32, 0, 0}, "[DETAILCOUNT]", letra),
                     }};

    const ReportFont pie{"Courier New", 8};
    PageFooterBand1 = {"PageFooterBand1",
                       10.85,
                       {
                           Texto("QRLblVelmor", {3.17, 1.85, 0, 0}, "Velmor:", pie),
                           Texto("QRLblNomProg", {17.46, 1.85, 0, 0}, "Programa ", pie),
                           Texto("QRLblUsuario", {40.48, 1.85, 0, 0}, "Usuario:", pie),
                           Texto("QRLblNomUsua", {56.62, 1.85, 0, 0}, "Nombre Usuario", pie),
                           Texto("QRLblFFecha", {95.25, 1.85, 0, 0}, "Formato Fecha:", pie),
                           Texto("QRLblForFecha", {123.03, 1.85, 0, 0}, "Formato Fecha", pie),
                       }};
}

Cell TRptReporteMaestro::Texto(const QString& nombre, const QRectF& area, const QString& texto, const ReportFont& letra)
{
    return {.Area = area, .Text = texto, .Style = {.Font = letra, .Fill = clWhite}, .Name = nombre};
}

Cell& TRptReporteMaestro::Componente(const QString& nombre)
{
    for (Band* banda : {&PageHeaderBand1, &ColumnHeaderBand1, &DetailBand1, &SmmBndResumen, &PageFooterBand1}) {
        if (const auto celda = std::ranges::find(banda->Cells, nombre, &Cell::Name); celda != banda->Cells.end())
            return *celda;
    }
    throw Exception(QString("El listado no tiene el componente '%1'.").arg(nombre));
}
