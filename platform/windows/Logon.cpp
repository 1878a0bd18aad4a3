#include "Logon.h"

#include "platform/runtime/Handle.h"

#include <QDateTime>
#include <QScopeGuard>

#include <krb5.h>

#include <cerrno>

namespace {

struct Token {
    qint64 Expires; ///< seconds since the epoch
};

thread_local QString t_lastError;
thread_local const Token* t_identity = nullptr;

QString Describe(krb5_context context, krb5_error_code code)
{
    switch (code) {
    case KRB5KDC_ERR_PREAUTH_FAILED:
    case KRB5_PREAUTH_FAILED:
    case KRB5KRB_AP_ERR_BAD_INTEGRITY:
    case KRB5KDC_ERR_C_PRINCIPAL_UNKNOWN:
    case KRB5_LIBOS_CANTREADPWD:
        return "El nombre de usuario o la contraseña no son correctos.";
    case KRB5KDC_ERR_KEY_EXP:
        return "La contraseña ha caducado.";
    case KRB5KDC_ERR_CLIENT_REVOKED:
        return "La cuenta está bloqueada o deshabilitada.";
    case KRB5_KDC_UNREACH:
    case KRB5_REALM_UNKNOWN:
    case KRB5_REALM_CANT_RESOLVE:
        return "No se pudo contactar con un controlador del dominio.";
    default: {
        const char* message = krb5_get_error_message(context, code);
        const auto release = qScopeGuard([&] { krb5_free_error_message(context, message); });
        return QString::fromUtf8(message);
    }
    }
}

bool Fail(krb5_error_code code, const QString& description)
{
    t_lastError = QString("Error del sistema. Código: %1. %2").arg(code).arg(description);
    return false;
}

bool Authenticate(krb5_context context, const QByteArray& account, const QByteArray& realm, const QByteArray& password,
                  Token& token)
{
    // Built from its parts: an "@" or a "/" in the account must not choose another realm or instance.
    krb5_principal principal = nullptr;
    if (const auto code = krb5_build_principal(context, &principal, static_cast<unsigned>(realm.size()),
                                               realm.constData(), account.constData(), nullptr))
        return Fail(code, Describe(context, code));
    const auto freePrincipal = qScopeGuard([&] { krb5_free_principal(context, principal); });

    krb5_creds ticket{};
    if (const auto code = krb5_get_init_creds_password(context, &ticket, principal, password.constData(), nullptr,
                                                       nullptr, 0, nullptr, nullptr))
        return Fail(code, Describe(context, code));
    const auto freeTicket = qScopeGuard([&] { krb5_free_cred_contents(context, &ticket); });

    if (const auto code = krb5_verify_init_creds(context, &ticket, nullptr, nullptr, nullptr, nullptr))
        return Fail(code, "No se pudo verificar el controlador del dominio: " + Describe(context, code));
    token.Expires = static_cast<quint32>(ticket.times.endtime);
    return true;
}

QByteArray Utf8(const char16_t* text)
{
    return QStringView(text).toUtf8();
}

} // namespace

bool LogonUserW(const char16_t* userName, const char16_t* domain, const char16_t* password, unsigned logonType,
                unsigned logonProvider, HANDLE* token)
{
    if (logonType != LOGON32_LOGON_NETWORK || logonProvider != LOGON32_PROVIDER_DEFAULT)
        return Fail(EINVAL, "Sólo se admite el inicio de sesión de red.");

    krb5_context created = nullptr;
    if (const auto code = krb5_init_context(&created))
        return Fail(code, Describe(nullptr, code));
    const Handle<std::remove_pointer_t<krb5_context>, krb5_free_context> context(created);

    auto logon = std::make_unique<Token>();
    if (!Authenticate(context.get(), Utf8(userName), Utf8(domain), Utf8(password), *logon))
        return false;
    *token = logon.release();
    return true;
}

bool ImpersonateLoggedOnUser(HANDLE token)
{
    const auto* identity = static_cast<const Token*>(token);
    if (!identity || identity->Expires <= QDateTime::currentSecsSinceEpoch())
        return false;
    t_identity = identity;
    return true;
}

bool RevertToSelf()
{
    return std::exchange(t_identity, nullptr) != nullptr;
}

bool CloseHandle(HANDLE token)
{
    delete static_cast<Token*>(token);
    return token != nullptr;
}

QString LastOSErrorText()
{
    return t_lastError;
}
