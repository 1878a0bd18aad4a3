#include "tests/support/Hosted.h"
#include "tests/support/Office.h"

#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

namespace {

/// Saves request 1 again and again with one number in three of its fields, and prints each number once it is saved.
int SaveUntilKilled(const QStringList& login)
{
    const auto host = OpenHost({login[0], login[1], login[2], login[3], login[4]});
    Press("F4");
    for (int number = 1; number < 1000; ++number) {
        Fill("DBMObserva", QString::number(number));
        Fill("DBETopMont", QString::number(number));
        std::printf("saving %d\n", number);
        std::fflush(stdout);
        Press("Ctrl+S");
    }
    return EXIT_FAILURE;
}

} // namespace

class FaultsTest : public Office
{
    Q_OBJECT

private Q_SLOTS:
    void AKilledHostLeavesRequestsWhole()
    {
        const Login& login = Db->Access;
        QRandomGenerator random(11);
        for (int round = 0; round < 15; ++round) {
            QProcess host;
            host.start(QCoreApplication::applicationFilePath(),
                       {"--save", login.Protocol, login.Alias, login.Server, login.User, login.Password});
            QByteArray said;
            while (!said.contains("saving 2\n")) {
                QVERIFY2(host.waitForReadyRead(60'000), host.readAllStandardError());
                said += host.readAll();
            }
            QThread::usleep(random.bounded(6000));
            host.kill();
            host.waitForFinished();

            const int last = (said + host.readAll()).trimmed().split(' ').last().toInt();
            const QString stored = Db->Rows("SELECT OBS_ERVA, TOP_MONT, MON_CRED FROM NM_TULQA WHERE CAS_CONT = 101");
            const QString whole = "%1|%1|%1";
            QVERIFY2(stored == whole.arg(last) || stored == whole.arg(last - 1), qPrintable(stored));
        }
        if (!TestDatabase::IsPostgres())
            QCOMPARE(Db->Rows("PRAGMA integrity_check"), "ok");
    }

    void TheFormOutlivesItsServer()
    {
        if (!TestDatabase::IsPostgres())
            QSKIP("SQLite has no server.");
        const auto host = OpenHost(Db->Access);
        Press("F4");
        Fill("DBETasInte", "8");

        TestDatabase::Cluster().Order("stop postgres");
        Press("Ctrl+S");
        const QString told = Messages();
        TestDatabase::Cluster().Order("start postgres");
        VERIFY_CONTAINS(told, "No se pudo conectar");
        QCOMPARE(TextOf("DBETasInte") + ' ' + TextOf("LblEstado"), "8 Modificando");
        Press("Ctrl+S");

        // A restart that the form did not notice costs no message at all.
        TestDatabase::Cluster().Order("stop postgres");
        TestDatabase::Cluster().Order("start postgres");
        Press("Alt+Right");
        Fill("DBETasInte", "9");
        Press("Ctrl+S");
        Db->Reconnect();
        QCOMPARE(Db->Rows("SELECT RMT_TULQ, TAS_INTE FROM NM_TULQA WHERE TAS_INTE > 0 ORDER BY 1"), "1|8;2|9");
    }
};

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    if (QApplication::arguments().value(1) == "--save")
        return SaveUntilKilled(QApplication::arguments().mid(2));
    FaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FaultsTest.moc"
