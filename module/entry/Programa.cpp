#include "Programa.h"

#include "SepararParametros.h"
#include "module/approval/UUsuario.h"
#include "module/forms/DLLUFORM.h"
#include "module/forms/UNmTulqa.h"
#include "module/reports/DReporte.h"
#include "module/reports/RNmTulqa.h"
#include "module/requests/DNmTulqa.h"
#include "module/requests/Identidad.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Globals.h"

namespace {

QPointer<TFrmNmTulqa> gFrmPrincipal;

QString Texto(std::u16string_view texto)
{
    return QStringView(texto).toString();
}

void GuardarParametros(const ParametrosDeCarga& parametros)
{
    gStParSrv = Texto(parametros.Servidor);
    gStParUsu = Texto(parametros.Usuario);
    gStParPas = Texto(parametros.Clave);
    gStParEmp = Texto(parametros.Empresa);
    gStParHpv = Texto(parametros.Parametros);
    gStAliasCnx = Texto(parametros.Alias);
    if (!IsBlank(gStParHpv))
        SepararParametros(gStParHpv);
    gStProtocolo = Texto(parametros.Protocolo);

    gStServerGUID = Texto(Identidad::ServerGUID);
    gStServerName = Texto(Identidad::ServerName);
    gStServerGUIDNet = Texto(Identidad::ServerGUIDNet);
    gStServerNameNet = Texto(Identidad::ServerNameNet);
    gStPublicKeyToken = Texto(Identidad::PublicKeyToken);

    const QStringList versionYFecha = Texto(parametros.VersionYFecha).split(';');
    gStVersionCliente = versionYFecha.value(0);
    gStFechaCliente = versionYFecha.value(1);
}

void CrearPrograma()
{
    Application.CreateForm(DtmNmTulqa);
    Application.CreateForm(DtmReporte);
    Application.CreateForm(FrmNmTulqa);
    Application.CreateForm(FrmUsuario);
    Application.CreateForm(RptNmTulqa);
    Application.CreateForm(Captura);
    gFrmPrincipal = FrmNmTulqa;
}

} // namespace

std::uintptr_t CargarPrograma(const ParametrosDeCarga& parametros)
{
    LiberarPrograma();
    GuardarParametros(parametros);
    CrearPrograma();
    return gFrmPrincipal->winId();
}

// The application sets each variable back to null as its instance goes.
void LiberarPrograma()
{
    delete Captura;
    delete RptNmTulqa;
    if (FrmUsuario)
        FrmUsuario->hide();
    delete FrmUsuario;
    if (FrmNmTulqa)
        FrmNmTulqa->Close();
    delete FrmNmTulqa;
    delete DtmReporte;
    delete DtmNmTulqa;
}

void AjustarAltura(std::int32_t alto)
{
    if (FrmNmTulqa)
        FrmNmTulqa->CambiarAltura(alto);
}

void AjustarTamano(std::int32_t ancho, std::int32_t alto)
{
    if (FrmNmTulqa)
        FrmNmTulqa->CambiarTamano(ancho, alto);
}

void AjustarTamano(std::u16string_view ancho, std::u16string_view alto)
{
    const int primero = StrToInt(Texto(ancho));
    AjustarTamano(primero, StrToInt(Texto(alto)));
}
