// A synchronous SMTP client for one connection, which it closes when it is destroyed.
#pragma once

#include "Message.h"

#include <memory>

class Curl;

/// Attached to a client, it makes TLS a condition: version 1.2 or later, certificate and name verified.
struct TIdSSLIOHandlerSocketOpenSSL {
    /// On this port TLS starts with the connection; on any other, with STARTTLS.
    int ImplicitPort = 465;
};

class TIdSMTP
{
public:
    TIdSMTP();
    ~TIdSMTP();

    QString Host;
    int Port = 0;
    QString Username;
    /// Without one the client does not log in.
    QString Password;
    const TIdSSLIOHandlerSocketOpenSSL* IOHandler = nullptr;
    /// The Exchange option: the first credentials go on the line of the AUTH command (RFC 4954) instead of waiting for
    /// the server's prompt.
    bool UseInitialResponse = false;

    /// Raises when the server cannot be reached or TLS fails. A refused login is reported by `Send`.
    void Connect();
    void Send(const TIdMessage& message);

private:
    QString Address() const;

    std::unique_ptr<Curl> m_session;
    bool m_loginRefused = false;
};
