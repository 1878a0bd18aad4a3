// The module's main form, which the host embeds: the list of requests and the detail of one.
#pragma once

#include "platform/controls/Navigator.h"
#include "platform/suite/MasterForm.h"

class TDBCmbCodigoBox;
class TVPField;

namespace Ui {
class DetalleNmTulqa;
}

class TFrmNmTulqa : public TfrmFormaMaestro
{
    const std::unique_ptr<Ui::DetalleNmTulqa> m_detalle;

public:
    TFrmNmTulqa();
    ~TFrmNmTulqa() override;

    void FormCreate() override;
    /// The signed-on user.
    QString CodiUsua() const;

    TDBCmbCodigoBox* const DBCmbEstSolicitud;
    /// The available credit.
    QLabel* const LblCreDisp;
    QLabel* const DlbValorTotal;

protected:
    void cmbEmpresaChange() override;

private:
    void EnlazarControles();
    void EnlazarEventos();
    void ConfigurarNotas();
    void AbrirDatosDeEmpresa();

    void DBETopMontExit();
    void DBCmbEstSolicitudChange();
    void VNvgdrFrmClick(TNavigateBtn Button);
    void BtnReporteClick();

    void ConfigurarBotonesDeLista();
    void VpfCodEmplClick();
    void VpfEntidadClick();
    void VpfSucursalClick();

    void SpdBttnDocumentosClick();
};

extern TFrmNmTulqa* FrmNmTulqa;

/// The remote server of the module's datasets; null while there is no main form.
SDCOMConnection* ConexionPrincipal();
