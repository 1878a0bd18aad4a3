/*
 * Checks the host as a separate process, which must end a bad option with one line and exit code
 * 1, and inside the test, where OpenHost() gives the window with the form in it. The process test
 * puts the bad option behind a full set of good ones, so that one thing is wrong at a time. The
 * window tests resize or close the window, then look at the form or at the stored row.
 */
#include "tests/support/Hosted.h"
#include "tests/support/Office.h"

class HostTest : public Office
{
    Q_OBJECT

private Q_SLOTS:
    void BadInputEndsWithOneMessage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        Case("company", QStringList{"--empresa", "x"}, "La empresa 'x' no existe.");
        Case("protocol", QStringList{"--protocolo", "odbc"}, "El protocolo 'odbc' no existe");
        Case("library", QStringList{"--modulo", "no-existe.so"}, "No se pudo cargar el módulo");
        Case("option", QStringList{"--clave=secreto"}, "Las opciones no son válidas");
        // What can go wrong depends on the database: a server refuses a password or a connection,
        // while a file can be absent or hold something else.
        if (TestDatabase::IsPostgres()) {
            Case("password", QStringList(), "El servidor no aceptó el usuario 'ana' con esa clave.");
            Case("server", QStringList{"--servidor", "127.0.0.1:1"}, "No se pudo conectar");
        } else {
            Case("user", QStringList{"--usuario", "nadie"}, "El usuario 'nadie' no existe.");
            Case("file", QStringList{"--alias", "falta.db"}, "No existe el archivo de base de datos");
            Case("no database", QStringList{"--alias", "velmor.ini"}, "No se pudo leer la base de datos");
        }
    }

    void BadInputEndsWithOneMessage()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const Login& login = Db->Access;
        // Empty options mark the password case, the only one to send a wrong password. It travels
        // in the environment, which the process inherits, and must not turn up in the output.
        const QString password = options.isEmpty() ? "secreto" : login.Password;
        qputenv("VELMOR_CLAVE", password.toUtf8());

        QProcess host;
        host.setWorkingDirectory(Path("."));
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(BINARY_DIR "/velmor-host",
                   QStringList{"--protocolo", login.Protocol, "--alias", login.Alias, "--servidor", login.Server,
                               "--usuario", login.User, "--empresa", "1"} +
                       options);
        QVERIFY(host.waitForFinished());
        const QString output = host.readAll();
        VERIFY_CONTAINS(output, "velmor-host: " + message);
        QVERIFY2(output.count('\n') == 1 && !output.contains("secreto") && !output.contains("de base'"),
                 qPrintable(output));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 1);
        // Opening a database can create its file, so a wrong alias must be refused before that
        // happens.
        QVERIFY(!QFile::exists(Path("falta.db")));
    }

    void TheFormFollowsTheWindow()
    {
        const auto host = OpenHost(Db->Access);
        QCOMPARE(Find("FrmNmTulqa").geometry(), host->rect());
        host->resize(1100, 600);
        // The form may follow only after the resize event has been handled, hence the retry.
        QTRY_COMPARE(Find("FrmNmTulqa").size(), QSize(1100, 600));
    }

    void ClosingAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("stored");
        Case("save", Answer::Yes, "8", true, "8");
        Case("save fails", Answer::Yes, "x", false, "-");
        Case("discard", Answer::No, "x", true, "-");
        Case("go on", Answer::Cancel, "8", false, "-");
    }

    void ClosingAsksAboutUnsavedChanges()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, typed);
        const auto host = OpenHost(Db->Access);
        Press("F4");
        Fill("DBETasInte", typed);
        // Set before close(), which asks at once and returns only when it has an answer.
        Answers = {answer};
        QTEST(host->close(), "closes");
        const QString messages = Messages();
        VERIFY_CONTAINS(messages, "Hay cambios sin guardar");
        // The text is checked only for a save: x brings the complaint after Yes and goes without a
        // word when discarded.
        QCOMPARE(messages.contains("no es un número"), answer == Answer::Yes && typed == "x");
        QTEST(Db->Rows("SELECT TAS_INTE FROM NM_TULQA WHERE CAS_CONT = 101"), "stored");
    }
};

QTEST_MAIN(HostTest)
#include "HostTest.moc"
