// A report after its layout: pages of boxes with their text already broken into lines. Preview, printer, PDF and RTF
// all draw these, and they are what a saved report holds.
#pragma once

#include "Template.h"

#include <QFont>
#include <QImage>
#include <QTransform>

struct PageItem {
    QRectF Area; ///< millimetres from the corner of the page's content
    QStringList Lines;
    int Style = 0;
    int Picture = -1;

    bool operator==(const PageItem&) const = default;
};

using Page = std::vector<PageItem>;

struct PreparedReport {
    /// In millimetres. The user may change it afterwards: the content is then scaled to fit.
    QPageLayout Paper;
    QSizeF ContentSize;
    std::vector<CellStyle> Styles;
    QList<QImage> Pictures;
    std::vector<Page> Pages;

    int PageCount() const { return static_cast<int>(Pages.size()); }
    /// From the content's millimetres to those of `paper`.
    QTransform ContentToPaper(const QPageLayout& paper) const;
};

QByteArray ToPng(const QImage& picture);

/// Text is measured and drawn at ten units to the point, so that no device's resolution changes a line.
namespace Typesetting {

inline constexpr double UnitsPerMm = 720 / 25.4;
/// Between a cell's sides and its text, and above and below the text, in millimetres.
inline constexpr QSizeF Padding{0.6, 0.25};

QFont FontOf(const ReportFont& font);
/// The largest rectangle of the picture's shape, centred in `frame`.
QRectF FitInto(QSizeF picture, const QRectF& frame);

} // namespace Typesetting
