/*
 * Shows the pages in one column inside a scroll area. The vertical scroll value is in pixels at
 * the current zoom, and page n starts at n times `Pitch()`. Sizes derive from `PixelsPerMm`, so a
 * change of report, zoom or window has to go through `UpdateScrollBars`. The report is not copied
 * and must outlive its display; before `ShowReport`, the view can be painted and resized, but not
 * navigated, zoomed or searched.
 */
#include "PageView.h"

#include "Painting.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int Gap = 12;

} // namespace

PageView::PageView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(30);
    horizontalScrollBar()->setSingleStep(30);
}

void PageView::ShowReport(const PreparedReport& report)
{
    m_report = &report;
    // The old match is an index into the previous pages and may not exist in these.
    m_matchPage = -1;
    UpdateScrollBars();
    GoToPage(0);
}

void PageView::SetZoom(double zoom)
{
    // The position is kept in pages, since pixels change with the zoom. With pages 988 high the
    // pitch is 1000, and 1500 means 1.5 pages; at double zoom the pitch is 1988 and the value
    // 2982. The range is updated first, because `setValue` clamps to it.
    const double position = verticalScrollBar()->value() / static_cast<double>(Pitch());
    m_zoom = std::clamp(zoom, 0.1, 5.0);
    UpdateScrollBars();
    verticalScrollBar()->setValue(qRound(position * Pitch()));
}

double PageView::ZoomToFit(bool wholePage) const
{
    // Dividing by the current zoom gives the page's size in pixels at zoom 1, so the ratios below
    // are zoom factors.
    const QSizeF page = m_report->Paper.fullRect().size() * PixelsPerMm() / m_zoom;
    const QSizeF room = maximumViewportSize() - QSize(2 * Gap + 1, 2 * Gap + 1);
    const double toWidth = room.width() / page.width();
    return wholePage ? std::min(toWidth, room.height() / page.height()) : toWidth;
}

int PageView::CurrentPage() const
{
    // The page counts that lies under the middle of the window, or half a pitch below its top when
    // pages are small. Hence `GoToPage(n)` makes n the current page even if several fit.
    const int reading = verticalScrollBar()->value() + std::min(viewport()->height(), Pitch()) / 2;
    return std::min(reading / Pitch(), m_report->PageCount() - 1);
}

void PageView::GoToPage(int page)
{
    verticalScrollBar()->setValue(std::clamp(page, 0, m_report->PageCount() - 1) * Pitch());
}

bool PageView::FindNext(const QString& text)
{
    // Without a match the search begins at the top of the current page, otherwise just behind the
    // match. With three pages and a match on page 1, the order is 1, 2, 0, 1.
    const int first = m_matchPage < 0 ? CurrentPage() : m_matchPage;
    const int after = m_matchPage < 0 ? -1 : m_matchItem;
    m_matchPage = -1;
    viewport()->update();
    // The first page comes up twice: from the last match on, and then up to it.
    for (int step = 0; step <= m_report->PageCount(); ++step) {
        const int page = (first + step) % m_report->PageCount();
        const Page& items = m_report->Pages[page];
        for (int item = step == 0 ? after + 1 : 0; item < std::ssize(items); ++item) {
            // Lines are joined by a blank, so a phrase is found across a line break.
            if (items[item].Lines.join(' ').contains(text, Qt::CaseInsensitive)) {
                m_matchPage = page;
                m_matchItem = item;
                RevealMatch();
                return true;
            }
        }
    }
    return false;
}

void PageView::RevealMatch()
{
    if (CurrentPage() != m_matchPage)
        GoToPage(m_matchPage);
    // Computed after the page change, because the transform depends on the scroll position. A
    // match that is already in view does not move the window.
    const QRect match = ContentToViewport(m_matchPage).mapRect(m_report->Pages[m_matchPage][m_matchItem].Area).toRect();
    if (match.top() < 0 || match.bottom() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + match.top() - viewport()->height() / 2);
    if (match.left() < 0 || match.right() > viewport()->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + match.left() - Gap);
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    if (!m_report)
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const PagePainter pagePainter(*m_report);
    const int top = verticalScrollBar()->value();
    const int last = std::min((top + viewport()->height()) / Pitch(), m_report->PageCount() - 1);
    for (int page = top / Pitch(); page <= last; ++page) {
        // `PageRect` is in viewport pixels, while the previous round left the painter in
        // millimetres.
        painter.resetTransform();
        painter.fillRect(PageRect(page), Qt::white);
        painter.setTransform(ContentToViewport(page));
        pagePainter.Paint(painter, m_report->Pages[page]);
        if (page == m_matchPage)
            painter.fillRect(m_report->Pages[page][m_matchItem].Area, QColor(255, 200, 0, 110));
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    if (m_report)
        UpdateScrollBars();
}

void PageView::scrollContentsBy(int, int)
{
    // The whole viewport is repainted. The signal goes out at each scroll step, even when the page
    // stays the same.
    viewport()->update();
    Q_EMIT CurrentPageChanged(CurrentPage());
}

double PageView::PixelsPerMm() const
{
    return m_zoom * logicalDpiX() / 25.4;
}

QSize PageView::PageSize() const
{
    return (m_report->Paper.fullRect().size() * PixelsPerMm()).toSize();
}

int PageView::Pitch() const
{
    // Built from the rounded page height, so page positions are whole pixels and do not drift. At
    // 96 dpi and zoom 1, a sheet of 297 mm is 1123 high and the pitch 1135.
    return PageSize().height() + Gap;
}

QRect PageView::PageRect(int page) const
{
    // A page narrower than the window is centred; a wider one starts at the gap and scrolls.
    const int left = std::max(Gap, (viewport()->width() - PageSize().width()) / 2) - horizontalScrollBar()->value();
    return {QPoint(left, Gap + page * Pitch() - verticalScrollBar()->value()), PageSize()};
}

QTransform PageView::ContentToViewport(int page) const
{
    const QPoint corner = PageRect(page).topLeft();
    // Qt applies the left factor first: content to paper in millimetres, then scaling to pixels,
    // then the shift to the page's corner.
    return m_report->ContentToPaper(m_report->Paper) *
           QTransform::fromTranslate(corner.x(), corner.y()).scale(PixelsPerMm(), PixelsPerMm());
}

void PageView::UpdateScrollBars()
{
    // Far enough for the last page to reach the top, also when several pages fit the window.
    const QSize room = viewport()->size();
    // With three pages, a pitch of 1000 and a window of 600, the range ends at 2412, where the gap
    // below the last page shows. With a window of 2500 it ends at 2000.
    const int lastTop = (m_report->PageCount() - 1) * Pitch();
    verticalScrollBar()->setRange(0, lastTop + std::max(0, Pitch() + Gap - room.height()));
    verticalScrollBar()->setPageStep(std::min(room.height(), Pitch()));
    horizontalScrollBar()->setRange(0, std::max(0, PageSize().width() + 2 * Gap - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    viewport()->update();
}
