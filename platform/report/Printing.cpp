#include "Printing.h"

#include "Painting.h"
#include "PrintQueue.h"
#include "Progress.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"

#include <QPrintEngine>
#include <QPrinterInfo>

namespace {

/// What the print dialog leaves for CUPS alone: the driver's options, pages per sheet, banners and the like.
JobOptions DialogOptions(const QPrinter& printer)
{
    // Qt has no public name for this property, a list of names and values in turn.
    const auto cupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);
    const QStringList list = printer.printEngine()->property(cupsOptions).toStringList();
    JobOptions options;
    for (qsizetype index = 0; index + 1 < list.size(); index += 2)
        options.insert(list[index], list[index + 1]);
    return options;
}

std::vector<Page> ChosenPages(const PreparedReport& report, const QPrinter& printer)
{
    const QPageRanges ranges = printer.pageRanges();
    // The dialog counts odd and even from the first page of the ranges.
    const QString pageSet = DialogOptions(printer).value("page-set");
    const int first = std::max(1, ranges.firstPage());

    std::vector<Page> pages;
    for (int number = first; number <= report.PageCount(); ++number) {
        const bool otherSet = pageSet == ((number - first) % 2 == 0 ? "even" : "odd");
        if (!otherSet && (ranges.isEmpty() || ranges.contains(number)))
            pages.push_back(report.Pages[number - 1]);
    }
    if (pages.empty())
        throw Exception("El informe no tiene las páginas pedidas.");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

QPageLayout SheetFor(const QPageLayout& paper, QPrinter& printer)
{
    // A printer that is given a size answers with the queue's name for it, and with what it cannot print of it.
    const QPrinterInfo queue(printer);
    printer.setPageSize(paper.pageSize());
    if (queue.defaultPageSize().isValid() && !queue.supportedPageSizes().contains(printer.pageLayout().pageSize()))
        printer.setPageSize(queue.defaultPageSize());
    QPageLayout upright = printer.pageLayout();
    upright.setUnits(QPageLayout::Millimeter);

    QMarginsF unprintable = upright.minimumMargins();
    if (paper.orientation() == QPageLayout::Landscape) {
        // Some drivers turn the page to the left and some to the right.
        const double ends = std::max(unprintable.top(), unprintable.bottom());
        const double sides = std::max(unprintable.left(), unprintable.right());
        unprintable = {ends, sides, ends, sides};
    }
    const QPageLayout sheet(upright.pageSize(), paper.orientation(), paper.margins() | unprintable,
                            QPageLayout::Millimeter);
    if (!sheet.paintRect().isValid())
        throw Exception("Los márgenes no dejan espacio para el informe en el papel de la impresora.");
    return sheet;
}

void RemoveColour(PreparedReport& report)
{
    for (CellStyle& style : report.Styles) {
        if (const int grey = qGray(style.Fill.rgb()); style.Fill.isValid())
            style.Fill.setRgb(grey, grey, grey);
    }
    for (QImage& picture : report.Pictures) {
        const QImage opacity = picture.convertToFormat(QImage::Format_Alpha8);
        picture.convertTo(QImage::Format_Grayscale8);
        picture.setAlphaChannel(opacity);
    }
}

JobOptions OptionsFor(const QPageLayout& sheet, const QPrinter& printer)
{
    JobOptions options = DialogOptions(printer);
    // The document has just the chosen pages, among which the queue would choose again.
    options.remove("page-ranges");
    options.remove("page-set");
    options["media"] = sheet.pageSize().key();
    if (sheet.orientation() == QPageLayout::Landscape)
        options["landscape"] = "true";
    options["copies"] = QString::number(printer.copyCount());
    if (printer.copyCount() > 1)
        options["Collate"] = printer.collateCopies() ? "true" : "false";
    options["sides"] = printer.duplex() == QPrinter::DuplexNone        ? "one-sided"
                       : printer.duplex() == QPrinter::DuplexShortSide ? "two-sided-short-edge"
                                                                       : "two-sided-long-edge";
    return options;
}

QByteArray Render(const PreparedReport& job)
{
    // Its dialog is gone before the job is handed over, when there is nothing left to cancel.
    Progress progress("Imprimiendo...", job.PageCount());
    return ToPdf(job, {}, progress);
}

} // namespace

void Print(const PreparedReport& report, QPrinter& printer)
{
    PreparedReport job{.Paper = SheetFor(report.Paper, printer),
                       .ContentSize = report.ContentSize,
                       .Styles = report.Styles,
                       .Pictures = report.Pictures,
                       .Pages = ChosenPages(report, printer)};
    if (printer.colorMode() == QPrinter::GrayScale)
        RemoveColour(job);

    const QByteArray pdf = Render(job);
    if (printer.outputFileName().isEmpty())
        SubmitJob(printer.printerName(), printer.docName(), OptionsFor(job.Paper, printer), pdf);
    else
        WriteWholeFile(printer.outputFileName(), pdf);
}
