// The one routine that draws a prepared page, for the screen, the printer and the PDF.
#pragma once

#include "PreparedReport.h"

#include <QFontMetricsF>

class Progress;
class QPagedPaintDevice;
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

/// Paints `pages`, counted from 0, on a device whose origin is the paper's corner. Raises when the device fails.
void PaintPages(const PreparedReport& report, const QList<int>& pages, QPagedPaintDevice& device, Progress& progress);
