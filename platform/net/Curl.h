// A libcurl handle with the rules that mail and attachments share: verified TLS 1.2 or later, no proxy from the
// environment, no redirection, a time-out for a silent server and a limit for one that never stops.
#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Handle.h"

#include <QByteArray>
#include <QStringList>

#include <curl/curl.h>

class Curl
{
    Q_DISABLE_COPY_MOVE(Curl)

public:
    /// `protocols` is libcurl's list of the schemes allowed, such as "http,https".
    explicit Curl(const char* protocols);

    void Set(CURLoption option, long value);
    void Set(CURLoption option, const QString& value);
    /// One list for each handle.
    void SetList(CURLoption option, const QStringList& values);
    void SetUpload(const QByteArray& content);

    /// Raises for an answer beyond the limit.
    CURLcode Perform();
    long ResponseCode() const;
    const QByteArray& Received() const { return m_received; }
    /// In Spanish, with libcurl's own words after it.
    QString Describe(CURLcode failure) const;

private:
    template <class Value>
    void SetOption(CURLoption option, Value value);

    static size_t Receive(char* data, size_t size, size_t count, void* self) noexcept;
    static size_t Supply(char* data, size_t size, size_t count, void* self) noexcept;

    // The handle goes first at destruction, because closing its connection still uses the others.
    char m_detail[CURL_ERROR_SIZE] = {};
    CallbackFailure m_failure;
    QByteArray m_received;
    QByteArray m_upload;
    qsizetype m_uploaded = 0;
    Handle<curl_slist, curl_slist_free_all> m_list;
    Handle<CURL, curl_easy_cleanup> m_handle;
};
