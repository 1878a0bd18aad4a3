#include "Smtp.h"

#include "platform/net/Curl.h"
#include "platform/runtime/Exception.h"

#include <QUrl>

namespace {

constexpr long ActionCompleted = 250;
constexpr long AuthenticationRequired = 530;

/// libcurl connects, and logs in, only in order to run a command. The mail then reuses that connection.
CURLcode LogIn(Curl& session)
{
    session.Set(CURLOPT_CUSTOMREQUEST, QString("NOOP"));
    session.Set(CURLOPT_NOBODY, 1L);

    // Left to itself, libcurl tries only the strongest mechanism on offer: in a domain that is GSSAPI, which wants a
    // ticket and not the password, or NTLM, which a server may offer and then refuse.
    session.Set(CURLOPT_LOGIN_OPTIONS, QString("AUTH=PLAIN;AUTH=LOGIN"));
    const CURLcode result = session.Perform();
    // The last reply is still the one to EHLO when the server offers neither.
    if (result != CURLE_LOGIN_DENIED || session.ResponseCode() != ActionCompleted)
        return result;
    session.Set(CURLOPT_LOGIN_OPTIONS, QString("AUTH=DIGEST-MD5;AUTH=CRAM-MD5;AUTH=NTLM"));
    return session.Perform();
}

} // namespace

TIdSMTP::TIdSMTP() = default;
TIdSMTP::~TIdSMTP() = default;

QString TIdSMTP::Address() const
{
    // Left to itself, libcurl would dial 25 for port 0.
    if (Port < 1 || Port > 65535)
        throw Exception(QString("El puerto %1 no es válido.").arg(Port));
    QUrl url;
    url.setScheme(IOHandler && Port == IOHandler->ImplicitPort ? "smtps" : "smtp");
    url.setHost(Host);
    url.setPort(Port);
    if (!url.isValid() || url.host().isEmpty())
        throw Exception(QString("'%1' no es un nombre de servidor válido.").arg(Host));
    return url.toString(QUrl::FullyEncoded);
}

void TIdSMTP::Connect()
{
    auto session = std::make_unique<Curl>("smtp,smtps");
    session->Set(CURLOPT_URL, Address());
    session->Set(CURLOPT_USE_SSL, IOHandler ? CURLUSESSL_ALL : CURLUSESSL_NONE);
    session->Set(CURLOPT_SASL_IR, UseInitialResponse);
    if (!Password.isEmpty()) {
        session->Set(CURLOPT_USERNAME, Username);
        session->Set(CURLOPT_PASSWORD, Password);
    }

    const CURLcode result = LogIn(*session);
    m_loginRefused = result == CURLE_LOGIN_DENIED ||
                     (result == CURLE_WEIRD_SERVER_REPLY && session->ResponseCode() == AuthenticationRequired);
    if (result != CURLE_OK && !m_loginRefused)
        throw Exception(session->Describe(result));
    m_session = std::move(session);
}

void TIdSMTP::Send(const TIdMessage& message)
{
    if (!m_session)
        throw Exception("No hay conexión con el servidor de correo.");
    if (m_loginRefused)
        throw Exception("El servidor de correo no aceptó el usuario o la clave.");

    m_session->Set(CURLOPT_NOBODY, 0L);
    m_session->Set(CURLOPT_MAIL_FROM, message.EnvelopeSender());
    m_session->SetList(CURLOPT_MAIL_RCPT, message.EnvelopeRecipients());
    m_session->SetUpload(message.Encoded());
    if (const CURLcode failure = m_session->Perform())
        throw Exception(m_session->Describe(failure));
}
