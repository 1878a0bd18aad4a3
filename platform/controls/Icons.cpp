/*
 * Turns short texts of coordinates into icons. IconOf looks up the drawing and hands it to a
 * StrokeEngine, which parses the strokes once into a painter path. Each painting then scales that
 * path from its 16 units to the space given and chooses the pen's colour from the icon mode and
 * the current palette, so no bitmap is stored here. Decorate puts such an icon on an action, whose
 * text and shortcut must be set by then.
 */
#include "Icons.h"

#include <QAction>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <map>

namespace {

/// On a square of 16 units. Strokes are separated by "|": a run of points, or "o" with a centre and a radius and, for
/// an arc, its start and sweep in degrees.
struct Drawing {
    const char* Strokes;
    // Left invalid, it makes the engine use the palette's button text colour.
    QColor Colour = {};
};

// The map is built at the first call and kept, so the reference stays valid. An icon without an
// entry makes at() throw, so a new Icon value needs a drawing here.
const Drawing& DrawingOf(Icon icon)
{
    static const QColor green(0x1e, 0x84, 0x49);
    static const QColor red(0xc0, 0x39, 0x2b);
    static const std::map<Icon, Drawing> drawings = {
        {Icon::First, {"4 3 4 13|12 3 7 8 12 13"}},
        {Icon::Prior, {"10.5 3 5.5 8 10.5 13"}},
        {Icon::Next, {"5.5 3 10.5 8 5.5 13"}},
        {Icon::Last, {"12 3 12 13|4 3 9 8 4 13"}},
        {Icon::Insert, {"8 2.5 8 13.5|2.5 8 13.5 8"}},
        {Icon::Delete, {"2.5 4 13.5 4|6 4 6 2 10 2 10 4|4 4 4.7 14 11.3 14 12 4|6.7 7 6.7 11|9.3 7 9.3 11"}},
        {Icon::Edit, {"2.5 13.5 3.2 10.2 11 2.4 13.6 5 5.8 12.8 2.5 13.5|9.3 4.1 11.9 6.7"}},
        {Icon::Accept, {"2.5 8.5 6.3 12.3 13.5 4", green}},
        {Icon::Cancel, {"3.5 3.5 12.5 12.5|12.5 3.5 3.5 12.5", red}},
        {Icon::Refresh, {"o 8 8 5.3 35 300|13 1.8 12.7 5.3 9.3 5"}},
        {Icon::Query, {"2 3 14 3 9.5 8.5 9.5 12.3 6.5 14 6.5 8.5 2 3"}},
        {Icon::Search, {"o 6.7 6.7 4.4|10 10 14 14"}},
        {Icon::Notes, {"2 2.5 14 2.5 14 11 7.5 11 4.5 14 4.5 11 2 11 2 2.5|5 5.5 11 5.5|5 8 9 8"}},
        {Icon::Print,
         {"4.5 6 4.5 2 11.5 2 11.5 6|4.5 12 2 12 2 6 14 6 14 12 11.5 12|4.5 9.5 11.5 9.5 11.5 14 4.5 14 4.5 9.5"}},
        {Icon::Preview, {"7 14.5 2.5 14.5 2.5 1.5 12 1.5 12 5.5|o 10 10 2.7|12 12 14.5 14.5|5 4.5 9.5 4.5"}},
        {Icon::Calendar,
         {"2 3.5 14 3.5 14 14 2 14 2 3.5|2 7 14 7|5 1.8 5 4.5|11 1.8 11 4.5|5 10.5 6 10.5|10 10.5 11 10.5"}},
        {Icon::Document,
         {"3 1.5 9.5 1.5 13 5 13 14.5 3 14.5 3 1.5|9.5 1.5 9.5 5 13 5|5.5 8.5 10.5 8.5|5.5 11.3 10.5 11.3"}},
        {Icon::Open, {"1.5 13 1.5 3 6 3 7.5 4.7 12.5 4.7 12.5 7|1.5 13 4 7 14.7 7 12.3 13 1.5 13"}},
        {Icon::Save,
         {"2.5 2.5 11 2.5 13.5 5 13.5 13.5 2.5 13.5 2.5 2.5|5 2.5 5 5.7 10 5.7 10 2.5|5 13.5 5 9 11 9 11 13.5"}},
        {Icon::Export, {"2.5 9.5 2.5 13.5 13.5 13.5 13.5 9.5|8 10 8 2|4.8 5 8 2 11.2 5"}},
        {Icon::Outline, {"2 2.5 14 2.5 14 13.5 2 13.5 2 2.5|6.5 2.5 6.5 13.5"}},
        {Icon::PageSetup, {"2.5 1.5 13.5 1.5 13.5 14.5 2.5 14.5 2.5 1.5|5.5 1.5 5.5 14.5|2.5 4.5 13.5 4.5"}},
        {Icon::ZoomIn, {"o 7 7 5|10.7 10.7 14.3 14.3|4.8 7 9.2 7|7 4.8 7 9.2"}},
        {Icon::ZoomOut, {"o 7 7 5|10.7 10.7 14.3 14.3|4.8 7 9.2 7"}},
        {Icon::House, {"1.5 8 8 2 14.5 8|3.5 6.7 3.5 14 12.5 14 12.5 6.7|6.5 14 6.5 9.5 9.5 9.5 9.5 14", green}},
    };
    return drawings.at(icon);
}

// "4 3 4 13" becomes a move to (4, 3) and a line to (4, 13). The numbers of a run must come in
// pairs, as the loop reads index + 1 unchecked.
void AddStroke(QPainterPath& path, const QString& stroke)
{
    QList<double> n;
    for (const QString& word : QString(stroke).remove('o').split(' ', Qt::SkipEmptyParts))
        n.append(word.toDouble());

    if (stroke.startsWith('o')) {
        // "o 8 8 5.3 35 300" gives a square from (2.7, 2.7) with sides of 10.6, and an arc that
        // starts at 35 degrees and runs 300 counter-clockwise. With three numbers the start
        // defaults to 0 and the sweep to 360, a full circle. Without arcMoveTo, arcTo would draw a
        // line from the path's last point to the arc.
        const QRectF circle(n[0] - n[2], n[1] - n[2], 2 * n[2], 2 * n[2]);
        path.arcMoveTo(circle, n.value(3));
        path.arcTo(circle, n.value(3), n.value(4, 360));
        return;
    }
    path.moveTo(n[0], n[1]);
    for (qsizetype index = 2; index < n.size(); index += 2)
        path.lineTo(n[index], n[index + 1]);
}

// Holds its path and colour by value and no pointer to the Drawing, so a plain copy is enough for
// clone.
class StrokeEngine : public QIconEngine
{
public:
    explicit StrokeEngine(const Drawing& drawing)
        : m_colour(drawing.Colour)
    {
        for (const QString& stroke : QString(drawing.Strokes).split('|'))
            AddStroke(m_path, stroke);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The drawing stays square and centred: in a rectangle of 32 by 20 the side is 20, the
        // offset (6, 0) and the scale 1.25, which makes the pen of 1.4 units 1.75 wide. The offset
        // is in the painter's units, so it has to come before the scaling.
        const double side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(QRectF(rect).center() - QPointF(side, side) / 2);
        painter->scale(side / 16, side / 16);
        painter->strokePath(m_path, QPen(Colour(mode), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined contents, and the strokes cover just part of it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {64, 64}}; }
    QIconEngine* clone() const override { return new StrokeEngine(*this); }

private:
    QColor Colour(QIcon::Mode mode) const
    {
        const QPalette palette = QGuiApplication::palette();
        // Tested before the drawing's own colour, so that green and red icons look disabled too.
        if (mode == QIcon::Disabled)
            return palette.color(QPalette::Disabled, QPalette::ButtonText);
        return m_colour.isValid() ? m_colour : palette.color(QPalette::ButtonText).lighter(130);
    }

    QPainterPath m_path;
    QColor m_colour;
};

} // namespace

QIcon IconOf(Icon icon)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new StrokeEngine(DrawingOf(icon)));
}

void Decorate(QAction& action, Icon icon)
{
    // "&Guardar" with Ctrl+S gives "Guardar (Ctrl+S)". Of several shortcuts, shortcut() returns
    // the first.
    const QString name = action.text().remove('&').remove("...");
    action.setIcon(IconOf(icon));
    action.setToolTip(QString("%1 (%2)").arg(name, action.shortcut().toString(QKeySequence::NativeText)));
}
