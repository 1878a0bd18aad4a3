// Turns bands and their values into pages: breaks lines, lets rows grow, and starts a page where a block does not fit.
#pragma once

#include "PreparedReport.h"

#include <QFontMetricsF>
#include <QHash>

class ReportLayout
{
public:
    /// The value of a name in brackets.
    using Resolver = std::function<QVariant(const QString& name)>;

    ReportLayout(const ReportTemplate& design, Resolver resolve);

    /// One master band, from the values as they are now.
    void AddBlock();
    PreparedReport Finish();

private:
    struct Block {
        Page Items;
        double Height;
    };

    void StartPage();
    void Place(Block block, double top);
    Block Compose(const Band& band);
    PageItem Fill(const Cell& cell);
    QString Expand(const Cell& cell) const;
    QVariant ValueOf(const QString& name) const;
    int StyleIndex(const CellStyle& style);
    int PictureIndex(const QByteArray& bytes);

    const ReportTemplate& m_design;
    const Resolver m_resolve;
    PreparedReport m_report;
    std::vector<QFontMetricsF> m_metrics; ///< one for each style
    QHash<QByteArray, int> m_pictures;
    double m_top = 0;
    bool m_pageHasBlocks = false;
};
