#include "PreparedReport.h"

#include <QBuffer>

QTransform PreparedReport::ContentToPaper(const QPageLayout& paper) const
{
    const QRectF room = paper.paintRect(QPageLayout::Millimeter);
    const double scale = std::min({1.0, room.width() / ContentSize.width(), room.height() / ContentSize.height()});
    return QTransform::fromTranslate(room.left(), room.top()).scale(scale, scale);
}

QByteArray ToPng(const QImage& picture)
{
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

QFont Typesetting::FontOf(const ReportFont& font)
{
    // Liberation has Arial's metrics, and stands in where that is not installed.
    QFont result(QStringList{font.Family, QString(font.Family).replace("Arial", "Liberation Sans")});
    result.setPixelSize(font.Points * 10);
    result.setBold(font.Bold);
    result.setHintingPreference(QFont::PreferNoHinting);
    // A ligature or a kerned pair would keep a word from being found in the PDF.
    result.setStyleStrategy(QFont::PreferNoShaping);
    result.setKerning(false);
    return result;
}

QRectF Typesetting::FitInto(QSizeF picture, const QRectF& frame)
{
    QRectF fitted({}, picture.scaled(frame.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(frame.center());
    return fitted;
}
