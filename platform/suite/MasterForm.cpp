/*
 * Runs the frame around a module's data: sign-on, the choice of company, the list and detail
 * pages, and the commands that follow the dataset's state. The constructor connects the controls
 * to dtsFrm, whose signals then drive OnStateChanged and ShowPosition. FormCreate comes later and
 * needs a SClientDataSet with key fields in dtsFrm; it signs on, picks the company and opens the
 * data, in that order. Application.Tag holds the current company, and WorkOn keeps it in step with
 * the combo box and the query's restriction.
 */
#include "MasterForm.h"
#include "ui_MasterForm.h"

#include "Globals.h"
#include "platform/controls/Form.h"
#include "platform/controls/Icons.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Input.h"
#include "platform/server/LocalServer.h"
#include "platform/windows/Paths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

namespace {

constexpr auto DataBaseName = "DBVelmor";

// Reads the start-up globals at once, so they have to be written before the form is constructed.
std::unique_ptr<IAppServer> ServerOfStartUp()
{
    return std::make_unique<LocalServer>(Login{gStProtocolo, NativePath(gStAliasCnx), gStParSrv, gStParUsu, gStParPas});
}

QString StateText(TDataSetState state)
{
    switch (state) {
    case dsInactive:
        return "Sin datos";
    case dsBrowse:
        return "Consultando";
    case dsEdit:
        return "Modificando";
    case dsInsert:
        return "Insertando";
    }
    Q_UNREACHABLE();
}

} // namespace

TfrmFormaMaestro::TfrmFormaMaestro()
    : m_ui(SetUpUi<Ui::MasterForm>(this))
    , DCOMCnction(DataBaseName, ServerOfStartUp())
    , DBGFrm(m_ui->DBGFrm)
    , ScBFrm(m_ui->ScBFrm)
    , VNvgdrFrm(m_ui->VNvgdrFrm)
    , DBQbe1(m_ui->DBQbe1)
    , NotasVelmor(m_ui->NotasVelmor)
    , spbReporte(m_ui->spbReporte)
    , spbPreview(m_ui->spbPreview)
    , Imprimir1(m_ui->Imprimir1)
    , Imprimir3(m_ui->Imprimir3)
    , LblPrograma(m_ui->LblPrograma)
{
    VNvgdrFrm->BindTo(dtsFrm);
    SetUpCommands();
    connect(&dtsFrm, &TDataSource::StateChanged, this, &TfrmFormaMaestro::OnStateChanged);
    connect(&dtsFrm, &TDataSource::DataChanged, this, &TfrmFormaMaestro::ShowPosition);
    connect(DBGFrm, &QAbstractItemView::activated, this, &TfrmFormaMaestro::ShowDetail);
    Bind(m_ui->cmbEmpresa, &QComboBox::activated, this, [this] {
        // Picking the company already shown also emits activated; without this test it would
        // reload the data for nothing.
        if (m_ui->cmbEmpresa->Code().toInt() != Application.Tag)
            cmbEmpresaChange();
    });
    // The menu bar would give the focus back to a control of the page that was left.
    connect(m_ui->PnlFrmPrncpal, &QTabWidget::currentChanged, this, [this] {
        if (m_ui->MainMenu1->hasFocus())
            setFocus();
    });
    // A window that comes to the front again stays where the user had scrolled it.
    connect(qApp, &QApplication::focusChanged, ScBFrm, [box = ScBFrm](const QWidget* left, QWidget* entered) {
        // The widget left is null when the focus comes from outside the application, and then
        // nothing is scrolled.
        if (left && box->isAncestorOf(entered))
            Reveal(*entered);
    });
    DBGFrm->setFocus();
}

TfrmFormaMaestro::~TfrmFormaMaestro() = default;

