/*
 * Puts the form through faults from outside: a process killed in the middle of a save, a database
 * server that stops or loses a commit, a midnight missing from the time zone, and NUL characters
 * on the clipboard. The program has two roles. Started with "--save" it is the victim, saving and
 * reporting its progress on standard output; otherwise it runs the tests, one of which starts
 * itself in the first role and kills it. Tests that need a real server skip themselves without
 * one.
 */
#include "tests/support/Hosted.h"
#include "tests/support/Office.h"

#include <QClipboard>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

#include <cstdio>
#include <ctime>

namespace {

/// Saves request 1 again and again with one number in three of its fields, and prints each number once it is saved.
int SaveUntilKilled(const QStringList& login)
{
    // The order must match the arguments that AKilledHostLeavesRequestsWhole passes: protocol,
    // alias, server, user, password.
    const auto host = OpenHost({login[0], login[1], login[2], login[3], login[4]});
    Press("F4");
    // Staying below 1000 keeps the credit equal to the top amount, as a larger one would be cut to
    // the limit. Coming to the end means that nobody killed the process, hence the failure code.
    for (int number = 1; number < 1000; ++number) {
        Fill("DBMObserva", QString::number(number));
        Fill("DBETopMont", QString::number(number));
        // Printed before the save starts, so the last number read may or may not be stored, but
        // the one before it is.
        std::printf("saving %d\n", number);
        // Output to a pipe is buffered, and a kill would lose what is still in the buffer.
        std::fflush(stdout);
        Press("Ctrl+S");
    }
    return EXIT_FAILURE;
}

/// Pastes `text` over what an edit holds, with a NUL for each "#".
void PasteWithNuls(const QString& name, QString text)
{
    QApplication::clipboard()->setText(text.replace('#', QChar(0)));
    Click(name);
    Press("Ctrl+A Ctrl+V");
}

} // namespace

