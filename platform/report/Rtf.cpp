/*
 * Writes each page as a table in twips. The top and bottom edges of all boxes form a sorted set,
 * and each pair of neighbouring edges bounds one row, whose cells are the boxes that cover it.
 * Cells refer to fonts and colours by style index, so the tables written at the start must keep
 * the order of the styles. Encoded pictures are kept for reuse on later pages. Begin, the pages in
 * order and End must follow one another to give a complete RTF group.
 */
#include "Rtf.h"

#include "Progress.h"

#include <QTextStream>

#include <map>
#include <set>

namespace {

// RTF measures in twips, 1440 to the inch, so a width of 210 mm becomes 11906.
constexpr double TwipsPerMm = 1440 / 25.4;
constexpr double PrintDotsPerMm = 300 / 25.4;
/// Edges closer than this are one edge.
constexpr int Tolerance = 6;

int Twips(double millimetres)
{
    return qRound(millimetres * TwipsPerMm);
}

QString Escaped(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        if (character == u'\\' || character == u'{' || character == u'}')
            escaped += '\\' + QString(character);
        else if (character < u' ' || character > u'~')
            escaped += QString("\\u%1?").arg(static_cast<qint16>(character.unicode()));
        else
            escaped += character;
    }
    return escaped;
}

/// An item in twips.
struct Box {
    // Points into the page being written, so a box must not outlive its WritePage call.
    const PageItem* Item;
    int Left, Top, Right, Bottom;
};

class RtfWriter
{
public:
    RtfWriter(const PreparedReport& report, QByteArray& out)
        : m_report(report)
        , m_scale(report.ContentToPaper(report.Paper).m11())
        , m_out(&out)
    {
    }

    // Each style has the font of its own index, and the colour after it.
    void Begin(const QString& creator)
    {
        m_out << R"({\rtf1\ansi\ansicpg1252\uc1\deff0{\fonttbl)";
        for (size_t index = 0; index < m_report.Styles.size(); ++index)
            m_out << "{\\f" << index << "\\fswiss " << Escaped(m_report.Styles[index].Font.Family) << ";}";
        // The bare semicolon fills entry 0, the automatic colour, which is why cells use the style
        // index plus 1. A style without a fill still gets an entry, or the numbers of later styles
        // would shift.
        m_out << "}\n{\\colortbl;";
        for (const CellStyle& style : m_report.Styles)
            m_out << "\\red" << style.Fill.red() << "\\green" << style.Fill.green() << "\\blue" << style.Fill.blue()
                  << ';';
        m_out << "}\n{\\info{\\author " << Escaped(creator) << "}}\n";

        // Half the bottom margin is left for the paragraphs that must stand around a table.
        const QSizeF paper = m_report.Paper.fullRect().size();
        const QMarginsF margins = m_report.Paper.margins();
        m_out << "\\paperw" << Twips(paper.width()) << "\\paperh" << Twips(paper.height()) << "\\margl"
              << Twips(margins.left()) << "\\margr" << Twips(margins.right()) << "\\margt" << Twips(margins.top())
              << "\\margb" << Twips(margins.bottom() / 2) << (paper.width() > paper.height() ? "\\landscape\n" : "\n");
    }

    void WritePage(const Page& page, bool first)
    {
        // A paragraph one point high separates the tables and carries the page break. The first
        // page omits the break, which would otherwise leave a blank page in front.
        m_out << "\\pard\\plain\\fs2\\sl-20" << (first ? "" : "\\pagebb") << "\\par\n";
        // Starting from 0 turns the space above the topmost box into an empty row, and gives the
        // loop below a valid first edge even when the page has no items.
        std::set<int> edges = {0};
        std::vector<Box> boxes;
        for (const PageItem& item : page) {
            const QRectF& area = item.Area;
            boxes.push_back({&item, Scaled(area.left()), Snap(edges, Scaled(area.top())), Scaled(area.right()),
                             Snap(edges, Scaled(area.bottom()))});
        }
        // WriteRow goes from left to right and needs this order; boxes with the same left edge
        // stay in page order.
        std::ranges::stable_sort(boxes, {}, &Box::Left);
        // Edges 0, 300 and 500 give the rows 0 to 300 and 300 to 500.
        for (auto top = edges.begin(), bottom = std::next(top); bottom != edges.end(); top = bottom++)
            WriteRow(boxes, *top, *bottom);
    }

    void End() { m_out << "\\pard\\plain\\fs2\\sl-20\\par}" << Qt::endl; }

private:
    int Scaled(double millimetres) const { return Twips(millimetres * m_scale); }

    // Returns an edge already within the tolerance, or adds the position as a new one. With 300 in
    // the set, 304 becomes 300 while 307 is added, so rounding does not produce sliver rows.
    static int Snap(std::set<int>& edges, int position)
    {
        const auto near = edges.lower_bound(position - Tolerance);
        return near != edges.end() && *near <= position + Tolerance ? *near : *edges.insert(position).first;
    }