void TfrmFormaMaestro::SetUpCommands()
{
    // Each button takes its icon, tip and later changes of enabled state from its action, so other
    // code switches only the action.
    for (const auto& [item, button, icon] :
         {std::tuple<QAction*, QToolButton*, Icon>{Imprimir1, spbReporte, Icon::Print},
          {Imprimir3, spbPreview, Icon::Preview},
          {m_ui->Consultar1, DBQbe1, Icon::Query},
          {m_ui->Notas1, NotasVelmor, Icon::Notes}}) {
        Decorate(*item, icon);
        button->setIcon(item->icon());
        button->setToolTip(item->toolTip());
        connect(item, &QAction::enabledChanged, button, &QWidget::setEnabled);
    }
    connect(m_ui->Consultar1, &QAction::triggered, DBQbe1, &QToolButton::click);
    connect(m_ui->Notas1, &QAction::triggered, NotasVelmor, &QToolButton::click);
    connect(m_ui->Salir1, &QAction::triggered, this, [this] { window()->close(); });
    connect(m_ui->Detalle1, &QAction::triggered, this, &TfrmFormaMaestro::ShowDetail);
    connect(m_ui->Lista1, &QAction::triggered, this, [this] {
        m_ui->PnlFrmPrncpal->setCurrentWidget(m_ui->PnlGrdFrm);
        DBGFrm->setFocus();
    });
    // A shortcut held down would otherwise trigger the close again and again.
    m_ui->Salir1->setAutoRepeat(false);
    m_ui->Registro1->addActions(VNvgdrFrm->actions());
}

void TfrmFormaMaestro::FormCreate()
{
    SignOn();
    ChooseFirstCompany();

    auto& data = static_cast<SClientDataSet&>(*dtsFrm.DataSet());
    BindAuditPanel(data);
    NotasVelmor->DataSet = &data;
    NotasVelmor->Campo = data.KeyFields().last(); // the number that follows the company
    NotasVelmor->CodiUsua = gStCodiUsua;
    m_ui->LblVersion->setText((gStNombProg + ' ' + gStVersionCliente + ' ' + gStFechaCliente).simplified());

    DBQbe1->Inicializar(false);
    // The restriction to the company is set before the data is opened, so that it is in place for
    // the first load.
    WorkOn(Application.Tag);
    data.Open();
}

void TfrmFormaMaestro::SignOn()
{
    SClientDataSet user({"CdsUsuario", "DtsPGnUsuari", [this] { return &DCOMCnction; }, {}, {"P_COD_USUA"}});
    user.Reopen({{"P_COD_USUA", gStParUsu}});
    if (user.IsEmpty())
        throw Exception(QString("El usuario '%1' no existe.").arg(gStParUsu));
    // The code comes from the record found, not from the start-up parameter, so the rest of the
    // suite sees it as it is stored.
    gStCodiUsua = user.FieldByName("COD_USUA").AsString();
    m_ui->LblSesion->setText(gStCodiUsua + " · " + user.FieldByName("NOM_USUA").AsString());
}

void TfrmFormaMaestro::ChooseFirstCompany()
{
    SClientDataSet companies({"CdsEmpresas", "DtsGnEmpre", [this] { return &DCOMCnction; }});
    const TSmallintField code(companies, "COD_EMPR");
    const TStringField name(companies, "NOM_EMPR", 80, {}, foFixedChar);
    companies.Open();
    companies.ForEach([&] {
        if (code.AsInteger() > 0)
            m_ui->cmbEmpresa->AddItem(code.AsString() + " - " + name.AsString(), code.AsString());
    });

    // A start-up text that is no number becomes 0, and as the list takes only codes above 0, the
    // search below refuses it. A leading zero does no harm: '01' is sought as '1'.
    const int company = gStParEmp.toInt();
    if (m_ui->cmbEmpresa->findData(QString::number(company)) < 0)
        throw Exception(QString("La empresa '%1' no existe.").arg(gStParEmp));
    Application.Tag = company;
}

void TfrmFormaMaestro::BindAuditPanel(const SClientDataSet& data)
{
    m_ui->pnlAuditor->setHidden(!data.SAuditFields);
    if (!data.SAuditFields)
        return;
    m_ui->DBEUsuario->BindTo(dtsFrm, data.FieldByName("ACT_USUA"));
    m_ui->DBEHora->BindTo(dtsFrm, data.FieldByName("ACT_HORA"));
    m_ui->DBEOperacion->BindTo(dtsFrm, data.FieldByName("ACT_ESTA"));
}

