#include "UNmTulqa.h"
#include "ui_UNmTulqa.h"

#include "module/reports/DReporte.h"
#include "module/requests/DNmTulqa.h"
#include "module/requests/EstadoSolicitud.h"
#include "module/requests/Identidad.h"
#include "platform/controls/Form.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Icons.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Guard.h"
#include "platform/suite/Globals.h"
#include "platform/suite/QueryByExample.h"

#include <QScrollArea>
#include <QShortcut>

TFrmNmTulqa* FrmNmTulqa = nullptr;

namespace {

std::unique_ptr<Ui::DetalleNmTulqa> CrearDetalle(QScrollArea& caja)
{
    auto* contenido = new QWidget;
    auto detalle = SetUpUi<Ui::DetalleNmTulqa>(contenido);
    caja.setWidget(contenido);
    return detalle;
}

} // namespace

SDCOMConnection* ConexionPrincipal()
{
    return FrmNmTulqa ? &FrmNmTulqa->DCOMCnction : nullptr;
}

TFrmNmTulqa::TFrmNmTulqa()
    : m_detalle(CrearDetalle(*ScBFrm))
    , DBCmbEstSolicitud(m_detalle->DBCmbEstSolicitud)
    , LblCreDisp(m_detalle->LblCreDisp)
    , DlbValorTotal(m_detalle->DlbValorTotal)
{
    setObjectName("FrmNmTulqa");
    setWindowTitle(Application.Title + " - Nómina - Solicitudes UVR");
    setWindowIcon(IconOf(Icon::House));
    LblPrograma->setText("Solicitudes UVR");
    DCOMCnction.ServerGUID = QString::fromUtf16(Identidad::ServerGUID);
    DCOMCnction.ServerName = QString::fromUtf16(Identidad::ServerName);
    DBQbe1->SQLUpperCase = true;
    FirstDetailControl = m_detalle->DBECodEmple;
    m_detalle->SpdBttnDocumentos->setIcon(IconOf(Icon::Document));

    DBCmbEstSolicitud->AddItem("Espera", EstadoSolicitud::Espera);
    DBCmbEstSolicitud->AddItem("Nómina", EstadoSolicitud::Nomina);
    DBCmbEstSolicitud->AddItem("Inactivo", EstadoSolicitud::Inactivo);
    DBCmbEstSolicitud->AddItem("Rechazado", EstadoSolicitud::Rechazado);
    DBCmbEstSolicitud->AddItem("En Tramite", EstadoSolicitud::EnTramite);

    EnlazarControles();
    EnlazarEventos();
    ConfigurarNotas();
    ConfigurarBotonesDeLista();
}

TFrmNmTulqa::~TFrmNmTulqa() = default;

void TFrmNmTulqa::EnlazarControles()
{
    DBGFrm->BindTo(dtsFrm, {"NRO_CONT", "COD_EMPL", "DtfNmbEmpleado", "RMT_TULQ", "MON_CRED", "FEC_INIC", "FEC_LIQU",
                            "EST_SOLI", "TOP_MONT", "DtfNmbEmpresa"});

    const Ui::DetalleNmTulqa& ui = *m_detalle;
    const std::pair<DataControl*, const char*> enlaces[] = {
        {ui.DBERmtTulqa, "RMT_TULQ"},
        {ui.DBECasCont, "CAS_CONT"},
        {ui.DBECodEmple, "COD_EMPL"},
        {ui.DBENroContr, "NRO_CONT"},
        {ui.DBENomEmple, "DtfNmbEmpleado"},
        {ui.DBEdit1, "DtfCodInte"},
        {ui.DBETopMont, "TOP_MONT"},
        {ui.DBEMonCredit, "MON_CRED"},
        {ui.DBCmbEstSolicitud, "EST_SOLI"},
        {ui.DBEFecInicio, "FEC_INIC"},
        {ui.VrFecInicio, "FEC_INIC"},
        {ui.DBEFecFinal, "FEC_LIQU"},
        {ui.VrFecFinal, "FEC_LIQU"},
        {ui.DBEFecSoli, "FEC_SOLI"},
        {ui.VrFecSoli, "FEC_SOLI"},
        {ui.DBETasInte, "TAS_INTE"},
        {ui.DBEAniPend, "ANI_PEND"},
        {ui.DBEEntFina, "ENT_FINA"},
        {ui.DBEDtfNmbEntidad, "DtfNmbEntidad"},
        {ui.DBECodSucu, "COD_SUCU"},
        {ui.DBEDtfNmbSucursal, "DtfNmbSucursal"},
        {ui.DBMObserva, "OBS_ERVA"},
        {ui.DBEDtfNroRadicado, "DtfNroRadicado"},
        {ui.DBCheckBox1, "DtfIndCont"},
    };
    for (const auto& [control, campo] : enlaces)
        control->BindTo(dtsFrm, DtmNmTulqa->QryNmTulqa.FieldByName(campo));

    ui.DLBLCreMaxi->BindTo(DtmNmTulqa->DtsPauvrCreMaxi, DtmNmTulqa->QryPauvrCreMaxiCRE_MAXI);
    ui.DLBLCreTopMaxi->BindTo(DtmNmTulqa->DtsPauvrCreMaxi, DtmNmTulqa->QryPauvrCreMaxiTOP_MAXI);
}

