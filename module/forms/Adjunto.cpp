// The attachment viewer: fetches the current request's document, saves it and opens it.
#include "UNmTulqa.h"

#include "module/requests/DNmTulqa.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Exception.h"
#include "platform/windows/Paths.h"
#include "platform/windows/Shell.h"

namespace {

constexpr auto CarpetaDeAdjuntos = R"(C:\Integracion\)";

void ElegirServicio(TDtmNmTulqa& datos)
{
    datos.QryGnWebse.Open(); // it is open already, unless its last reopening failed
    const TField& campo = datos.QryGnWebseWES_URLU.IsNull() ? datos.QryGnWebseRUT_CONT : datos.QryGnWebseWES_URLU;
    // What was seen at one server must not be handed over to another.
    if (std::exchange(datos.gStWebse, campo.AsString()) != campo.AsString())
        datos.AdjuntoVisto.reset();
}

void Mostrar(const QString& ruta, const QByteArray& contenido)
{
    if (IsLaunchable(ruta, contenido))
        ShowMessage("El adjunto es un programa, un script o un acceso directo, y por seguridad no se abre. "
                    "Quedó guardado en " +
                    NativePath(ruta));
    else
        ShellExecuteW(ruta);
}

} // namespace

void TFrmNmTulqa::SpdBttnDocumentosClick()
{
    TDtmNmTulqa& datos = *DtmNmTulqa;
    datos.QryNmTulqa.UpdateRecord(); // the identification on screen may be only typed yet
    datos._MTOMClientObject = std::make_unique<THTTPrioClientObject>();
    THTTPrioClientObject& cliente = *datos._MTOMClientObject;
    cliente.Header.Key = datos.LlaveDelAdjunto();
    ElegirServicio(datos);

    datos.ByteDyArray = cliente.GetFileUploadByKey(datos.gStWebse);
    datos._fileUploadName = cliente.GetFileNameByKey(datos.gStWebse);
    if (datos.ByteDyArray.isEmpty())
        throw Exception("No hay archivos adjuntos para esta persona.");

    datos.AdjuntoVisto.reset();
    datos.gStRutaArchivo = CarpetaDeAdjuntos + SafeFileName(datos._fileUploadName);
    cliente.ByteArrayToFile(datos.ByteDyArray, datos.gStRutaArchivo);
    datos.AdjuntoVisto = cliente.Header.Key;
    Mostrar(datos.gStRutaArchivo, datos.ByteDyArray);
}
