// The declaration of a suite listing: five bands of named cells, and the settings of its printer, preview and export
// filters. It is data only; nothing here prints it.
#pragma once

#include "Template.h"

#include <QMap>
#include <QVariant>

class TDataSet;

enum TextEncoding { DefaultEncoding, AnsiEncoding };

struct TQuickRep {
    QPageLayout Page;
    ReportFont Font;
    int Columns = 1;
    int Zoom = 100;
    bool FirstPageHeader = false;
    bool LastPageFooter = false;
    bool PrintIfEmpty = true;
    QString ReportTitle = {};
    QMap<QString, QVariant> Variables = {};
    TDataSet* DataSet = nullptr;
    /// May keep the listing from being printed.
    std::function<void(bool& print)> BeforePrint = {};

    struct {
        int Copies = 1;
        bool Duplex = false;
        int FirstPage = 0; ///< 0 for no limit
        int LastPage = 0;
    } PrinterSettings = {};
    struct {
        QRect Geometry;
        bool ZoomToFit = false;
        QString SaveType = {};
    } PreviewSettings = {};
};

struct TPrinterSetupDialog {
};

struct TQRTextFilter {
    TextEncoding Encoding;
};

struct TQRHTMLFilter {
    bool MultiPage;
    bool PageLinks;
    bool FirstLastLinks;
    bool Concat;
    int FinalPage;
    int ConcatCount;
    ReportFont LinkFont;
    TextEncoding Encoding;
};

struct TQRCSVFilter {
    QChar Separator;
    TextEncoding Encoding;
};