void TFrmNmTulqa::EnlazarEventos()
{
    m_detalle->DBETopMont->OnExit = [this] { DBETopMontExit(); };
    DBCmbEstSolicitud->OnChange = [this] { DBCmbEstSolicitudChange(); };
    VNvgdrFrm->OnClick = [this](TNavigateBtn boton) { VNvgdrFrmClick(boton); };
    Bind(m_detalle->SpdBttnDocumentos, &QToolButton::clicked, this, &TFrmNmTulqa::SpdBttnDocumentosClick);
    // A button's own shortcut works only while its page shows.
    auto* verAdjunto = new QShortcut(Qt::Key_F6, this, m_detalle->SpdBttnDocumentos, &QToolButton::click);
    verAdjunto->setAutoRepeat(false);
    for (QToolButton* boton : {spbReporte, spbPreview})
        Bind(boton, &QToolButton::clicked, this, &TFrmNmTulqa::BtnReporteClick);
    for (QAction* opcion : {Imprimir1, Imprimir3})
        Bind(opcion, &QAction::triggered, this, &TFrmNmTulqa::BtnReporteClick);
}

void TFrmNmTulqa::ConfigurarNotas()
{
    for (TVNotas* notas : {NotasVelmor, m_detalle->VNtsNotas}) {
        notas->TituloForma = "SOLICITUDES UVR";
        notas->Forma = "FrmNmTulqa";
    }
    m_detalle->VNtsNotas->DataSet = &DtmNmTulqa->QryNmTulqa;
    m_detalle->VNtsNotas->Campo = "RMT_TULQ";
}

void TFrmNmTulqa::FormCreate()
{
    dtsFrm.SetDataSet(&DtmNmTulqa->QryNmTulqa);
    DBQbe1->SetDataset(DtmNmTulqa->QryNmTulqa);
    gStNombProg = CodigoPrograma;
    gByParametro = 3;
    TfrmFormaMaestro::FormCreate();

    m_detalle->VNtsNotas->CodiUsua = gStCodiUsua;
    DtmNmTulqa->QryGnUsuar.Reopen({{"P_COD_USUA", CodiUsua()}});
    AbrirDatosDeEmpresa();
    DtmNmTulqa->gStPass.clear();
}

QString TFrmNmTulqa::CodiUsua() const
{
    return gStCodiUsua;
}

void TFrmNmTulqa::cmbEmpresaChange()
{
    // The change can stand although it raises, when only what follows the reading of the requests fails.
    const int anterior = Application.Tag;
    RunAll({[this] { TfrmFormaMaestro::cmbEmpresaChange(); },
            [this, anterior] { Application.Tag == anterior ? void() : AbrirDatosDeEmpresa(); }});
    if (DtmNmTulqa->QryPauvrCreMaxi.IsEmpty())
        throw Exception("No existen Parámetros UVR");
}

// When one of them fails, the others must still let go of the earlier company.
void TFrmNmTulqa::AbrirDatosDeEmpresa()
{
    LblCreDisp->clear();
    RunAll({[] {
                DtmNmTulqa->QryGnWebse.Reopen({{"P_COD_EMPR", SmallInt(Application.Tag)}});
            },
            [] {
                DtmNmTulqa->QryPauvrCreMaxi.Reopen({{"P_COD_EMPR", Application.Tag}});
            },
            [] { DtmNmTulqa->ActualizarDisponible(); }});
}

void TFrmNmTulqa::DBETopMontExit()
{
    if (!dtsFrm.IsEditing())
        return;
    TDtmNmTulqa& datos = *DtmNmTulqa;
    datos.QryNmTulqaMON_CRED.SetValue(
        std::min(datos.QryNmTulqaTOP_MONT.AsFloat(), datos.QryPauvrCreMaxiCRE_MAXI.AsFloat()));
}

// Takes effect only with a combo that reports its text in capitals; this one reports it as it is shown.
void TFrmNmTulqa::DBCmbEstSolicitudChange()
{
    if (DBCmbEstSolicitud->currentText() == "INACTIVO")
        m_detalle->DBEFecFinal->SetText(DateToStr(Now().date()));
    if (DBCmbEstSolicitud->currentText() == "NÓMINA")
        m_detalle->DBEFecFinal->SetText({});
}

// The server gives the request its number when it is saved.
void TFrmNmTulqa::VNvgdrFrmClick(TNavigateBtn Button)
{
    if (Button == nbInsert)
        m_detalle->DBERmtTulqa->SetText("0");
}

void TFrmNmTulqa::BtnReporteClick()
{
    DtmReporte->QrGnEmpre.Reopen({{"P_COD_EMPR", SmallInt(Application.Tag)}});
    DtmReporte->frxRptNmTulqa.ShowReport();
}
