// A prepared report as a PDF or an RTF file. An export takes the place of its file only when it is complete. Both
// raise on failure, and raise `Cancelled` when the user stops them.
#pragma once

#include "PreparedReport.h"

/// Real text in embedded fonts, with every permission granted.
struct TfrxPDFExport {
    QString Author;
    QString Subject;
    bool OverwritePrompt = true;

    void Export(const PreparedReport& report, const QString& path) const;
};

/// Each page is an editable table, header and footer included, and pictures are PNG.
struct TfrxRTFExport {
    QString Creator;
    bool OverwritePrompt = true;

    void Export(const PreparedReport& report, const QString& path) const;
};
