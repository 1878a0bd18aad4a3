/*
 * Turns a prepared report into bytes and back. Writing builds one JSON object and puts a heading
 * with its digest in front; reading recomputes that heading from the body and compares the two
 * before it parses anything. Values are stored by position in arrays, so a writer and its matching
 * reader must agree on the order. Each number read passes a range check, and styles and pictures
 * are read before pages, because items refer to them by index.
 */
#include "ReportFile.h"

#include "platform/runtime/Exception.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr double LargestMm = 5000;

// The digest always has 64 hex digits, so this heading is 82 bytes long for any body. Deserialize
// relies on that to find where the body starts.
QByteArray Heading(const QByteArray& body)
{
    return "VELMOR-INFORME 1\n" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n';
}

template <class Range, class Convert>
QJsonArray ArrayOf(const Range& values, Convert convert)
{
    QJsonArray array;
    for (const auto& value : values)
        array.append(convert(value));
    return array;
}

QJsonValue PaperToJson(const QPageLayout& paper)
{
    const QSizeF size = paper.pageSize().size(QPageSize::Millimeter);
    const QMarginsF margins = paper.margins();
    // The size is the one before orientation is applied: a landscape A4 is stored as 210 by 297
    // with orientation 1, and the reader turns it. Margins go out in the layout's own unit but are
    // read back as millimetres, so the layout must use millimetres.
    return QJsonArray{size.width(),  size.height(),   paper.orientation(), margins.left(),
                      margins.top(), margins.right(), margins.bottom()};
}

QJsonValue StyleToJson(const CellStyle& style)
{
    // Adding 0.0 makes the flags a double, which QJsonValue accepts whether the platform's flag
    // integer is signed or unsigned.
    return QJsonArray{style.Font.Family,
                      style.Font.Points,
                      style.Font.Bold,
                      style.Alignment.toInt() + 0.0,
                      style.Fill.isValid() ? style.Fill.name() : QString(),
                      style.Framed};
}

QJsonValue PictureToJson(const QImage& picture)
{
    return QString::fromLatin1(ToPng(picture).toBase64());
}

QJsonValue ItemToJson(const PageItem& item)
{
    const QRectF& area = item.Area;
    return QJsonArray{area.x(),
                      area.y(),
                      area.width(),
                      area.height(),
                      item.Style,
                      item.Picture,
                      QJsonArray::fromStringList(item.Lines)};
}

void Require(bool sound)
{
    if (!sound)
        throw Exception("El archivo no es un informe guardado o está dañado.");
}

double Number(const QJsonValue& value, double lowest, double highest)
{
    // A missing entry is undefined rather than a double, so an array that is too short is refused
    // here as well.
    Require(value.isDouble() && value.toDouble() >= lowest && value.toDouble() <= highest);
    return value.toDouble();
}

int Integer(const QJsonValue& value, qsizetype lowest, qsizetype highest)
{
    return static_cast<int>(Number(value, static_cast<double>(lowest), static_cast<double>(highest)));
}

double Length(const QJsonValue& value, double least = 0)
{
    return Number(value, least, LargestMm);
}

QPageLayout PaperFromJson(const QJsonValue& json)
{
    const QPageLayout paper(QPageSize({Length(json[0], 10), Length(json[1], 10)}, QPageSize::Millimeter),
                            static_cast<QPageLayout::Orientation>(Integer(json[2], 0, 1)),
                            {Length(json[3]), Length(json[4]), Length(json[5]), Length(json[6])},
                            QPageLayout::Millimeter);
    // Margins that are each acceptable can still use up the page: 60 and 50 mm on a width of 100
    // mm leave no area to paint.
    Require(paper.isValid() && paper.paintRect().isValid());
    return paper;
}

CellStyle StyleFromJson(const QJsonValue& json)
{
    return {{json[0].toString(), Integer(json[1], 1, 200), json[2].toBool()},
            Qt::Alignment::fromInt(Integer(json[3], 0, 0xff)),
            QColor::fromString(json[4].toString()),
            json[5].toBool()};
}

QImage PictureFromJson(const QJsonValue& json)
{
    const QImage picture = QImage::fromData(QByteArray::fromBase64(json.toString().toLatin1()), "PNG");
    Require(!picture.isNull());
    return picture;
}

PageItem ItemFromJson(const QJsonValue& json, const PreparedReport& report)
{
    // Styles and pictures must already be loaded, since their counts are the limits: with three
    // styles, 0 to 2 is accepted. A picture index of -1 means that the item has none.
    return {{Length(json[0]), Length(json[1]), Length(json[2]), Length(json[3])},
            json[6].toVariant().toStringList(),
            Integer(json[4], 0, std::ssize(report.Styles) - 1),
            Integer(json[5], -1, report.Pictures.size() - 1)};
}

} // namespace

QByteArray Serialize(const PreparedReport& report)
{
    const QJsonObject root{
        {"paper", PaperToJson(report.Paper)},
        {"content", QJsonArray{report.ContentSize.width(), report.ContentSize.height()}},
        {"styles", ArrayOf(report.Styles, StyleToJson)},
        {"pictures", ArrayOf(report.Pictures, PictureToJson)},
        {"pages", ArrayOf(report.Pages, [](const Page& page) { return ArrayOf(page, ItemToJson); })},
    };
    const QByteArray body = QJsonDocument(root).toJson(QJsonDocument::Compact);
    return Heading(body) + body;
}

PreparedReport Deserialize(const QByteArray& bytes)
{
    const QByteArray body = bytes.mid(Heading({}).size());
    // Bytes shorter than a heading give an empty body and fail this comparison.
    Require(bytes.startsWith(Heading(body)));
    // A body that does not parse gives a null document, whose paper entry then fails the range
    // check.
    const QJsonDocument root = QJsonDocument::fromJson(body);

    PreparedReport report;
    report.Paper = PaperFromJson(root["paper"]);
    report.ContentSize = {Length(root["content"][0], 1), Length(root["content"][1], 1)};
    for (const QJsonValue style : root["styles"].toArray())
        report.Styles.push_back(StyleFromJson(style));
    for (const QJsonValue picture : root["pictures"].toArray())
        report.Pictures.append(PictureFromJson(picture));
    for (const QJsonValue items : root["pages"].toArray()) {
        Page& page = report.Pages.emplace_back();
        for (const QJsonValue item : items.toArray())
            page.push_back(ItemFromJson(item, report));
    }
    Require(!report.Pages.empty());
    return report;
}
