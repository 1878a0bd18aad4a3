// The window in which the user reads a prepared report, and from which it is printed, saved or exported.
#pragma once

#include "Report.h"

#include <QDialog>
#include <QFileDialog>

#include <memory>

namespace Ui {
class Preview;
}

class Preview : public QDialog
{
public:
    Preview(const TfrxReport& report, PreparedReport pages, QWidget* parent);
    ~Preview() override;

private:
    void SetUpCommands();
    void PlaceTools();
    void SetUpZoom();
    void SetUpNavigation();
    void ShowPages();
    void ShowCurrentPage(int page);
    void ZoomTo(double zoom);
    void Find();

    void PrintPages();
    void SetUpPage();
    void Load();
    void Save();
    template <class Filter>
    void ExportWith(const Filter& filter, const QString& description, const QString& extension);
    /// Empty when the user cancels.
    QString AskForFile(QFileDialog::AcceptMode mode, const QString& description, const QString& extension,
                       bool confirmOverwrite = true);

    const std::unique_ptr<Ui::Preview> m_ui;
    const TfrxReport& m_report;
    PreparedReport m_pages;
    QString m_folder;
};
