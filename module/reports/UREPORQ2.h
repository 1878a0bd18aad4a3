// The suite's general listing form: company header, audit columns, record count and footer. Only its descendants are
// created, and no command of the module prints them.
#pragma once

#include "platform/controls/Form.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Listing.h"

class TRptReporteMaestro : public TForm
{
public:
    void FormCreate() {}

    TQuickRep QCKReporte;
    SClientDataSet QryEmpresa;
    SClientDataSet QryTemp;

    // In the order in which they print.
    Band PageHeaderBand1;
    Band ColumnHeaderBand1;
    Band DetailBand1;
    Band SmmBndResumen;
    Band PageFooterBand1;

    TPrinterSetupDialog PrinterSetupDialog1;
    TQRTextFilter QRTextFilter1{DefaultEncoding};
    TQRHTMLFilter QRHTMLFilter1{.MultiPage = false,
                                .PageLinks = false,
                                .FirstLastLinks = false,
                                .Concat = false,
                                .FinalPage = 0,
                                .ConcatCount = 1,
                                .LinkFont = {"Arial", 12},
                                .Encoding = AnsiEncoding};
    TQRCSVFilter QRCSVFilter1{',', DefaultEncoding};

    /// The cell of that name, in whichever band. Raises when there is none.
    Cell& Componente(const QString& nombre);

protected:
    TRptReporteMaestro();

    /// A label or a data text: left-aligned on white, and as large as its text unless `area` has a size.
    static Cell Texto(const QString& nombre, const QRectF& area, const QString& texto, const ReportFont& letra);

private:
    void QCKReporteBeforePrint(bool& /*PrintReport*/) {}

    void DeclararEncabezados();
    void DeclararCuerpo();
};
