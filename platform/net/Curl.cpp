/*
 * Runs transfers on one libcurl easy handle. The constructor sets the options shared by all
 * requests, the setters add those of one request, and `Perform` runs it while libcurl calls
 * `Receive` for incoming bytes and `Supply` for outgoing ones. Options stay on the handle
 * afterwards, so a caller that reuses it must change whatever no longer applies. A setter raises
 * when libcurl rejects an option, whereas `Perform` returns libcurl's code and raises just for a
 * failure kept by `Receive`.
 */
#include "Curl.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/Settings.h"

#include <algorithm>

namespace {

constexpr qsizetype LargestAnswerMB = 100;

QString Reason(CURLcode failure)
{
    switch (failure) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return "No se encontró el servidor";
    case CURLE_COULDNT_CONNECT:
        return "No se pudo conectar con el servidor";
    case CURLE_OPERATION_TIMEDOUT:
        return "El servidor no respondió a tiempo";
    case CURLE_PEER_FAILED_VERIFICATION:
        return "El certificado del servidor no es de confianza";
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
        return "No se pudo establecer una conexión segura";
    default:
        return "Falló la comunicación con el servidor";
    }
}

} // namespace

// `curl_easy_setopt` is variadic and converts nothing, so `Value` must be exactly what the option
// expects: a long, a pointer or a `curl_off_t`.
template <class Value>
void Curl::SetOption(CURLoption option, Value value)
{
    if (const CURLcode failure = curl_easy_setopt(m_handle.get(), option, value))
        throw Exception(Describe(failure));
}

Curl::Curl(const char* protocols)
    : m_handle(curl_easy_init())
{
    const long patience = static_cast<long>(Settings::TiempoEspera().count());
    SetOption(CURLOPT_ERRORBUFFER, m_detail);
    SetOption(CURLOPT_PROTOCOLS_STR, protocols);
    SetOption(CURLOPT_PROXY, "");
    SetOption(CURLOPT_WRITEFUNCTION, &Curl::Receive);
    SetOption(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, patience);
    Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, patience);
    // There is no limit on the total time. A transfer is dropped only after staying below one byte
    // a second for `patience` seconds, so a slow download that still moves goes on.
    Set(CURLOPT_LOW_SPEED_TIME, patience);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    // OpenSSL's way of naming the system's trusted roots, which libcurl does not look at by itself.
    if (const QString roots = qEnvironmentVariable("SSL_CERT_FILE"); !roots.isEmpty())
        Set(CURLOPT_CAINFO, roots);
}

void Curl::Set(CURLoption option, long value)
{
    SetOption(option, value);
}

void Curl::Set(CURLoption option, const QString& value)
{
    // libcurl copies string options, so the temporary may end with this statement.
    // `CURLOPT_POSTFIELDS` is not copied and must not be set this way.
    SetOption(option, value.toUtf8().constData());
}

void Curl::SetList(CURLoption option, const QStringList& values)
{
    // libcurl keeps a pointer to the list, so `m_list` has to hold it until the next call. A
    // second list for another option would free the first while it is in use.
    m_list.reset();
    for (const QString& value : values)
        m_list.reset(curl_slist_append(m_list.release(), value.toUtf8().constData()));
    SetOption(option, m_list.get());
}

void Curl::SetUpload(const QByteArray& content)
{
    // Kept here because libcurl reads it during `Perform`. `Supply` does not rewind, so each
    // upload needs its own call.
    m_upload = content;
    m_uploaded = 0;
    Set(CURLOPT_UPLOAD, 1L);
    SetOption(CURLOPT_INFILESIZE_LARGE, curl_off_t{content.size()});
    SetOption(CURLOPT_READFUNCTION, &Curl::Supply);
    SetOption(CURLOPT_READDATA, this);
}

CURLcode Curl::Perform()
{
    m_received.clear();
    const CURLcode result = curl_easy_perform(m_handle.get());
    // An exception must not cross libcurl's C frames. `Receive` stores it, and it is raised here
    // in place of the plain write error.
    m_failure.Raise();
    return result;
}

long Curl::ResponseCode() const
{
    long code = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

QString Curl::Describe(CURLcode failure) const
{
    return QString("%1 (%2).").arg(Reason(failure), *m_detail ? m_detail : curl_easy_strerror(failure));
}

size_t Curl::Receive(char* data, size_t size, size_t count, void* self) noexcept
{
    auto& curl = *static_cast<Curl*>(self);
    const auto length = static_cast<qsizetype>(size * count);
    const bool kept = curl.m_failure.Guard([&] {
        // Checked before appending: exactly 104,857,600 bytes pass, one more cancels the transfer.
        if (curl.m_received.size() + length > LargestAnswerMB * 1024 * 1024)
            throw Exception(QString("La descarga se canceló: lo que envía el servidor supera el límite de %1 MB.")
                                .arg(LargestAnswerMB));
        curl.m_received.append(data, length);
    });
    return kept ? size * count : CURL_WRITEFUNC_ERROR;
}

size_t Curl::Supply(char* data, size_t size, size_t count, void* self) noexcept
{
    auto& curl = *static_cast<Curl*>(self);
    // With a buffer of 16,384 bytes, 20,000 bytes go out as 16,384 and then 3,616. A further call
    // returns 0, which libcurl takes as the end.
    const qsizetype length = std::min(static_cast<qsizetype>(size * count), curl.m_upload.size() - curl.m_uploaded);
    std::copy_n(curl.m_upload.constData() + curl.m_uploaded, length, data);
    curl.m_uploaded += length;
    return static_cast<size_t>(length);
}
