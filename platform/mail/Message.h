// A plain-text mail message. No text in it can add a header or an SMTP command: line breaks in subject and sender name
// become blanks, and an address that holds one is refused.
#pragma once

#include <QStringList>

struct TIdMessage {
    QString Subject;
    QString FromAddress;
    QString FromName;
    /// One address or several, separated by commas or semicolons.
    QString Recipients;
    QString Body;

    // All three raise for an address that is none, wherever it stands in the list.
    QString EnvelopeSender() const;
    QStringList EnvelopeRecipients() const;
    /// Headers and body in UTF-8, encoded for seven-bit transport, with CR LF.
    QByteArray Encoded() const;
};