    // A box that spans several rows is a merged cell; the gaps between boxes are empty cells.
    void WriteRow(const std::vector<Box>& boxes, int top, int bottom)
    {
        // RTF wants all cell definitions of a row before the first content, so definitions are
        // streamed at once and contents collected until the end.
        const QString emptyCell = "\\pard\\plain\\intbl\\fs2\\cell\n";
        QString contents;
        int right = 0;
        const auto skipTo = [&](int left) {
            if (left <= right + Tolerance)
                return;
            m_out << "\\cellx" << left;
            contents += emptyCell;
        };

        // The minus sign makes the row height exact; a positive height would let the row grow.
        m_out << "\\trowd\\trgaph" << Scaled(Typesetting::Padding.width()) << "\\trleft0\\trrh-" << bottom - top;
        for (const Box& box : boxes) {
            // Box edges are row edges, so a box either covers the whole row or lies outside it.
            // The last test drops a box that ends no further right than the cells already written,
            // because cell boundaries must increase.
            if (box.Top > top || box.Bottom < bottom || box.Right <= right)
                continue;
            skipTo(box.Left);
            // A box from 0 to 500 cut by an edge at 300 starts a merge in the first row, with its
            // content, and continues it in the second with an empty cell.
            m_out << (box.Top < top ? "\\clvmrg" : box.Bottom > bottom ? "\\clvmgf" : "");
            WriteCellLook(*box.Item);
            m_out << "\\cellx" << box.Right;
            contents += box.Top < top ? emptyCell : Content(*box.Item);
            right = box.Right;
        }
        skipTo(Scaled(m_report.ContentSize.width()));
        m_out << '\n' << contents << "\\row\n";
    }

    void WriteCellLook(const PageItem& item)
    {
        const CellStyle& style = m_report.Styles[item.Style];
        m_out << (item.Picture >= 0 || style.Alignment & Qt::AlignVCenter ? "\\clvertalc" : "\\clvertalt");
        if (style.Framed) {
            for (const char side : {'t', 'l', 'b', 'r'})
                m_out << "\\clbrdr" << side << "\\brdrs\\brdrw10";
        }
        if (style.Fill.isValid())
            m_out << "\\clcbpat" << item.Style + 1;
    }

    QString Content(const PageItem& item)
    {
        if (item.Picture >= 0)
            return "\\pard\\plain\\intbl\\qc\\fs2" + Picture(item) + "\\cell\n";
        const CellStyle& style = m_report.Styles[item.Style];
        QStringList lines;
        std::ranges::transform(item.Lines, std::back_inserter(lines), Escaped);
        // Font sizes are in half points: 10 points at a scale of 0.9 give 18, and the added 0.01
        // keeps a product such as 17.999 from being cut to 17. Passing all the arguments in one
        // call keeps a "%1" inside the report's text from being taken for a placeholder.
        return QString("\\pard\\plain\\intbl\\q%1\\f%2\\fs%3%4 %5\\cell\n")
            .arg(style.Alignment & Qt::AlignHCenter ? "c"
                 : style.Alignment & Qt::AlignRight ? "r"
                                                    : "l",
                 QString::number(item.Style), QString::number(static_cast<int>(2 * style.Font.Points * m_scale + 0.01)),
                 style.Font.Bold ? "\\b" : "", lines.join("\\line "));
    }

    const QString& Picture(const PageItem& item)
    {
        // The frame size belongs to the key because the same picture is resampled differently for
        // another frame.
        QString& picture = m_pictures[{item.Picture, item.Area.width(), item.Area.height()}];
        if (picture.isEmpty())
            picture = Fitted(m_report.Pictures[item.Picture], item.Area.size() - 2 * Typesetting::Padding);
        return picture;
    }

    // Every page carries a copy of its own, so a picture keeps no more dots than a printer can show.
    QString Fitted(QImage picture, QSizeF frame) const
    {
        const QSizeF size = Typesetting::FitInto(picture.size(), {{}, frame}).size();
        // At scale 1, a picture 25.4 mm wide is allowed 300 dots. The minimum of one dot keeps a
        // very thin picture from being scaled to a null image.
        const QSize dots = (size * m_scale * PrintDotsPerMm).toSize().expandedTo({1, 1});
        if (dots.width() < picture.width())
            picture = picture.scaled(dots, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return QString("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n%5}")
            .arg(picture.width())
            .arg(picture.height())
            .arg(Scaled(size.width()))
            .arg(Scaled(size.height()))
            .arg(ToPng(picture).toHex());
    }

    const PreparedReport& m_report;
    const double m_scale;
    QTextStream m_out;
    std::map<std::tuple<int, double, double>, QString> m_pictures; ///< by picture and size of its frame
};

} // namespace

QByteArray ToRtf(const PreparedReport& report, const QString& creator, Progress& progress)
{
    QByteArray rtf;
    RtfWriter writer(report, rtf);
    writer.Begin(creator);
    for (const Page& page : report.Pages) {
        progress.Step();
        // Comparing addresses finds the first page only because the loop takes the pages by
        // reference.
        writer.WritePage(page, &page == &report.Pages.front());
    }
    writer.End();
    return rtf;
}