class FaultsTest : public Office
{
    Q_OBJECT

private Q_SLOTS:
    void AKilledHostLeavesRequestsWhole()
    {
        const Login& login = Db->Access;
        // A fixed seed gives the same delays in each run, while the rounds still strike at
        // different moments.
        QRandomGenerator random(11);
        for (int round = 0; round < 15; ++round) {
            QProcess host;
            host.start(QCoreApplication::applicationFilePath(),
                       {"--save", login.Protocol, login.Alias, login.Server, login.User, login.Password});
            QByteArray said;
            // By "saving 2" the first save is over, so the row holds equal numbers whichever save
            // the kill meets. Killed any earlier, it could still hold its original values.
            while (!said.contains("saving 2\n")) {
                QVERIFY2(host.waitForReadyRead(60'000), host.readAllStandardError());
                said += host.readAll();
            }
            QThread::usleep(random.bounded(6000));
            host.kill();
            host.waitForFinished();

            // What the process wrote just before its death is read too, or the last number would
            // be too low.
            const int last = (said + host.readAll()).trimmed().split(' ').last().toInt();
            const QString stored = Db->Rows("SELECT OBS_ERVA, TOP_MONT, MON_CRED FROM NM_TULQA WHERE CAS_CONT = 101");
            const QString whole = "%1|%1|%1";
            // With 7 as the last number, 7|7|7 and 6|6|6 are whole; a mixture such as 7|6|6 is a
            // save torn apart.
            QVERIFY2(stored == whole.arg(last) || stored == whole.arg(last - 1), qPrintable(stored));
        }
        // This statement is SQLite's own check of the database file, so it is left out with
        // PostgreSQL.
        if (!TestDatabase::IsPostgres())
            QCOMPARE(Db->Rows("PRAGMA integrity_check"), "ok");
    }

    void TheFormOutlivesItsServer()
    {
        SKIP_WITHOUT_SERVER();
        const auto host = OpenHost(Db->Access);
        Press("F4");
        Fill("DBETasInte", "8");

        TestDatabase::Cluster().Order("stop postgres");
        Press("Ctrl+S");
        // Read now but checked only after the server is up again, so that a failed check does not
        // leave it stopped for other tests.
        const QString told = Messages();
        TestDatabase::Cluster().Order("start postgres");
        VERIFY_CONTAINS(told, "No se pudo conectar");
        // The failed save must keep both the typed value and the editing state, so that the next
        // Ctrl+S can simply repeat it.
        QCOMPARE(TextOf("DBETasInte") + ' ' + TextOf("LblEstado"), "8 Modificando");
        Press("Ctrl+S");

        // A restart that the form did not notice costs no message at all.
        TestDatabase::Cluster().Order("stop postgres");
        TestDatabase::Cluster().Order("start postgres");
        Press("Alt+Right");
        Fill("DBETasInte", "9");
        Press("Ctrl+S");
        TestDatabase::Cluster().Order("restart postgres");
        Press("Alt+Right");
        // The restarts also broke the connection that the test itself uses.
        Db->Reconnect();
        QCOMPARE(Db->Rows("SELECT RMT_TULQ, TAS_INTE FROM NM_TULQA WHERE TAS_INTE > 0 ORDER BY 1"), "1|8;2|9");
    }

    void ANoteOfUnknownFateCanBeLookedFor()
    {
        SKIP_WITHOUT_SERVER();
        const auto host = OpenHost(Db->RelayedAccess());
        // Ordered only after the form is open, so the cut meets the commit of the note. The last
        // check shows that the server did store it.
        TestDatabase::Cluster().Order("cut relay COMMIT");
        Answers = {Answer::No};
        ExpectDialog("Notes", [this] {
            Type("llamó");
            Click("BtnAgregar");
            // The stored note and the text still waiting in the edit are read together: the user
            // can see that it arrived and need not add it twice.
            const QString shown = TextOf("MemNotas").simplified() + " / " + TextOf("MemNueva");
            Click("BtnCerrar");
            VERIFY_CONTAINS(Messages(), "no se sabe si el cambio quedó guardado");
            VERIFY_CONTAINS(shown, "ANA llamó / llamó");
        });
        Press("F9");
        // A note added a second time would show up here as another row.
        QCOMPARE(Db->Rows("SELECT TEX_NOTA FROM GN_NOTAS"), "llamó");
    }

    // In Bogotá, 2 May 1992 was followed by one o'clock on the 3rd.
    void AMidnightThatTheClocksSkippedIsADateLikeAnyOther()
    {
        // A variable that was not set gives a null array, and it must be unset again rather than
        // set to an empty text. tzset makes the C library read the change.
        const auto restoreZone = qScopeGuard([zone = qgetenv("TZ")] {
            zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
            tzset();
        });
        qputenv("TZ", "America/Bogota");
        tzset();
        // Makes sure that the system's zone data has this gap, as the test would prove nothing
        // without it.
        QCOMPARE(QDate(1992, 5, 3).startOfDay().time(), QTime(1, 0));

        // Half past midnight lies within the skipped hour, and must be shown as stored, not moved
        // to 01:30.
        Db->Run("UPDATE NM_TULQA SET FEC_SOLI = '1992-05-03', ACT_HORA = '1992-05-03 00:30:00' WHERE RMT_TULQ = 1");
        const auto host = OpenHost(Db->Access);
        Press("F4");
        QCOMPARE(TextOf("DBEFecSoli") + ';' + TextOf("DBEHora"), "03/05/1992;03/05/1992 00:30:00");

        // Cast to text so that the stored characters are compared, not a date that was converted
        // on the way.
        const QString stored =
            "SELECT CAST(FEC_INIC AS TEXT), CAST(FEC_LIQU AS TEXT) FROM NM_TULQA WHERE CAS_CONT = 101";
        // The skipped day first comes out of a calculation, 1982 plus ten years, and is then typed
        // in as the start.
        Fill("DBEFecInicio", "03/05/1982");
        Press("Ctrl+S");
        QCOMPARE(Db->Rows(stored), "1982-05-03|1992-05-03");
        Fill("DBEFecInicio", "03/05/1992");
        Press("Ctrl+S");
        QCOMPARE(Db->Rows(stored), "1992-05-03|2002-05-03");

        ExpectDialog("QueryDialog", [] {
            Fill("EdtFEC_INIC", "03/05/1992");
            Press("Return");
        });
        Press("Ctrl+F");
        QCOMPARE(ColumnOf("DBGFrm", 5), "03/05/1992");
    }

    void APastedNulIsDropped()
    {
        const auto host = OpenHost(Db->Access);
        Press("F4");
        PasteWithNuls("DBMObserva", "uno#dos");
        Press("Tab");
        QCOMPARE(TextOf("DBMObserva"), "unodos");
        ExpectDialog("Captura", [] {
            Choose("CmbCampos", "Nombre Entidad");
            // Without the NUL this is "banco s", which finds entity 20; the save below stores that
            // code.
            PasteWithNuls("edtBusqueda", "banco# s");
            Press("Return");
        });
        Click("VpfEntidad");
        Press("Ctrl+S");
        ExpectDialog("Notes", [] {
            PasteWithNuls("MemNueva", "tres#cuatro");
            Click("BtnAgregar");
            Click("BtnCerrar");
        });
        Press("F9");
        // The tables are not joined by a key, but one request and one note give exactly one row.
        QCOMPARE(Db->Rows("SELECT OBS_ERVA, ENT_FINA, TEX_NOTA FROM NM_TULQA, GN_NOTAS WHERE CAS_CONT = 101"),
                 "unodos|20|trescuatro");

        ExpectDialog("QueryDialog", [] {
            PasteWithNuls("EdtOBS_ERVA", "un#odos");
            Choose("CmbFEC_INIC", "menor que");
            PasteWithNuls("EdtFEC_INIC", "31/12#/2024");
            Press("Return");
        });
        Press("Ctrl+F");
        QCOMPARE(ColumnOf("DBGFrm", 3), "1");
    }
};

// Its own main instead of QTEST_MAIN, because the role has to be chosen before any test starts.
// mid(2) drops the program name and "--save" and leaves the five login values.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    if (QApplication::arguments().value(1) == "--save")
        return SaveUntilKilled(QApplication::arguments().mid(2));
    FaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FaultsTest.moc"
