/*
 * Speaks HTTP to the integration server to fetch, hand over and delete attachments. Each operation
 * builds a Request, whose constructor checks the address, sets the URL and adds the credentials;
 * the caller then sets what else it needs and calls Run, which raises on a failure and returns
 * false on 404. Downloads and deletions address the attachment by its key under 'adjuntos', while
 * hand-overs go under 'entregas' with a new name each time. The two file helpers do not touch the
 * network.
 */
#include "AttachmentClient.h"

#include "platform/net/Curl.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"
#include "platform/windows/Paths.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace {

constexpr long NotFound = 404;

QUrl ServiceUrl(const QString& address)
{
    if (address.trimmed().isEmpty())
        throw Exception("La empresa no tiene configurada la dirección del servidor de integración.");
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // The address stays out of the message: what is wrong with it may be a password.
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty() ||
        !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        throw Exception("La dirección del servidor de integración no es válida: debe ser http(s)://servidor/ruta.");
    return url.adjusted(QUrl::StripTrailingSlash);
}

bool KeepsSecrets(const QUrl& url)
{
    // Traffic to the own machine needs no encryption. The anchors keep a longer host name that
    // merely begins with localhost from matching.
    static const QRegularExpression loopback(R"(^(localhost|::1|127(\.\d{1,3}){3})$)");
    return url.scheme() == "https" || loopback.match(url.host()).hasMatch();
}

QString KeyPath(const AttachmentKey& key)
{
    // The program is percent-encoded, so a slash in it cannot add a path segment. Filling all
    // places in one call also keeps the '%2F' this produces from being read as the marker %2.
    return QString("%1/%2/%3/%4")
        .arg(QString::number(key.Company), QUrl::toPercentEncoding(key.Program), QString::number(key.Employee),
             QString::number(key.Case));
}

class Request : public Curl
{
public:
    Request(const QString& address, const QString& path, const AttachmentHeader& header)
        : Curl("http,https")
    {
        const QUrl service = ServiceUrl(address);
        QString base = service.toString(QUrl::FullyEncoded);
        // StripTrailingSlash shortens '/api/' to '/api' but leaves a root path of '/' alone, so a
        // slash is added only where none is left.
        Set(CURLOPT_URL, (base.endsWith('/') ? base : base + '/') + path);
        // Without an account nothing secret is sent, so plain http is accepted.
        if (header.Account.isEmpty())
            return;
        if (!KeepsSecrets(service))
            throw Exception(
                "La contraseña no se envía sin cifrar: la dirección del servidor de integración debe ser https.");
        Set(CURLOPT_USERNAME, header.Account);
        Set(CURLOPT_PASSWORD, header.Password);
    }

    /// False for "not found".
    bool Run()
    {
        if (const CURLcode failure = Perform())
            throw Exception("Servidor de integración: " + Describe(failure));
        const long status = ResponseCode();
        // A deletion that failed in part is answered 207.
        if (status != NotFound && status != 200 && status != 201 && status != 204)
            RaiseRefusal();
        return status != NotFound;
    }

    // Public because a hand-over has to treat the 404 that Run lets pass as a refusal.
    [[noreturn]] void RaiseRefusal() const
    {
        const bool denied = ResponseCode() == 401 || ResponseCode() == 403;
        throw Exception(QString("El servidor de integración %1 (HTTP %2).")
                            .arg(denied ? "negó el acceso" : "rechazó la petición")
                            .arg(ResponseCode()));
    }
};

QByteArray Download(const QString& address, const AttachmentHeader& header, const QString& resource)
{
    // A missing attachment and one with no content both come back as an empty array, so callers
    // cannot tell them apart.
    Request request(address, "adjuntos/" + KeyPath(header.Key) + '/' + resource, header);
    return request.Run() ? request.Received() : QByteArray();
}

} // namespace

QByteArray THTTPrioClientObject::GetFileUploadByKey(const QString& address) const
{
    return Download(address, Header, "contenido");
}

QString THTTPrioClientObject::GetFileNameByKey(const QString& address) const
{
    const QByteArray name = Download(address, Header, "nombre");
    return QString::fromUtf8(name.constData(), name.size());
}

void THTTPrioClientObject::LoadInIntegrationServer(const QByteArray& content, const QString& address) const
{
    // The UTC time makes the names sort by age, and the UUID keeps two hand-overs within the same
    // second apart.
    const QString name = QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss'Z'-") +
                         QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QStringList path = {"entregas", KeyPath(Header.Key), QString::number(Header.DocumentType),
                              QString::number(Header.Record), name};
    Request request(address, path.join('/'), Header);
    request.SetUpload(content);
    if (!request.Run())
        request.RaiseRefusal();
}

void THTTPrioClientObject::DeleteFileByKey(const QString& address) const
{
    Request request(address, "adjuntos/" + KeyPath(Header.Key) + '/', Header);
    request.Set(CURLOPT_CUSTOMREQUEST, QString("DELETE"));
    // The result is ignored on purpose: a copy that is already gone counts as deleted.
    request.Run();
}

void THTTPrioClientObject::ByteArrayToFile(const QByteArray& content, const QString& path)
{
    WriteWholeFile(NativePath(path), content, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QByteArray THTTPrioClientObject::FileToByteArray(const QString& path)
{
    return ReadWholeFile(NativePath(path));
}
