/*
 * Shows prepared pages in a window and runs the commands offered on them. The constructor builds
 * the form, shows the pages, then wires commands, tools, zoom and navigation. The commands work on
 * the pages held in m_pages: page set-up and loading change them and call ShowPages to refresh the
 * view, the page box and the list, while printing, saving and exporting take them as they then
 * stand. The view holds the current page and zoom, and the other controls follow it.
 */
#include "Preview.h"
#include "ui_Preview.h"

#include "PrintDialogs.h"
#include "Printing.h"
#include "Progress.h"
#include "ReportFile.h"
#include "platform/controls/Icons.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Guard.h"

#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>

namespace {

constexpr double ZoomStep = 1.25;
constexpr auto SavedReport = "Informe guardado";
constexpr auto SavedReportExtension = "informe";

} // namespace

// `report` is kept by reference and must outlive the window, while the pages are its own.
// ShowPages runs before SetUpNavigation, so this first filling of the controls turns no pages.
Preview::Preview(const TfrxReport& report, PreparedReport pages, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Preview>())
    , m_report(report)
    , m_pages(std::move(pages))
    , m_folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    m_ui->setupUi(this);
    setWindowTitle("Vista previa - " + report.Title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(size().boundedTo(screen()->availableSize() * 0.95));

    ShowPages();
    SetUpCommands();
    PlaceTools();
    SetUpZoom();
    SetUpNavigation();
    m_ui->Paginas->setFocus();
}

// Defined here because unique_ptr needs the complete Ui::Preview to delete it, and the header only
// declares that class.
Preview::~Preview() = default;

void Preview::SetUpCommands()
{
    struct Command {
        PreviewButton Button;
        QAction* Action;
        Icon Glyph;
        std::function<void()> Run;
    };
    const Ui::Preview& ui = *m_ui;
    PageView* view = ui.Paginas;
    // The exporter pointers are followed only when a command runs. A report that offers pbExport
    // must have set both, and one that offers pbExportQuick needs PDFExport.
    const auto toPdf = [this] { ExportWith(*m_report.PDFExport, "Documento PDF", "pdf"); };
    const auto toRtf = [this] { ExportWith(*m_report.RTFExport, "Documento RTF", "rtf"); };
    const Command commands[] = {
        {pbPrint, ui.Imprimir, Icon::Print, [this] { PrintPages(); }},
        {pbLoad, ui.Abrir, Icon::Open, [this] { Load(); }},
        {pbSave, ui.Guardar, Icon::Save, [this] { Save(); }},
        {pbExport, ui.ExportarPdf, Icon::Document, toPdf},
        {pbExport, ui.ExportarRtf, Icon::Document, toRtf},
        {pbExportQuick, ui.PdfRapido, Icon::Document, toPdf},
        {pbPageSetup, ui.ConfigurarPagina, Icon::PageSetup, [this] { SetUpPage(); }},
        {pbOutline, ui.Esquema, Icon::Outline, [&ui] { ui.LstPaginas->setVisible(ui.Esquema->isChecked()); }},
        {pbZoom, ui.Alejar, Icon::ZoomOut, [this, view] { ZoomTo(view->Zoom() / ZoomStep); }},
        {pbZoom, ui.Acercar, Icon::ZoomIn, [this, view] { ZoomTo(view->Zoom() * ZoomStep); }},
        {pbNavigator, ui.Primera, Icon::First, [view] { view->GoToPage(0); }},
        {pbNavigator, ui.Anterior, Icon::Prior, [view] { view->GoToPage(view->CurrentPage() - 1); }},
        {pbNavigator, ui.Siguiente, Icon::Next, [view] { view->GoToPage(view->CurrentPage() + 1); }},
        {pbNavigator, ui.Ultima, Icon::Last, [this, view] { view->GoToPage(m_pages.PageCount() - 1); }},
        {pbFind, ui.Buscar, Icon::Search, [this] { Find(); }},
    };

    const PreviewButtons offered = m_report.PreviewOptions.Buttons;
    for (const Command& command : commands) {
        QAction& action = *command.Action;
        Decorate(action, command.Glyph);
        action.setVisible(offered.testFlag(command.Button));
        // The handler copies Run because the table is gone once this method returns.
        // UnlessCancelled ends a cancelled print or export quietly, and lets other exceptions
        // through.
        Bind(&action, &QAction::triggered, this, [run = command.Run] { UnlessCancelled(run); });
    }
}

