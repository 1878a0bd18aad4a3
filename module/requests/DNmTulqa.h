// The request data module: the requests, the reference datasets around them, and the rules that guard them.
#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/suite/AttachmentClient.h"

class TDtmNmTulqa : public QObject
{
public:
    TDtmNmTulqa();
    void DataModuleCreate();

    /// The requests.
    SClientDataSet QryNmTulqa;
    TStringField QryNmTulqaACT_USUA{QryNmTulqa, "ACT_USUA", 8, "Usuario"};
    TDateTimeField QryNmTulqaACT_HORA{QryNmTulqa, "ACT_HORA", "Hora"};
    TStringField QryNmTulqaACT_ESTA{QryNmTulqa, "ACT_ESTA", 1, "Fecha", foFixedChar};
    TIntegerField QryNmTulqaCAS_CONT{QryNmTulqa, "CAS_CONT", "Caso"};
    TSmallintField QryNmTulqaCOD_EMPR{QryNmTulqa, "COD_EMPR", "Código Empresa", foKey};
    TFloatField QryNmTulqaCOD_EMPL{QryNmTulqa, "COD_EMPL", "Cód. Empleado"};
    TStringField QryNmTulqaNRO_CONT{QryNmTulqa, "NRO_CONT", 12, "No. Contrato"};
    TIntegerField QryNmTulqaRMT_TULQ{QryNmTulqa, "RMT_TULQ", "Registro", foKey};
    TFloatField QryNmTulqaMON_CRED{QryNmTulqa, "MON_CRED", "Monto Crédito", foCurrency};
    TDateTimeField QryNmTulqaFEC_INIC{QryNmTulqa, "FEC_INIC", "Fecha Inicio"};
    TDateTimeField QryNmTulqaFEC_LIQU{QryNmTulqa, "FEC_LIQU", "Fecha Final"};
    TDateTimeField QryNmTulqaFEC_SOLI{QryNmTulqa, "FEC_SOLI", "Fceha de Solicitud"};
    TFloatField QryNmTulqaTAS_INTE{QryNmTulqa, "TAS_INTE", "Tasa de Interes"};
    TSmallintField QryNmTulqaANI_PEND{QryNmTulqa, "ANI_PEND", "Años Pendientes"};
    TSmallintField QryNmTulqaENT_FINA{QryNmTulqa, "ENT_FINA", "Entidad Financiera"};
    TStringField QryNmTulqaTIP_ENTI{QryNmTulqa, "TIP_ENTI", 3, "Tipo Entidad"};
    TSmallintField QryNmTulqaCOD_SUCU{QryNmTulqa, "COD_SUCU", "Sucursal"};
    TStringField QryNmTulqaOBS_ERVA{QryNmTulqa, "OBS_ERVA", 255, "Observaciones"};
    TStringField QryNmTulqaEST_SOLI{QryNmTulqa, "EST_SOLI", 1, "Estado Solicitud", foFixedChar};
    TStringField QryNmTulqaDtfNmbEmpleado{QryNmTulqa, "DtfNmbEmpleado", 50, "Empleado", foCalculated};
    TStringField QryNmTulqaDtfNmbEmpresa{QryNmTulqa, "DtfNmbEmpresa", 10, "Empresa", foCalculated};
    TFloatField QryNmTulqaTOP_MONT{QryNmTulqa, "TOP_MONT", "Tope Monto", foCurrency};
    TStringField QryNmTulqaDtfCodInte{QryNmTulqa, "DtfCodInte", 10, "Código Interno", foCalculated};
    TStringField QryNmTulqaDtfNmbEntidad{QryNmTulqa, "DtfNmbEntidad", 60, "Nombre de la Entidad", foCalculated};
    TStringField QryNmTulqaDtfNroRadicado{QryNmTulqa, "DtfNroRadicado", 50, "Nro. Radicado", foCalculated};
    TStringField QryNmTulqaDtfIndCont{QryNmTulqa, "DtfIndCont", 1, "Cód. Interno", foCalculated};
    TStringField QryNmTulqaDtfNmbSucursal{QryNmTulqa, "DtfNmbSucursal", 60, "Nombre Sucursal", foCalculated};

