/*
 * Lays out a report page by page. The constructor opens the first page, each `AddBlock` puts the
 * master band, filled with the current values, below the previous one, and `Finish` moves the
 * result out, after which the object must not be used. `Compose` works in millimetres from the top
 * of a band, and `Place` then shifts the items to their position on the last page. Styles and
 * pictures are stored once in the report, and items refer to them by index.
 */
#include "Layout.h"

#include "platform/data/FieldDef.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

#include <QTextLayout>

#include <map>

using namespace Typesetting;

namespace {

QStringList Wrap(const QString& paragraph, const ReportFont& font, double width)
{
    QTextOption option;
    // Breaks between words where it can, and inside a word that is wider than the line by itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(paragraph, FontOf(font));
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QStringList BreakLines(const QString& text, const ReportFont& font, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    // Empty lines are dropped: "a\n\nb" gives two lines, and an empty text gives none. A paragraph
    // that fits is taken as it is, without the trimming that `Wrap` does.
    for (const QString& paragraph : WithLineFeeds(text).replace('\t', ' ').split('\n', Qt::SkipEmptyParts))
        lines += metrics.horizontalAdvance(paragraph) <= width ? QStringList{paragraph} : Wrap(paragraph, font, width);
    return lines;
}

/// The last line takes as much of the rest as it can, and shows that there is more.
void CutToFit(QStringList& lines, qsizetype room, const QFontMetricsF& metrics, double width)
{
    if (lines.size() <= room)
        return;
    // `room` must be at least 1. With five lines and room for three, the third to fifth are joined
    // and cut to one width; if together they fit in it, nothing is lost.
    const QString rest = lines.sliced(room - 1).join(' ');
    lines.resize(room);
    lines.last() = metrics.elidedText(rest, Qt::ElideRight, width);
}

} // namespace

ReportLayout::ReportLayout(const ReportTemplate& design, Resolver resolve)
    : m_design(design)
    , m_resolve(std::move(resolve))
{
    // Paper and content size come before `StartPage`, which derives the footer's position from
    // them. The design is held by reference and must outlive this object.
    m_report.Paper = design.Page;
    m_report.ContentSize = design.Page.paintRect(QPageLayout::Millimeter).size();
    StartPage();
}

void ReportLayout::AddBlock()
{
    Block block = Compose(m_design.MasterData);
    // The height is known only after composing, since rows may grow. On a content height of 277
    // with a footer of 10, a block of 20 at 250 would end at 270, beyond 267, and opens a page. A
    // block too tall for any page is still placed on an empty one, instead of leaving blank pages
    // before it.
    if (m_pageHasBlocks && m_top + block.Height > m_report.ContentSize.height() - m_design.PageFooter.Height)
        StartPage();
    const double top = std::exchange(m_top, m_top + block.Height);
    Place(std::move(block), top);
    m_pageHasBlocks = true;
}

PreparedReport ReportLayout::Finish()
{
    return std::move(m_report);
}

void ReportLayout::StartPage()
{
    // The page is added first, because `PAGE#` is the number of pages so far and `Place` writes to
    // the last one.
    m_report.Pages.emplace_back();
    m_pageHasBlocks = false;
    Block header = Compose(m_design.PageHeader);
    m_top = header.Height;
    Place(std::move(header), 0);
    Place(Compose(m_design.PageFooter), m_report.ContentSize.height() - m_design.PageFooter.Height);
}

void ReportLayout::Place(Block block, double top)
{
    Page& page = m_report.Pages.back();
    for (PageItem& item : block.Items) {
        item.Area.translate(0, top);
        page.push_back(std::move(item));
    }
}

// A row is the cells of one top edge. It grows as a whole, so that the frames of a table stay closed.
ReportLayout::Block ReportLayout::Compose(const Band& band)
{
    Block block{{}, band.Height};
    std::map<double, double> growthOfRow;
    for (const Cell& cell : band.Cells) {
        block.Items.push_back(Fill(cell));
        // The tolerance keeps rounding differences from counting as growth. The tallest cell
        // decides for its row.
        if (const double growth = block.Items.back().Area.height() - cell.Area.height(); growth > 0.001)
            growthOfRow[cell.Area.top()] = std::max(growthOfRow[cell.Area.top()], growth);
    }

    // Rows are matched by their declared tops, not the shifted ones, so growths add up. With rows
    // of 5 at 0 and 5, a growth of 4 in the first makes it 9 high, moves the second to 9 and the
    // band's height from 10 to 14.
    for (const auto& [top, growth] : growthOfRow) {
        block.Height += growth;
        for (size_t index = 0; index < band.Cells.size(); ++index) {
            const QRectF& declared = band.Cells[index].Area;
            if (declared.top() == top)
                block.Items[index].Area.setHeight(declared.height() + growth);
            else if (declared.top() > top)
                block.Items[index].Area.translate(0, growth);
        }
    }
    return block;
}

PageItem ReportLayout::Fill(const Cell& cell)
{
    PageItem item{cell.Area, {}, StyleIndex(cell.Style)};
    if (cell.Options.testFlag(coPicture)) {
        // The text of a picture cell is a single name in brackets, stripped here: "[Logo]" asks
        // for "Logo".
        item.Picture = PictureIndex(ValueOf(cell.Text.sliced(1).chopped(1)).toByteArray());
        return item;
    }

    // `StyleIndex` has already run above, so the metrics of this style exist.
    const QFontMetricsF& metrics = m_metrics[item.Style];
    const double width = (cell.Area.width() - 2 * Padding.width()) * UnitsPerMm;
    const double lineHeight = metrics.height() / UnitsPerMm;
    item.Lines = BreakLines(Expand(cell), cell.Style.Font, metrics, width);
    // A growing cell never falls below its declared height. Any other keeps the whole lines that
    // fit, two for 10 mm and lines of 4 mm, but at least one, as `CutToFit` needs.
    if (cell.Options.testFlag(coGrows))
        item.Area.setHeight(std::max(cell.Area.height(), item.Lines.size() * lineHeight + 2 * Padding.height()));
    else
        CutToFit(item.Lines, std::max(1, static_cast<int>(cell.Area.height() / lineHeight)), metrics, width);
    return item;
}

// One pass over the template's own text: brackets inside a value are never looked at.
QString ReportLayout::Expand(const Cell& cell) const
{
    QString text;
    QStringView rest = cell.Text;
    for (qsizetype open = rest.indexOf('['); open >= 0; open = rest.indexOf('[')) {
        const qsizetype close = rest.indexOf(']', open);
        // A bracket that is never closed stays in the text as it stands.
        if (close < 0)
            break;
        const QVariant value = ValueOf(rest.first(close).sliced(open + 1).toString());
        // Null values and texts are left out of the money format, so they do not turn into an
        // amount.
        const bool money = cell.Options.testFlag(coMoney) && !value.isNull() && !ValueIn<QString>(value);
        text += rest.first(open);
        text += money ? FormatMoney(value.toDouble()) : ValueToStr(value);
        rest = rest.sliced(close + 1);
    }
    text += rest;
    if (cell.OnPrint)
        cell.OnPrint(text);
    return text;
}

QVariant ReportLayout::ValueOf(const QString& name) const
{
    return name == u"PAGE#" ? m_report.PageCount() : m_resolve(name);
}

int ReportLayout::StyleIndex(const CellStyle& style)
{
    // `m_metrics` grows together with `Styles`, so one index serves both. Equal styles share an
    // entry.
    const auto index = std::ranges::find(m_report.Styles, style) - m_report.Styles.begin();
    if (index == std::ssize(m_report.Styles)) {
        m_report.Styles.push_back(style);
        m_metrics.emplace_back(FontOf(style.Font));
    }
    return static_cast<int>(index);
}

int ReportLayout::PictureIndex(const QByteArray& bytes)
{
    if (const auto known = m_pictures.constFind(bytes); known != m_pictures.cend())
        return *known;
    const QImage picture = QImage::fromData(bytes);
    if (!picture.isNull())
        m_report.Pictures.append(picture);
    // Bytes that are no readable image are remembered as -1, so they are decoded only once too.
    return *m_pictures.insert(bytes, picture.isNull() ? -1 : static_cast<int>(m_report.Pictures.size() - 1));
}