// Designer cannot put widgets among a tool bar's actions.
void Preview::PlaceTools()
{
    const Ui::Preview& ui = *m_ui;
    const PreviewButtons offered = m_report.PreviewOptions.Buttons;
    auto* formats = new QMenu(this);
    formats->addActions({ui.ExportarPdf, ui.ExportarRtf});
    ui.BtnExportar->setMenu(formats);
    ui.BtnExportar->setIcon(IconOf(Icon::Export));
    // Inside a tool bar a widget is shown or hidden through the action that insertWidget returns,
    // not through the widget itself. Each widget goes in front of the action named first.
    ui.Herramientas->insertWidget(ui.PdfRapido, ui.BtnExportar)->setVisible(offered.testFlag(pbExport));
    ui.Herramientas->insertWidget(ui.Acercar, ui.CmbZoom)->setVisible(offered.testFlag(pbZoom));
    ui.Herramientas->insertWidget(ui.Siguiente, ui.SpnPagina)->setVisible(offered.testFlag(pbNavigator));
    ui.Herramientas->insertWidget(ui.Buscar, ui.EdtBuscar)->setVisible(offered.testFlag(pbFind));
    qobject_cast<QToolButton*>(ui.Herramientas->widgetForAction(ui.PdfRapido))
        ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    Bind(ui.EdtBuscar, &QLineEdit::returnPressed, this, &Preview::Find);
    connect(ui.BtnCerrar, &QPushButton::clicked, this, &QDialog::reject);
}

void Preview::SetUpZoom()
{
    QComboBox* zoom = m_ui->CmbZoom;
    for (const int percent : {25, 50, 75, 100, 150, 200})
        zoom->addItem(QString("%1 %").arg(percent), percent / 100.0);
    // These two carry no data, which is how the handler tells them from the percentages. With six
    // percentages before them they are items 6 and 7, so ZoomToFit gets false for the width and
    // true for the whole page.
    zoom->addItems({"Ancho de página", "Página completa"});
    // `activated` fires for the user's choices alone, so the index that ZoomTo sets does not come
    // back here.
    connect(zoom, &QComboBox::activated, this, [this, zoom](int index) {
        const QVariant fixed = zoom->itemData(index);
        ZoomTo(fixed.isValid() ? fixed.toDouble() : m_ui->Paginas->ZoomToFit(index == zoom->count() - 1));
    });
    ZoomTo(m_report.PreviewOptions.Zoom);
}

void Preview::SetUpNavigation()
{
    PageView* view = m_ui->Paginas;
    const auto turnTo = [view](int page) {
        // Clearing the list reports row -1, which is no page. Ignoring the page already shown ends
        // the round in which the view updates the box and the list, and their signals return here.
        if (page >= 0 && page != view->CurrentPage())
            view->GoToPage(page);
    };
    m_ui->LstPaginas->hide();
    connect(view, &PageView::CurrentPageChanged, this, &Preview::ShowCurrentPage);
    connect(m_ui->LstPaginas, &QListWidget::currentRowChanged, this, turnTo);
    connect(m_ui->SpnPagina, &QSpinBox::valueChanged, this, [turnTo](int number) { turnTo(number - 1); });
}

// Also called after the paper or the pages change, and then returns to the first page. The range
// and the rows must be in place before ShowCurrentPage, which selects among them.
void Preview::ShowPages()
{
    m_ui->Paginas->ShowReport(m_pages);
    m_ui->SpnPagina->setRange(1, m_pages.PageCount());
    m_ui->SpnPagina->setSuffix(QString(" de %1").arg(m_pages.PageCount()));
    m_ui->LstPaginas->clear();
    for (int number = 1; number <= m_pages.PageCount(); ++number)
        m_ui->LstPaginas->addItem(QString("Página %1").arg(number));
    ShowCurrentPage(0);
}