    /// The contract and employee of the request calculated last; closed when it lacks either.
    SClientDataSet QryNmEmple;
    TSmallintField QryNmEmpleCOD_EMPR{QryNmEmple, "COD_EMPR"};
    TFloatField QryNmEmpleCOD_EMPL{QryNmEmple, "COD_EMPL"};
    TStringField QryNmEmpleNRO_CONT{QryNmEmple, "NRO_CONT", 12};
    TStringField QryNmEmpleAPE_EMPL{QryNmEmple, "APE_EMPL", 25};
    TStringField QryNmEmpleNOM_EMPL{QryNmEmple, "NOM_EMPL", 25};
    TStringField QryNmEmpleIND_ACTI{QryNmEmple, "IND_ACTI", 1, {}, foFixedChar};
    TStringField QryNmEmpleCOD_INTE{QryNmEmple, "COD_INTE", 10};

    /// The credit sent to payroll in the company of the request calculated last.
    SClientDataSet QrySumNmTulqa;
    TFloatField QrySumNmTulqaMON_CRED{QrySumNmTulqa, "MON_CRED"};

    /// The company's UVR parameters: the largest credit of one request, and the ceiling of all of them.
    SClientDataSet QryPauvrCreMaxi;
    TFloatField QryPauvrCreMaxiCRE_MAXI{QryPauvrCreMaxi, "CRE_MAXI", {}, foCurrency};
    TFloatField QryPauvrCreMaxiTOP_MAXI{QryPauvrCreMaxi, "TOP_MAXI", {}, foCurrency};
    TDataSource DtsPauvrCreMaxi{&QryPauvrCreMaxi};

    /// Scratch: any calculation may replace it, so it is read before the event loop runs again.
    SClientDataSet QryTemporal;

    /// An employee's active contracts of type "I".
    SClientDataSet QryDato2;
    TStringField QryDato2NRO_CONT{QryDato2, "NRO_CONT", 12};
    TStringField QryDato2APE_EMPL{QryDato2, "APE_EMPL", 25};
    TStringField QryDato2NOM_EMPL{QryDato2, "NOM_EMPL", 25};

    /// The companies.
    SClientDataSet QryGnEmpre;
    TSmallintField QryGnEmpreCOD_EMPR{QryGnEmpre, "COD_EMPR", {}, foRequired};
    TStringField QryGnEmpreINI_EMPR{QryGnEmpre, "INI_EMPR", 10, {}, foFixedChar | foRequired};
    TStringField QryGnEmpreNOM_EMPR{QryGnEmpre, "NOM_EMPR", 80, {}, foFixedChar | foRequired};
    TBlobField QryGnEmpreBMP_REPO{QryGnEmpre, "BMP_REPO"};

    /// One bank or branch.
    SClientDataSet QryNmEntid;
    TSmallintField QryNmEntidCOD_ENTI{QryNmEntid, "COD_ENTI", {}, foRequired};
    TStringField QryNmEntidNOM_ENTI{QryNmEntid, "NOM_ENTI", 40};

    /// The signed-on user.
    SClientDataSet QryGnUsuar;
    TFloatField QryGnUsuarCOD_EMPL{QryGnUsuar, "COD_EMPL"};
    TStringField QryGnUsuarUSU_WIND{QryGnUsuar, "USU_WIND", 30};

    /// The workflow task of the current request's case.
    SClientDataSet QryWfNhtar;
    TIntegerField QryWfNhtarCAS_CONT{QryWfNhtar, "CAS_CONT", {}, foRequired};
    TFloatField QryWfNhtarCOD_RESP{QryWfNhtar, "COD_RESP", {}, foRequired};
    TSmallintField QryWfNhtarCOD_FLUJ{QryWfNhtar, "COD_FLUJ", {}, foRequired};