void TfrmFormaMaestro::WorkOn(int company)
{
    Application.Tag = company;
    m_ui->cmbEmpresa->SelectCode(QString::number(company));
    DBQbe1->Restrict({"COD_EMPR", Comparison::Equal, company});
}

void TfrmFormaMaestro::cmbEmpresaChange()
{
    const int earlier = Application.Tag;
    TDataSet& data = *dtsFrm.DataSet();
    WorkOn(m_ui->cmbEmpresa->Code().toInt());
    try {
        data.Refresh();
    } catch (const std::exception&) {
        // After a failed refresh the form follows the records it still holds: if they belong to
        // company 3, it goes back to 3. Only without records does it fall back on the company
        // chosen before.
        WorkOn(data.IsEmpty() ? earlier : data.FieldByName("COD_EMPR").AsInteger());
        throw;
    }
}

void TfrmFormaMaestro::ShowDetail()
{
    m_ui->PnlFrmPrncpal->setCurrentWidget(m_ui->PnlDetalle);
    if (FirstDetailControl)
        FocusOn(*FirstDetailControl, Qt::TabFocusReason);
}

void TfrmFormaMaestro::OnStateChanged()
{
    const bool editing = dtsFrm.IsEditing();
    // An edit may begin by typing into a detail control, and ShowDetail would then move the focus
    // to the first one. It is therefore called only for an insertion or when the focus is outside
    // the detail box.
    const bool startedElsewhere = dtsFrm.State() == dsInsert || !ScBFrm->isAncestorOf(window()->focusWidget());
    if (editing && startedElsewhere)
        ShowDetail();

    // Another company or query would reload the data while a record has unsaved changes, so both
    // are locked during editing.
    m_ui->cmbEmpresa->setEnabled(!editing);
    m_ui->Consultar1->setEnabled(!editing);
    Imprimir1->setEnabled(dtsFrm.State() == dsBrowse);
    Imprimir3->setEnabled(dtsFrm.State() == dsBrowse);
    m_ui->Notas1->setEnabled(dtsFrm.HasRecord() && dtsFrm.State() != dsInsert);
    m_ui->LblEstado->setText(StateText(dtsFrm.State()));
}

void TfrmFormaMaestro::ShowPosition()
{
    const TDataSet* data = dtsFrm.DataSet();
    // CurrentRow counts from zero: row 4 of 20 is shown as 'Registro 5 de 20'.
    const QString position = dtsFrm.HasRecord()
                                 ? QString("Registro %L1 de %L2").arg(data->CurrentRow() + 1).arg(data->RecordCount())
                                 : "No hay registros";
    m_ui->LblPosicion->setText(DBQbe1->HasConditions() ? position + " (con consulta)" : position);
}

void TfrmFormaMaestro::Close()
{
    if (dtsFrm.DataSet())
        dtsFrm.DataSet()->Close();
    hide();
}

// A host gives the focus to the form. The grid as its proxy would also take it by Tab, with its page out of sight.
void TfrmFormaMaestro::focusInEvent(QFocusEvent*)
{
    // isVisibleTo tells whether the list page is in front even while the form itself is still
    // hidden.
    DBGFrm->isVisibleTo(this) ? DBGFrm->setFocus() : ShowDetail();
}

void TfrmFormaMaestro::closeEvent(QCloseEvent* event)
{
    if (!dtsFrm.IsEditing())
        return;
    // Qt would let a second close through, dialog or not, and take it for the end of this one.
    const EventBlocker waitForAnswer(*window()->windowHandle(), {QEvent::Close});
    const Answer answer = MessageDlg(MessageKind::YesNoCancel, "Hay cambios sin guardar. ¿Desea guardarlos?");
    const auto save = [this] { dtsFrm.DataSet()->Post(); };
    // No closes and gives up the changes; Yes closes only if Guarded reports that Post succeeded.
    // Cancel or a failed save keeps the window open with the edit intact.
    event->setAccepted(answer == Answer::No || (answer == Answer::Yes && Guarded(save)));
}