void Preview::ShowCurrentPage(int page)
{
    m_ui->SpnPagina->setValue(page + 1);
    m_ui->LstPaginas->setCurrentRow(page);
}

void Preview::ZoomTo(double zoom)
{
    m_ui->Paginas->SetZoom(zoom);
    // The text shows the zoom that the view reports after the change. At 1.5 it is "150 %", which
    // is found in the list and selected; at 1.25 it is "125 %", findText gives -1, and the combo
    // box shows the placeholder instead.
    m_ui->CmbZoom->setPlaceholderText(QString("%1 %").arg(qRound(m_ui->Paginas->Zoom() * 100)));
    m_ui->CmbZoom->setCurrentIndex(m_ui->CmbZoom->findText(m_ui->CmbZoom->placeholderText()));
    // Going from 125 % to 156 % leaves the index at -1, so setting it changes nothing and the
    // repaint is requested here.
    m_ui->CmbZoom->update();
}

// With an empty box this just moves the focus there, ready for typing.
void Preview::Find()
{
    const QString text = m_ui->EdtBuscar->text();
    m_ui->EdtBuscar->setFocus(Qt::ShortcutFocusReason);
    if (!text.isEmpty() && !m_ui->Paginas->FindNext(text))
        ShowMessage(QString("No se encontró '%1' en el informe.").arg(text));
}

void Preview::PrintPages()
{
    const QPrinterInfo named = QPrinterInfo::printerInfo(m_report.PrintOptions.Printer);
    // An empty or unknown printer name gives a null info, and the default printer is used.
    QPrinter printer(named.isNull() ? QPrinterInfo::defaultPrinter() : named);
    printer.setDocName(m_report.Title);
    if (AskHowToPrint(printer, m_pages.PageCount(), this))
        Print(m_pages, printer);
}

void Preview::SetUpPage()
{
    const std::optional<QPageLayout> paper = AskForPaper(m_pages.Paper, this);
    if (!paper)
        return;
    // ContentToPaper divides this room by the content's size, so it must be positive: margins of
    // 110 on both sides of a 210 mm sheet would leave -10. The check precedes the assignment, so a
    // refused paper leaves the old one in use.
    if (!paper->paintRect().isValid()) {
        ShowError("Los márgenes no dejan espacio para el informe.");
        return;
    }
    m_pages.Paper = *paper;
    ShowPages();
}

void Preview::Load()
{
    const QString path = AskForFile(QFileDialog::AcceptOpen, SavedReport, SavedReportExtension);
    if (path.isEmpty())
        return;
    // The assignment comes last, so an exception while reading keeps the pages on show. Title,
    // buttons and exporters still come from m_report after a load.
    m_pages = Deserialize(ReadWholeFile(path));
    ShowPages();
}

void Preview::Save()
{
    const QString path = AskForFile(QFileDialog::AcceptSave, SavedReport, SavedReportExtension);
    if (!path.isEmpty())
        WriteWholeFile(path, Serialize(m_pages));
}

// Serves any filter that has OverwritePrompt and Export(pages, path), so the two formats need no
// common base.
template <class Filter>
void Preview::ExportWith(const Filter& filter, const QString& description, const QString& extension)
{
    const QString path = AskForFile(QFileDialog::AcceptSave, description, extension, filter.OverwritePrompt);
    if (!path.isEmpty())
        filter.Export(m_pages, path);
}

QString Preview::AskForFile(QFileDialog::AcceptMode mode, const QString& description, const QString& extension,
                            bool confirmOverwrite)
{
    QFileDialog dialog(this, description, m_folder, QString("%1 (*.%2)").arg(description, extension));
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(extension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (mode == QFileDialog::AcceptSave)
        dialog.selectFile(m_report.Title + '.' + extension);
    else
        dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Remembered only after acceptance, and shared by opening, saving and exporting, so the next
    // dialog starts where the last accepted one ended.
    m_folder = dialog.directory().path();
    return dialog.selectedFiles().value(0);
}
