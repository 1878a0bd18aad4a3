// The vocabulary in which a report is declared: bands of cells. Lengths are millimetres, from the band's top-left
// corner.
#pragma once

#include <QColor>
#include <QPageLayout>
#include <QRectF>

#include <functional>
#include <vector>

struct ReportFont {
    QString Family = "Arial";
    int Points = 10;
    bool Bold = false;

    bool operator==(const ReportFont&) const = default;
};

struct CellStyle {
    ReportFont Font = {};
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    QColor Fill = {}; ///< none when invalid
    bool Framed = false;

    bool operator==(const CellStyle&) const = default;
};

enum CellOption {
    coGrows = 0x1,   ///< to the height of its text, with its row, pushing down the rows below
    coMoney = 0x2,   ///< numbers print in the locale's currency format
    coPicture = 0x4, ///< its text names the field that holds a picture
    coRule = 0x8,    ///< a horizontal line instead of a text
};
using CellOptions = QFlags<CellOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(CellOptions)

struct Cell {
    /// Without a size the cell is as large as its text.
    QRectF Area;
    /// In brackets: a field, as in [Dataset."FIELD"]; PAGE#, DATE or TIME; or a variable.
    QString Text;
    CellStyle Style = {};
    CellOptions Options = {};
    QString Name = {};
    int PenWidth = 1; ///< of a rule
    /// May change the text that is about to be printed.
    std::function<void(QString& text)> OnPrint = {};
};

struct Band {
    QString Name;
    double Height = 0; ///< before its cells grow
    std::vector<Cell> Cells;
};

struct ReportTemplate {
    QPageLayout Page;
    Band PageHeader;
    /// Printed once for each record of the dataset `MasterDataSet`, and never split between pages.
    Band MasterData;
    QString MasterDataSet;
    Band PageFooter;
};

inline QPageLayout PageOf(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, double margin)
{
    return {QPageSize(size), orientation, {margin, margin, margin, margin}, QPageLayout::Millimeter};
}

inline constexpr QColor clWhite{0xff, 0xff, 0xff};
inline constexpr QColor clWindow = clWhite;
inline constexpr QColor clSkyBlue{0xa6, 0xca, 0xf0};
inline constexpr QColor cl3DLight{0xe3, 0xe3, 0xe3};
