// Windows' logon functions on other systems, where the password is checked by Kerberos with the domain as the realm.
#pragma once

#include <QString>

using HANDLE = void*;

inline constexpr unsigned LOGON32_LOGON_NETWORK = 3;
inline constexpr unsigned LOGON32_PROVIDER_DEFAULT = 0;

extern "C" {
/// Succeeds when the domain knows the account by that password. Where a keytab can be read, the controller must also
/// prove that it is the domain's own.
bool LogonUserW(const char16_t* userName, const char16_t* domain, const char16_t* password, unsigned logonType,
                unsigned logonProvider, HANDLE* token);
/// Makes the token the thread's identity, provided that its ticket is still good. The rights of the process stay.
bool ImpersonateLoggedOnUser(HANDLE token);
bool RevertToSelf();
bool CloseHandle(HANDLE token);
}

/// The code and the description of this thread's last failed logon.
QString LastOSErrorText();
