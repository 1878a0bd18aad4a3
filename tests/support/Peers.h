// The real servers of a test: see peers.py for their names.
#pragma once

#include <QJsonObject>
#include <QProcess>

inline constexpr auto WindowsPassword = "Contraseña-1";

struct ReceivedMail {
    QMap<QString, QString> Headers; ///< decoded by a parser that is not ours
    QString Body;
};

class Peers
{
public:
    explicit Peers(const QStringList& names);
    ~Peers();

    QString Fact(const QString& name) const { return m_facts[name].toVariant().toString(); }
    QString Path(const QString& relative) const { return Fact("folder") + '/' + relative; }
    QString Url(const QString& server = "attachments") const { return "http://127.0.0.1:" + Fact(server); }
    /// "stop", "start", "pause" or "kill", and a server's name; also "restart postgres" and "cut relay WORD".
    void Order(const QString& order);

    /// Points Kerberos at the server "domain", with the keytab of `trusted`.
    void JoinDomain(const QString& trusted = "domain") const;
    /// Forgets all attachments and mail.
    void Clear() const;
    /// `key` is company/program/employee/case.
    void Attach(const QString& key, const QByteArray& name, const QByteArray& content) const;
    bool HasAttachment(const QString& key) const;
    /// The paths of the hand-overs, from "entregas" on.
    QStringList HandOvers() const;
    QList<ReceivedMail> Inbox() const;

private:
    QByteArray ReadLine();

    QProcess m_process;
    QJsonObject m_facts;
};

QByteArray Contents(const QString& path);
/// Makes the folder too.
void Put(const QString& path, const QByteArray& content);
/// What a program prints; it must succeed.
QString Output(const QString& program, const QStringList& arguments);