    /// The company's integration server.
    SClientDataSet QryGnWebse;
    TStringField QryGnWebseACT_USUA{QryGnWebse, "ACT_USUA", 8};
    TDateTimeField QryGnWebseACT_HORA{QryGnWebse, "ACT_HORA"};
    TStringField QryGnWebseACT_ESTA{QryGnWebse, "ACT_ESTA", 1, {}, foFixedChar};
    TSmallintField QryGnWebseCOD_EMPR{QryGnWebse, "COD_EMPR", {}, foRequired};
    TStringField QryGnWebseTIP_SERV{QryGnWebse, "TIP_SERV", 1, {}, foFixedChar | foRequired};
    TStringField QryGnWebseWES_WSDL{QryGnWebse, "WES_WSDL", 100};
    TStringField QryGnWebseWES_URLU{QryGnWebse, "WES_URLU", 100};
    TStringField QryGnWebseWES_SERV{QryGnWebse, "WES_SERV", 100};
    TStringField QryGnWebseWES_PEUR{QryGnWebse, "WES_PEUR", 100};
    TStringField QryGnWebseBDE_SERV{QryGnWebse, "BDE_SERV", 50};
    TStringField QryGnWebseBDE_NOBD{QryGnWebse, "BDE_NOBD", 20};
    TStringField QryGnWebseBDE_USER{QryGnWebse, "BDE_USER", 20};
    TStringField QryGnWebseBDE_PASS{QryGnWebse, "BDE_PASS", 20};
    TStringField QryGnWebseBDE_MOTO{QryGnWebse, "BDE_MOTO", 1, {}, foFixedChar};
    TIntegerField QryGnWebseCAS_CONT{QryGnWebse, "CAS_CONT"};
    TStringField QryGnWebseEMP_CODA{QryGnWebse, "EMP_CODA", 32};
    TStringField QryGnWebseMAN_CONT{QryGnWebse, "MAN_CONT", 1, {}, foFixedChar};
    TStringField QryGnWebseMAN_PROX{QryGnWebse, "MAN_PROX", 1, {}, foFixedChar};
    TStringField QryGnWebseRUT_CONT{QryGnWebse, "RUT_CONT", 255};
    TStringField QryGnWebseDIR_PROX{QryGnWebse, "DIR_PROX", 255};

    /// The credit committed in the company being worked on.
    SClientDataSet QrySumCreDisp;
    TFloatField QrySumCreDispTOT_CRED{QrySumCreDisp, "TOT_CRED", {}, foCurrency};

    /// One mail template.
    SClientDataSet QryGnInfno;
    TSmallintField QryGnInfnoCOD_EMPR{QryGnInfno, "COD_EMPR", {}, foRequired};
    TStringField QryGnInfnoCOD_PROG{QryGnInfno, "COD_PROG", 8, {}, foRequired};
    TStringField QryGnInfnoASU_NTOM{QryGnInfno, "ASU_NTOM", 255};
    TMemoField QryGnInfnoCUE_RPOM{QryGnInfno, "CUE_RPOM"};
    TStringField QryGnInfnoCOR_EMPL{QryGnInfno, "COR_EMPL", 1, {}, foFixedChar};
    TStringField QryGnInfnoTIP_MAIL{QryGnInfno, "TIP_MAIL", 2, {}, foRequired};

    // What the attachment viewer, the approval and the mail text hand to one another.
    QString gStRutaArchivo;
    QString gStWebse;
    /// The approver's Windows password, kept from its first proof to the end of the load.
    QString gStPass;
    QString gStAsunto;
    QString gStMensaje;
    std::unique_ptr<THTTPrioClientObject> _MTOMClientObject;
    QByteArray ByteDyArray;
    QString _fileUploadName;
    /// Whose attachment the file at `gStRutaArchivo` is.
    std::optional<AttachmentKey> AdjuntoVisto;

    /// The key of the current request's attachment. Raises for an identification that it cannot hold.
    AttachmentKey LlaveDelAdjunto() const;
    /// Reads the committed credit again and shows what is left.
    void ActualizarDisponible();

    /// Approves the current request, which has just been saved with a decision.
    void ProcesoOxu();
    /// Fills `gStAsunto` and `gStMensaje` from the template of a `TipoCorreo`.
    void ArmarCorreo(const QString& pStTipMail);
    void MostrarMailLog();

private:
    void QryNmTulqaCalcFields();
    void CalcularEmpleado();
    void CalcularRadicado();
    QString NombreDeEntidad(int sucursal);

    void QryNmTulqaNewRecord();
    void QryNmTulqaAfterEdit();
    void QryNmTulqaCOD_EMPLValidate();
    void QryNmTulqaFEC_INICChange();
    void QryNmTulqaANI_PENDChange();
    void QryNmTulqaBeforePost();
    void QryNmTulqaAfterPost();
    void QryNmTulqaAfterScroll();
    void SellarAuditoria(const QString& operacion);
    void CalcularFechaFinal();
    double MostrarDisponible();

    void ExigirResponsable();
    void ExigirAdjuntoVisto() const;
    bool ProbarClaveDeWindows();
    void EntregarAdjunto();
    void Notificar();
    int SiguientePaso();
    void InsertarPaso(int paso);
    void BorrarCopias();
};

extern TDtmNmTulqa* DtmNmTulqa;
