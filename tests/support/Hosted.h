// The built library in the host's window, for the tests that see the module only from outside.
#pragma once

#include "Desk.h"
#include "host/HostWindow.h"
#include "platform/server/Login.h"

inline std::unique_ptr<HostWindow> OpenHost(const Login& login)
{
    auto host = std::make_unique<HostWindow>(
        BINARY_DIR "/libCNmTulqa.so",
        LoadParameters{login.Protocol, login.Alias, login.Server, login.User, login.Password, "1"});
    SitAt(*host);
    return host;
}
