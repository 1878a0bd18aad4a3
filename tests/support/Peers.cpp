/*
 * Runs the servers in one Python child process and talks to it line by line: its first line is a
 * JSON object of facts, and each order is answered by one line. The destructor closes its input
 * and waits for it to end. Attachments, hand-overs and mail are not exchanged over that channel
 * but read and written as files below the folder that the facts name.
 */
#include "Peers.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr auto Python = "/usr/bin/python3";

// Prints a JSON array with one object for each mail, in the order of the file names. Of a header
// that occurs twice, the last one stays.
constexpr auto ParseMail = R"(
import email, email.policy, json, pathlib, sys
mails = [email.message_from_bytes(file.read_bytes(), policy=email.policy.default)
         for file in sorted(pathlib.Path(sys.argv[1]).glob("*.eml"))]
print(json.dumps([{"headers": dict(mail.items()), "body": mail.get_content()} for mail in mails]))
)";

} // namespace

Peers::Peers(const QStringList& names)
{
    // Errors go straight to the test's own output, so the channel read here carries replies only.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(Python, QStringList{"-B", SOURCE_DIR "/tests/support/peers.py"} + names);
    m_facts = QJsonDocument::fromJson(ReadLine()).object();
}

Peers::~Peers()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

QByteArray Peers::ReadLine()
{
    // A reply can arrive in pieces, hence the loop. The limit of three minutes holds for each
    // wait, and a process that never started fails here too.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(180'000))
            qFatal("The test's servers do not answer.");
    }
    return m_process.readLine();
}

void Peers::Order(const QString& order)
{
    m_process.write(order.toUtf8() + '\n');
    // The reply is read even though its text is unused; left behind, it would be taken for the
    // answer to the next order.
    ReadLine();
}

void Peers::JoinDomain(const QString& trusted) const
{
    qputenv("KRB5_CONFIG", Path("domain/krb5.conf").toUtf8());
    qputenv("KRB5_KTNAME", Path(trusted + "/keytab").toUtf8());
    qputenv("KRB5RCACHEDIR", Path("domain").toUtf8());
}

void Peers::Clear() const
{
    for (const char* folder : {"store", "inbox"}) {
        QDir(Path(folder)).removeRecursively();
        // Made again at once, so that both folders exist but are empty.
        QDir().mkpath(Path(folder));
    }
}

void Peers::Attach(const QString& key, const QByteArray& name, const QByteArray& content) const
{
    // The slashes of the key become folders: "1/2/3/4" puts the name in
    // "store/adjuntos/1/2/3/4/nombre".
    Put(Path("store/adjuntos/" + key + "/nombre"), name);
    Put(Path("store/adjuntos/" + key + "/contenido"), content);
}

bool Peers::HasAttachment(const QString& key) const
{
    return QFile::exists(Path("store/adjuntos/" + key));
}

QStringList Peers::HandOvers() const
{
    QStringList paths;
    for (QDirIterator file(Path("store/entregas"), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        paths.append(QDir(Path("store")).relativeFilePath(file.next()));
    return paths;
}

QList<ReceivedMail> Peers::Inbox() const
{
    QList<ReceivedMail> inbox;
    for (const QJsonValue mail :
         QJsonDocument::fromJson(Output(Python, {"-c", ParseMail, Path("inbox")}).toUtf8()).array()) {
        // Line ends and outer blanks are evened out, so a test can compare the body with plain
        // text.
        inbox.append({{}, mail["body"].toString().replace("\r\n", "\n").trimmed()});
        const QJsonObject headers = mail["headers"].toObject();
        for (const QString& name : headers.keys())
            inbox.last().Headers.insert(name, headers[name].toString());
    }
    return inbox;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // A file that is missing or can't be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& content)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
}

QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}
