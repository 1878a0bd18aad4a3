// The frame of the suite's maintenance programs: a list page and a detail page over one dataset, with navigator, query
// by example, notes, company selector, audit and status panels and menu. It signs the user on and opens the dataset.
#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QToolButton;
class TVelmorDBgrid;
class TVNavegador;
class TVNotas;
class TVRDBQbe;

namespace Ui {
class MasterForm;
}

class TfrmFormaMaestro : public QWidget
{
    const std::unique_ptr<Ui::MasterForm> m_ui;

public:
    TfrmFormaMaestro();
    ~TfrmFormaMaestro() override;

    /// Leads to the database that the start-up parameters name.
    SDCOMConnection DCOMCnction;
    TDataSource dtsFrm;

    TVelmorDBgrid* const DBGFrm;
    QScrollArea* const ScBFrm;
    TVNavegador* const VNvgdrFrm;
    TVRDBQbe* const DBQbe1;
    TVNotas* const NotasVelmor;
    QToolButton* const spbReporte;
    QToolButton* const spbPreview;
    QAction* const Imprimir1;
    QAction* const Imprimir3;
    /// Holds the program's display name.
    QLabel* const LblPrograma;

    /// Needs `dtsFrm` and `DBQbe1` on the main dataset. Sets `gStCodiUsua` and `Application.Tag`, and raises for a user
    /// or a company that does not exist.
    virtual void FormCreate();

    void CambiarTamano(int width, int height) { resize(width, height); }
    void CambiarAltura(int height) { resize(width(), height); }
    /// Hides the form without a question. A host that wants the user asked about unsaved changes calls close() first.
    void Close();

protected:
    /// Turns to the chosen company. When its records cannot be read, raises and stays on the earlier one and its
    /// records.
    virtual void cmbEmpresaChange();
    /// Where the focus goes when the user turns to the detail page in order to type.
    QWidget* FirstDetailControl = nullptr;

    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpCommands();
    void SignOn();
    void ChooseFirstCompany();
    void BindAuditPanel(const SClientDataSet& data);
    void WorkOn(int company);
    void ShowDetail();
    void OnStateChanged();
    void ShowPosition();
};
