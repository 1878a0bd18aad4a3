#include "PrintDialogs.h"

#include "platform/runtime/Dialogs.h"

#include <QChildEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

namespace {

void MendCustomSize(QPageSetupDialog& dialog, const QPageLayout& paper)
{
    auto* sizes = dialog.findChild<QComboBox*>("pageSizeCombo");
    auto* width = dialog.findChild<QDoubleSpinBox*>("pageWidth");
    auto* height = dialog.findChild<QDoubleSpinBox*>("pageHeight");
    if (!sizes || !width || !height)
        return;
    // The 3 of a 340 that is being typed would cut the margins down to 3.
    width->setKeyboardTracking(false);
    height->setKeyboardTracking(false);
    // The dialog replaces a size that is not in its list with the first that is.
    if (paper.pageSize().id() == QPageSize::Custom) {
        sizes->setCurrentIndex(QPageSize::Custom);
        width->setValue(paper.fullRect().width());
        height->setValue(paper.fullRect().height());
    }
}

class PrintDialog : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;

    // Qt 6.4 checks the list of pages before it has read it, and so refuses every one.
    void accept() override
    {
        const auto* listed = findChild<QRadioButton*>("pagesRadioButton");
        const auto* list = findChild<QLineEdit*>("pagesLineEdit");
        if (listed && list && listed->isChecked()) {
            printer()->setPageRanges(QPageRanges::fromString(list->text()));
            if (printer()->pageRanges().isEmpty()) {
                ShowError("Escriba las páginas con números, comas y guiones, como en 1,3,5-7.");
                return;
            }
        }
        QPrintDialog::accept();
    }

protected:
    // A queue's "Propiedades" always start from the queue's default paper, not the job's: they are shown without it.
    void childEvent(QChildEvent* event) override
    {
        QPrintDialog::childEvent(event);
        const auto* page = event->polished() ? event->child()->findChild<QWidget*>("pageSetup") : nullptr;
        if (!page)
            return;
        for (QWidget* part : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            part->setVisible(part->objectName() == "pagesPerSheetButtonGroup");
    }
};

} // namespace

std::optional<QPageLayout> AskForPaper(const QPageLayout& current, QWidget* parent)
{
    // A file takes any paper. A queue would put its own in place of the one given and the one chosen.
    QPrinter file;
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setPageLayout(current);
    QPageSetupDialog dialog(&file, parent);
    MendCustomSize(dialog, current);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QPageLayout chosen = file.pageLayout();
    chosen.setUnits(QPageLayout::Millimeter);
    return chosen;
}

bool AskHowToPrint(QPrinter& printer, int pageCount, QWidget* parent)
{
    PrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}
