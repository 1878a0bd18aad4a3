// A report: its template, the datasets and variables that fill it, and what its preview offers.
#pragma once

#include "Exports.h"

#include <QMap>
#include <QVariant>

class TDataSet;

/// A dataset under the name by which a template knows it. The report leaves it open.
struct TfrxDBDataset {
    QString UserName;
    TDataSet& DataSet;
};

enum PreviewButton {
    pbPrint = 0x001,
    pbLoad = 0x002,
    pbSave = 0x004,
    pbExport = 0x008,
    pbZoom = 0x010,
    pbFind = 0x020,
    pbOutline = 0x040,
    pbPageSetup = 0x080,
    pbTools = 0x100, ///< a report designer's; the preview has no button for it
    pbEdit = 0x200,  ///< likewise
    pbNavigator = 0x400,
    pbExportQuick = 0x800,
};
using PreviewButtons = QFlags<PreviewButton>;
Q_DECLARE_OPERATORS_FOR_FLAGS(PreviewButtons)

class TfrxReport
{
public:
    QString Title;
    ReportTemplate Template;
    std::vector<const TfrxDBDataset*> DataSets;
    /// The declared variables, with the values that `OnGetValue` starts from.
    QMap<QString, QVariant> Variables;
    /// Asked for each name in brackets that is neither a field nor the page number, the date or the time.
    std::function<void(const QString& name, QVariant& value)> OnGetValue;

    struct {
        PreviewButtons Buttons;
        double Zoom = 1;
    } PreviewOptions;
    struct {
        /// The system's default printer when there is none of this name.
        QString Printer;
    } PrintOptions;
    const TfrxPDFExport* PDFExport = nullptr;
    const TfrxRTFExport* RTFExport = nullptr;

    /// Walks the master dataset and leaves it on the record it was on. Raises `Cancelled` when the user stops it.
    PreparedReport Prepare() const;
    /// Prepares the report afresh and shows it in the preview until the user closes that.
    void ShowReport() const;

private:
    TDataSet& DataSetNamed(const QString& userName) const;
    QVariant ValueOf(const QString& name) const;
};
