/*
 * Paints finished report cells into a PDF at a path, page by page. Each item draws its fill,
 * frame, picture and text in that order, so that a later layer lies over an earlier one.
 */
#include "BarePdf.h"

#include <QPainter>
#include <QPdfWriter>

void PaintBarePdf(const PreparedReport& cells, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageLayout(cells.Paper);
    // Dots per inch over 25.4 gives dots per millimetre, so item areas count as millimetres: at
    // 1200 dpi, 10 mm become about 472 dots.
    const QTransform toDots = QTransform::fromScale(writer.resolution() / 25.4, writer.resolution() / 25.4);
    // Built once and in the order of Styles, so that item.Style indexes both lists.
    std::vector<QFont> fonts;
    for (const CellStyle& style : cells.Styles)
        fonts.emplace_back(style.Font.Family, style.Font.Points, style.Font.Bold ? QFont::Bold : QFont::Normal);

    QPainter painter(&writer);
    for (const Page& page : cells.Pages) {
        // The writer begins with a page already open, so only the later pages ask for a new one.
        if (&page != &cells.Pages.front())
            writer.newPage();
        for (const PageItem& item : page) {
            const CellStyle& style = cells.Styles[item.Style];
            const QRectF area = toDots.mapRect(item.Area);
            if (style.Fill.isValid())
                painter.fillRect(area, style.Fill);
            if (style.Framed)
                painter.drawRect(area);
            if (item.Picture >= 0)
                painter.drawImage(area, cells.Pictures[item.Picture]);
            painter.setFont(fonts[item.Style]);
            painter.drawText(area, static_cast<int>(style.Alignment.toInt()), item.Lines.join('\n'));
        }
    }
}
