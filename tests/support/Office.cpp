/*
 * Gives each test function a private world and compares afterwards what happened in it. `init`
 * makes a temporary folder, points the environment and settings into it, opens the database and
 * starts recording messages and opened files. `cleanup` runs the derived test's `TearDown` while
 * all that still exists, dismantles it, and only then compares.
 */
#include "Office.h"

#include <QDesktopServices>
#include <QUrl>

QString FailureOf(const std::function<void()>& action)
{
    try {
        action();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

// libcups finds printers through its server, the system's and the user's settings, and the network's announcements.
void Office::HidePrinters() const
{
    for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT"})
        qputenv(name, Path("none").toUtf8());
    for (const char* name : {"CUPS_ENCRYPTION", "LPDEST", "PRINTER"})
        qunsetenv(name);
    qputenv("HOME", m_folder->path().toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + Path("none").toUtf8());
}

void Office::init()
{
    QLocale::setDefault(QLocale("es_CO"));
    m_folder.emplace();
    for (const char* folder : {"C/Integracion", "C/velmor/version", "C/velmor/trem/NM/wrk"})
        QDir().mkpath(Path(folder));
    qputenv("VELMOR_CONFIG", Path("velmor.ini").toUtf8());
    qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_folder->path().toUtf8());
    HidePrinters();
    Configure("DominioWindows=VELMOR.TEST");
    Db.emplace(m_folder->path());

    Opened.clear();
    QDesktopServices::setUrlHandler("file", this, "Open");
    SetMessagePresenter([this](MessageKind kind, const QString& text) {
        m_messages.append(text);
        // Only a question uses up an entry of `Answers`; plain and error messages are recorded and
        // leave the queue alone.
        const bool question = kind != MessageKind::Plain && kind != MessageKind::Error;
        return question && !Answers.isEmpty() ? Answers.takeFirst() : Answer::Cancel;
    });
}

void Office::cleanup()
{
    // Collected before `TearDown`, compared at the end: a failing QCOMPARE returns at once and
    // would skip the dismantling.
    const QString unexpected = Messages();
    const qsizetype unasked = std::exchange(Answers, {}).size() + MissedDialogs();
    TearDown();
    QDesktopServices::unsetUrlHandler("file");
    Db.reset();
    m_folder.reset();
    QCOMPARE(unexpected + Messages(), "");
    QCOMPARE(unasked, 0);
}

void Office::Open(const QUrl& url)
{
    // "C/Integracion/a.txt" in the test's folder is kept as "Integracion/a.txt".
    Opened.append(QDir(Path("C")).relativeFilePath(url.toLocalFile()));
}

QString Office::Messages()
{
    // Pending events may still show a message, so they run before the list is emptied.
    QCoreApplication::processEvents();
    return std::exchange(m_messages, {}).join(" // ");
}

void Office::Configure(const QString& settings)
{
    // Replaces the whole file, so settings from an earlier call are gone.
    Put(Path("velmor.ini"), "[VELMOR]\nUnidadC=C\n" + settings.toUtf8() + '\n');
}

void Office::ConfigureMail(const QString& settings)
{
    Put(Path("C/velmor/version/textos.ini"), "[CORREO]\r\n" + settings.toUtf8() + "\r\n");
}

void Office::Use(const Peers& peers)
{
    peers.Clear();
    peers.JoinDomain();
    ConfigureMail("SERVIDOR=127.0.0.1\nPORT=" + peers.Fact("mail"));
    Db->Run("UPDATE GN_WEBSE SET WES_URLU = '" + peers.Url() + "' WHERE COD_EMPR = 1");
}
