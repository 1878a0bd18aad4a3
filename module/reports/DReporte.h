// The report data module: the printable list of requests, with what feeds it and what exports it.
#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"

class TDtmReporte : public QObject
{
public:
    TDtmReporte();

    TfrxReport frxRptNmTulqa;

    /// The company of the page header.
    SClientDataSet QrGnEmpre;
    TSmallintField QrGnEmpreCOD_EMPR{QrGnEmpre, "COD_EMPR", {}, foRequired};
    TStringField QrGnEmpreNOM_EMPR{QrGnEmpre, "NOM_EMPR", 80, {}, foFixedChar | foRequired};
    TBlobField QrGnEmpreBMP_REPO{QrGnEmpre, "BMP_REPO"};
    TFloatField QrGnEmpreNIT_EMPR{QrGnEmpre, "NIT_EMPR", {}, foRequired};

    const TfrxDBDataset frxDBDtsGnEmpre{"QryGnEmpre", QrGnEmpre};
    const TfrxPDFExport frxPDFExport1{
        .Author = "FastReport", .Subject = "FastReport PDF export", .OverwritePrompt = false};
    const TfrxRTFExport frxRTFExport1{.Creator = "FastReport", .OverwritePrompt = false};
    const TfrxDBDataset frxDBDtsNmTulqa;
    const TfrxDBDataset PauvrMaxi;

    /// Leaves `Value` alone for a name that it does not know.
    void frxRptNmTulqaGetValue(const QString& VarName, QVariant& Value) const;

private:
    static ReportTemplate Plantilla();
};

extern TDtmReporte* DtmReporte;
