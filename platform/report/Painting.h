// The one routine that draws a prepared page, for the screen, the printer and the PDF.
#pragma once

#include "PreparedReport.h"

#include <QFontMetricsF>

class Progress;
class QPainter;

class PagePainter
{
public:
    explicit PagePainter(const PreparedReport& report);

    /// `painter` must count in millimetres of the content.
    void Paint(QPainter& painter, const Page& page) const;

private:
    void PaintText(QPainter& painter, const PageItem& item, const QRectF& area) const;

    const PreparedReport& m_report;
    std::vector<QFont> m_fonts;
    std::vector<QFontMetricsF> m_metrics;
};

/// All the pages, on the report's paper. `metadata` is XMP, or empty.
QByteArray ToPdf(const PreparedReport& report, const QByteArray& metadata, Progress& progress);
