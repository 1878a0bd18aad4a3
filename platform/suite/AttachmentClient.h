// The client of the integration server, which keeps the documents that employees attach to their requests. The
// exchange is described in docs/attachments.md. Every failure raises; "not found" is no failure but "no attachment".
#pragma once

#include <QByteArray>
#include <QString>

/// Which attachment.
struct AttachmentKey {
    qint32 Company = 0;
    qint32 Employee = 0;
    qint32 Case = 0;
    QString Program;

    bool operator==(const AttachmentKey&) const = default;
};

struct AttachmentHeader {
    AttachmentKey Key;
    // Where a hand-over is filed, and who vouches for it.
    qint32 DocumentType = 0;
    qint32 Record = 0;
    QString Account = {};
    QString Password = {};
};

class THTTPrioClientObject
{
public:
    AttachmentHeader Header;

    QByteArray GetFileUploadByKey(const QString& address) const;
    QString GetFileNameByKey(const QString& address) const;
    /// Files `content` as a new hand-over, apart from the viewer's copy and from all earlier ones.
    void LoadInIntegrationServer(const QByteArray& content, const QString& address) const;
    /// Deletes the viewer's copy.
    void DeleteFileByKey(const QString& address) const;

    /// The file is its owner's alone and cannot be executed.
    static void ByteArrayToFile(const QByteArray& content, const QString& path);
    static QByteArray FileToByteArray(const QString& path);
};
