#include "Exports.h"

#include "Painting.h"
#include "Progress.h"
#include "Rtf.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace {

QList<int> PagesIn(const PreparedReport& report, const QPageRanges& ranges)
{
    QList<int> pages;
    for (int page = 0; page < report.PageCount(); ++page) {
        if (ranges.isEmpty() || ranges.contains(page + 1))
            pages.append(page);
    }
    return pages;
}

// QPdfWriter has no setter for either.
QByteArray XmpMetadata(const QString& author, const QString& subject)
{
    return QString(R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/">
<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>
<dc:description><rdf:Alt><rdf:li xml:lang="x-default">%2</rdf:li></rdf:Alt></dc:description>
</rdf:Description></rdf:RDF></x:xmpmeta>
<?xpacket end="w"?>
)")
        .arg(author.toHtmlEscaped(), subject.toHtmlEscaped())
        .toUtf8();
}

} // namespace

void TfrxPDFExport::Export(const PreparedReport& report, const QString& path) const
{
    QPageLayout paper = report.Paper;
    paper.setMode(QPageLayout::FullPageMode);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(paper);
    writer.setDocumentXmpMetadata(XmpMetadata(Author, Subject));
    Progress progress("Exportando a PDF...", report.PageCount());
    PaintPages(report, PagesIn(report, {}), writer, progress);
    WriteWholeFile(path, pdf.data());
}

void TfrxRTFExport::Export(const PreparedReport& report, const QString& path) const
{
    Progress progress("Exportando a RTF...", report.PageCount());
    WriteWholeFile(path, ToRtf(report, Creator, progress));
}

void Print(const PreparedReport& report, QPrinter& printer)
{
    QList<int> pages = PagesIn(report, printer.pageRanges());
    if (pages.isEmpty())
        throw Exception("El informe no tiene las páginas pedidas.");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);

    printer.setFullPage(true);
    Progress progress("Imprimiendo...", static_cast<int>(pages.size()));
    PaintPages(report, pages, printer, progress);
}
