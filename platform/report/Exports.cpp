/*
 * Exports a prepared report to a file. The whole document is built in memory before
 * `WriteWholeFile` is called, so a cancelled or failed conversion never touches `path`.
 */
#include "Exports.h"

#include "Painting.h"
#include "Progress.h"
#include "Rtf.h"
#include "platform/runtime/Files.h"

namespace {

// QPdfWriter has no setter for either.
QByteArray XmpMetadata(const QString& author, const QString& subject)
{
    // Both texts are escaped, so a `<` or `&` in them cannot break the XML. One `arg` call fills
    // both places in a single pass: an author that contains `%2` stays as written.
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
    Progress progress("Exportando a PDF...", report.PageCount());
    WriteWholeFile(path, ToPdf(report, XmpMetadata(Author, Subject), progress));
}

void TfrxRTFExport::Export(const PreparedReport& report, const QString& path) const
{
    Progress progress("Exportando a RTF...", report.PageCount());
    WriteWholeFile(path, ToRtf(report, Creator, progress));
}
