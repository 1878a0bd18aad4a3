/*
 * Sends a mail in one pass: connect, look up sender and recipient, send. The server settings come
 * from an INI file, and the mailboxes from the database. The lookups share
 * DtmNmTulqa->QryTemporal, so each result must be copied out before the next query replaces it.
 * Failures leave as exceptions whose texts are meant for the user.
 */
#include "DCorreos.h"

#include "module/requests/DNmTulqa.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/windows/Paths.h"

namespace {

constexpr auto RutaTextos = R"(C:\VELMOR\Version\Textos.ini)";
constexpr auto Seccion = "CORREO";

// Reads from whatever query QryTemporal holds at the moment. Trimming makes a column of nothing
// but spaces count as empty in the checks that follow.
QString ColumnaTemporal(const QString& nombre)
{
    return Trim(DtmNmTulqa->QryTemporal.FieldByName(nombre).AsString());
}

// For callers that cannot go on without a mailbox: turns the false of BuscarDatosMailBox into an
// exception.
DatosMailBox Remitente(const QString& pStUsuario)
{
    DatosMailBox remitente;
    if (!BuscarDatosMailBox(pStUsuario, remitente))
        throw Exception("El Usuario " + pStUsuario + " no tiene asignados los datos de Mail Box.");
    return remitente;
}

// Reopens QryTemporal, so any earlier result in it is lost. An empty address raises here, before a
// message is built.
QString Destinatario(qint16 empresa, double empleado)
{
    DtmNmTulqa->QryTemporal.ReopenAs(
        " SELECT BOX_MAIL  FROM BI_EMPLE  WHERE (COD_EMPR = :P_COD_EMPR) AND        (COD_EMPL = :P_COD_EMPL) ",
        {{"P_COD_EMPR", SmallInt(empresa)}, {"P_COD_EMPL", empleado}});
    const QString buzon = ColumnaTemporal("BOX_MAIL");
    if (buzon.isEmpty())
        throw Exception("La cédula: " + FloatToStr(empleado) +
                        " no tiene parametrizado el campo Mail Box en el Maestro de Empleado.\rRevise por favor.");
    return buzon;
}

void LeerTextosIni(TIdSMTP& smtp, const TIdSSLIOHandlerSocketOpenSSL& tls)
{
    // Read again for each connection, so an edited file takes effect with the next mail.
    const TIniFile textos(NativePath(RutaTextos));
    smtp.Host = textos.ReadString(Seccion, "SERVIDOR");
    if (IsBlank(smtp.Host))
        throw Exception("No se encontró el Servidor de Correos, Verificar Textos.ini");
    smtp.Port = textos.ReadInteger(Seccion, "PORT", 0);
    // Only an exact "S" selects TLS. `smtp` then holds a pointer to the caller's `tls`, which
    // therefore has to outlive it.
    smtp.IOHandler = textos.ReadString(Seccion, "USEASSL", "N") == "S" ? &tls : nullptr;

    // The switch reads backwards: "S", or no value, turns the option off.
    const QString exchange = textos.ReadString(Seccion, "USEAEXCHANGE", "N");
    smtp.UseInitialResponse = exchange != "S" && !exchange.isEmpty();
}

} // namespace

void EnviarCorreo(const QString& pStUsuario, const QString& pStAsunto, const QString& pStMensaje, qint16 empresa,
                  double empleado)
{
    // Declared before `smtp` and so destroyed after it: the handler is still there while `smtp`
    // disconnects.
    const TIdSSLIOHandlerSocketOpenSSL tls;
    TIdSMTP smtp; // disconnects on every way out
    ConectarSMTP(pStUsuario, smtp, tls);

    // Looked up once more, because ConectarSMTP uses the mailbox for the login and does not hand
    // it back.
    const DatosMailBox remitente = Remitente(pStUsuario);
    // The sender's data are copies by now, so Destinatario may reopen QryTemporal while the
    // message is being put together.
    const TIdMessage mensaje{.Subject = pStAsunto,
                             .FromAddress = remitente.Buzon,
                             .FromName = remitente.Nombre,
                             .Recipients = Destinatario(empresa, empleado),
                             .Body = pStMensaje};
    try {
        smtp.Send(mensaje);
    } catch (const Exception&) {
        throw Exception("Error al intentar enviar el correo.");
    }
}

void ConectarSMTP(const QString& pStUsuario, TIdSMTP& smtp, const TIdSSLIOHandlerSocketOpenSSL& tls)
{
    // Settings, mailbox and connection share this block, so a failure in any of them gets the same
    // heading, followed by its own message.
    try {
        LeerTextosIni(smtp, tls);
        const DatosMailBox remitente = Remitente(pStUsuario);
        smtp.Username = remitente.Buzon;
        smtp.Password = remitente.Clave;
        smtp.Connect();
    } catch (const Exception& error) {
        throw Exception("Error Conectando al SMTP :\r" + error.Message());
    }
}

bool BuscarDatosMailBox(const QString& pStUsuario, DatosMailBox& remitente)
{
    SClientDataSet& consulta = DtmNmTulqa->QryTemporal;
    consulta.ReopenAs(
        " SELECT NOM_USUA, USU_MBOX, PAS_MBOX  FROM GN_USUAR  WHERE (UPPER (COD_USUA) = UPPER (:P_COD_USUA)) ",
        {{"P_COD_USUA", pStUsuario}});
    // All three columns are copied before the next query takes over the dataset.
    remitente = {ColumnaTemporal("NOM_USUA"), ColumnaTemporal("USU_MBOX"), ColumnaTemporal("PAS_MBOX")};

    // A company may have one sender name for all of its users.
    consulta.ReopenAs(" SELECT NOM_VARI FROM NM_VARIG  WHERE COD_VARI = 'NOM_MAIL'    AND COD_EMPR = " +
                      QString::number(Application.Tag));
    // A value that is not null replaces the user's name only; address and password remain the
    // user's own.
    if (!consulta.FieldByName("NOM_VARI").IsNull())
        remitente.Nombre = ColumnaTemporal("NOM_VARI");
    consulta.Close();
    // `remitente` has been filled in either case; the result only tells whether the address is
    // non-empty.
    return !remitente.Buzon.isEmpty();
}
