/*
 * Draws prepared pages with QPainter, on screen and in PDF alike. `Paint` expects a painter that
 * measures in millimetres from the corner of the content, and scales it to the units in which the
 * layout measured fonts and broke lines. `ToPdf` sets up such a painter on a PDF writer and calls
 * `Paint` for each page.
 */
#include "Painting.h"

#include "Progress.h"
#include "platform/runtime/Exception.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

using namespace Typesetting;

namespace {

constexpr double FrameWidthMm = 0.2;

/// Where something of `size` starts within `room`.
double Aligned(double size, double room, bool atEnd, bool centred)
{
    // For a size of 4 in a room of 10 the results are 6 at the end, 3 centred and 0 otherwise.
    // Something larger than its room starts before it when centred or at the end.
    return atEnd ? room - size : centred ? (room - size) / 2 : 0;
}

QRectF InUnits(const QRectF& area)
{
    return {area.topLeft() * UnitsPerMm, area.size() * UnitsPerMm};
}

} // namespace

PagePainter::PagePainter(const PreparedReport& report)
    : m_report(report)
{
    // Fonts and metrics follow the order of `Styles`, so an item's style index serves all three.
    for (const CellStyle& style : report.Styles) {
        m_fonts.push_back(FontOf(style.Font));
        m_metrics.emplace_back(m_fonts.back());
    }
}

void PagePainter::Paint(QPainter& painter, const Page& page) const
{
    painter.save();
    painter.scale(1 / UnitsPerMm, 1 / UnitsPerMm);
    QList<QRectF> frames;
    for (const PageItem& item : page) {
        const CellStyle& style = m_report.Styles[item.Style];
        if (style.Fill.isValid())
            painter.fillRect(InUnits(item.Area), style.Fill);
        if (style.Framed)
            frames.append(InUnits(item.Area));
    }

    // After all the fills, each of which would cover half of its neighbour's frame.
    painter.setPen(QPen(Qt::black, FrameWidthMm * UnitsPerMm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(frames);

    for (const PageItem& item : page) {
        // A picture that could not be read also has a negative index. It has no lines, so nothing
        // is drawn in its cell.
        if (item.Picture < 0) {
            PaintText(painter, item,
                      InUnits(item.Area.marginsRemoved(
                          {Padding.width(), Padding.height(), Padding.width(), Padding.height()})));
            continue;
        }
        const QImage& picture = m_report.Pictures[item.Picture];
        painter.drawImage(FitInto(picture.size(), InUnits(item.Area)), picture);
    }
    painter.restore();
}

void PagePainter::PaintText(QPainter& painter, const PageItem& item, const QRectF& area) const
{
    const Qt::Alignment alignment = m_report.Styles[item.Style].Alignment;
    const QFontMetricsF& metrics = m_metrics[item.Style];
    // The lines are aligned as one block: two of height 4, centred in 20, start at 6. The ascent
    // is added because `drawText` takes the baseline.
    const double height = static_cast<double>(item.Lines.size()) * metrics.height();
    double baseline = area.top() + metrics.ascent() +
                      Aligned(height, area.height(), alignment & Qt::AlignBottom, alignment & Qt::AlignVCenter);

    painter.setFont(m_fonts[item.Style]);
    for (const QString& line : item.Lines) {
        // Left-aligned lines start at 0 whatever their width, so they are not measured.
        const double width = alignment & Qt::AlignLeft ? 0 : metrics.horizontalAdvance(line);
        const double left = Aligned(width, area.width(), alignment & Qt::AlignRight, alignment & Qt::AlignHCenter);
        painter.drawText(QPointF(area.left() + left, baseline), line);
        baseline += metrics.height();
    }
}

QByteArray ToPdf(const PreparedReport& report, const QByteArray& metadata, Progress& progress)
{
    const auto require = [](bool done) {
        if (!done)
            throw EInOutError("No se pudo generar el documento.");
    };

    // In full page mode the origin is the corner of the sheet. `ContentToPaper` brings in the
    // margins below; otherwise they would count twice.
    QPageLayout wholeSheet = report.Paper;
    wholeSheet.setMode(QPageLayout::FullPageMode);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(wholeSheet);
    writer.setDocumentXmpMetadata(metadata);

    QPainter painter;
    require(painter.begin(&writer));
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.scale(writer.logicalDpiX() / 25.4, writer.logicalDpiY() / 25.4);
    // Combined with the scale above, not replacing it. It stays in force for later pages, since
    // `Paint` restores the painter's state.
    painter.setTransform(report.ContentToPaper(report.Paper), true);

    const PagePainter pagePainter(report);
    for (const Page& page : report.Pages) {
        progress.Step();
        // `begin` has already opened the first page, so three pages need two calls of `newPage`.
        require(&page == &report.Pages.front() || writer.newPage());
        pagePainter.Paint(painter, page);
    }
    // Ending the painter writes the closing part of the PDF, so the buffer is complete only after
    // it.
    require(painter.end());
    return pdf.data();
}
