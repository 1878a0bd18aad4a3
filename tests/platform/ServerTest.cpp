/*
 * Sends a small set of writes to a LocalServer under bad conditions, such as a cut connection or a
 * refused commit, and checks both the message and the stored result. Each write is a Command, a
 * function on a server; Writes pairs it with the Census expected once it has gone through, and
 * Untouched is the Census before. The later tests read values that do not fit their declared type,
 * an abandoned large result, a blob and texts with a NUL.
 */
#include "platform/runtime/Exception.h"
#include "platform/server/LocalServer.h"
#include "tests/support/Office.h"

#include <future>

namespace {

const std::vector<FieldDef> RequestFields = {
    {"COD_EMPR", ftSmallint, 0, foKey}, {"RMT_TULQ", ftInteger, 0, foKey}, {"TAS_INTE", ftFloat}};
const std::vector<FieldDef> NoteFields = {{"COD_EMPR", ftSmallint, 0, foKey},
                                          {"NOM_FORM", ftString, 40, foKey},
                                          {"RMT_REGI", ftInteger, 0, foKey},
                                          {"RMT_NOTA", ftInteger, 0, foKey}};

/// Requests, their rates, notes and workflow steps.
const QString Census =
    "SELECT COUNT(*), SUM(TAS_INTE), (SELECT COUNT(*) FROM GN_NOTAS), (SELECT COUNT(*) FROM WF_NHTAR)"
    " FROM NM_TULQA";
// The dash is the SUM over rates that are all null.
const QString Untouched = "6|-|0|5";

void Query(LocalServer& server)
{
    QCOMPARE(server.GetRecords({"DtsGnEmpre", {}, {}, {}}).Rows.size(), 3u);
}

// ApplyUpdate takes the old row and then the new one: without an old row it inserts, without a new
// one it deletes, and with both it updates. Values follow the order of RequestFields, and the
// number 0 is left for the server to assign.
void Insert(LocalServer& server)
{
    server.ApplyUpdate({"DtsPNmTulqa", "NM_TULQA", RequestFields, {}, Row{1, 0, {}}});
}

void Update(LocalServer& server)
{
    server.ApplyUpdate({"DtsPNmTulqa", "NM_TULQA", RequestFields, Row{1, 5, {}}, Row{1, 5, 8.0}});
}

void Delete(LocalServer& server)
{
    server.ApplyUpdate({"DtsPNmTulqa", "NM_TULQA", RequestFields, Row{1, 5, {}}, {}});
}

void AddNote(LocalServer& server)
{
    server.ApplyUpdate({"DtsPGnNotas", "GN_NOTAS", NoteFields, {}, Row{1, "FrmNmTulqa", 5, 0}});
}

void AddStep(LocalServer& server)
{
    const QString insert =
        "INSERT INTO WF_NHTAR (COD_EMPR, CAS_CONT, RMT_CONT, COD_FLUJ, COD_RESP) VALUES (1, :CASO, 2, 7, 900)";
    QVariant result;
    QString error;
    // EjecutarSQL reports a refusal by its result, so it is turned into an exception that
    // FailureOf can see.
    if (server.EjecutarSQL({insert, 105}, result, error) == 1)
        throw Exception(error);
}

using Command = std::function<void(LocalServer&)>;

void Writes()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("done");
    Case("a new request", Command(Insert), "7|-|0|5");
    Case("a change", Command(Update), "6|8|0|5");
    Case("a deletion", Command(Delete), "5|-|0|5");
    Case("a note", Command(AddNote), "6|-|1|5");
    Case("a workflow step", Command(AddStep), "6|-|0|6");
}

} // namespace

class ServerTest : public Office
{
    Q_OBJECT

private Q_SLOTS:
    void AConnectionLostWhileIdleIsReplaced_data()
    {
        Writes();
        Case("a query", Command(Query), Untouched);
    }

    void AConnectionLostWhileIdleIsReplaced()
    {
        SKIP_WITHOUT_SERVER();
        QFETCH(Command, command);
        LocalServer server(Db->Access);
        Query(server);
        // The Query before this makes sure that the server has a connection. All other client
        // sessions are then ended, waiting up to 60 seconds for each, so the command meets a dead
        // connection.
        Db->Run("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity"
                " WHERE backend_type = 'client backend' AND pid <> pg_backend_pid()");
        QCOMPARE(FailureOf([&] { command(server); }), "");
        QTEST(Db->Rows(Census), "done");
    }

    void ALostAnswerIsToldAsItIs_data() { Writes(); }

    // After the first cut nothing is stored and the user may try again. After the second the
    // change is stored but its confirmation is lost, so the message must claim neither outcome.
    // The order matters, because the second count starts from untouched data. The closing Query
    // shows that the same server object recovers.
    void ALostAnswerIsToldAsItIs()
    {
        SKIP_WITHOUT_SERVER();
        QFETCH(Command, command);
        LocalServer server(Db->RelayedAccess());

        TestDatabase::Cluster().Order("cut relay EXECUTE");
        VERIFY_CONTAINS(FailureOf([&] { command(server); }), "Intente de nuevo");
        QCOMPARE(Db->Rows(Census), Untouched);

        TestDatabase::Cluster().Order("cut relay COMMIT");
        VERIFY_CONTAINS(FailureOf([&] { command(server); }), "no se sabe si el cambio quedó guardado");
        QTEST(Db->Rows(Census), "done");
        Query(server);
    }

    // On PostgreSQL the deferred constraint is checked at COMMIT, where request 5 with rate 8
    // collides with request 1. Company 2's request goes first because it is also number 1 and
    // would get the same 8.
    void ARefusedCommitIsNoUnknownOutcome()
    {
        // On SQLite, a reader keeps a writer from committing.
        Db->Run(TestDatabase::IsPostgres()
                    ? "DELETE FROM NM_TULQA WHERE COD_EMPR = 2;\nUPDATE NM_TULQA SET TAS_INTE = 8 WHERE RMT_TULQ = 1;\n"
                      "ALTER TABLE NM_TULQA ADD UNIQUE (TAS_INTE) INITIALLY DEFERRED"
                    : "BEGIN;\nSELECT * FROM NM_TULQA");
        LocalServer server(Db->Access);
        VERIFY_CONTAINS(FailureOf([&] { Update(server); }), TestDatabase::IsPostgres() ? "rechazó" : "ocupada");
        QCOMPARE(Db->Rows("SELECT TAS_INTE FROM NM_TULQA WHERE RMT_TULQ = 5"), "-");
    }

    void ANoteDoesNotOutliveItsRequest()
    {
        Db->Run("BEGIN;\nDELETE FROM NM_TULQA WHERE RMT_TULQ = 5");
        // Runs on another thread because the note may have to wait for the open deletion, which
        // this thread must be free to commit.
        auto refusal = std::async(std::launch::async, [this] {
            LocalServer server(Db->Access);
            return FailureOf([&] { AddNote(server); });
        });
        refusal.wait_for(std::chrono::milliseconds(300)); // lets the note come while the deletion is under way
        Db->Run("COMMIT");
        VERIFY_CONTAINS(refusal.get(), "Otro usuario eliminó");
        QCOMPARE(Db->Rows("SELECT * FROM GN_NOTAS"), "");
    }

    void AValueOfAnotherTypeNamesItsRow_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        Case("no date", "FEC_INIC", "infinity");
        Case("a year of five digits", "FEC_INIC", "12024-02-01 00:00:00");
        Case("another era", "FEC_INIC", "2024-02-01 00:00:00 BC");
        Case("no number", "TAS_INTE", "NaN");
        // SQLite lets a column hold a value of another type; 3000000000 is beyond the 2147483647
        // of a 32-bit integer.
        if (!TestDatabase::IsPostgres()) {
            Case("a number for a date", "FEC_INIC", "45000");
            Case("too large", "CAS_CONT", "3000000000");
        }
    }

    void AValueOfAnotherTypeNamesItsRow()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        Db->Run(QString("UPDATE NM_TULQA SET %1 = '%2' WHERE RMT_TULQ = 3").arg(column, value));
        std::vector<FieldDef> fields = {{"FEC_INIC", ftDateTime}, {"CAS_CONT", ftInteger}};
        // RequestFields brings the key fields, by which the message names the row.
        fields.insert(fields.end(), RequestFields.begin(), RequestFields.end());
        const QString told = FailureOf([&] { Database(Db->Access).Select("SELECT * FROM NM_TULQA", {}, fields); });
        VERIFY_CONTAINS(told, column + " guarda un valor que no es de su tipo: '" + value + "'");
        VERIFY_CONTAINS(told, "COD_EMPR = 1, RMT_TULQ = 3");
    }

    void AnAbandonedResultHoldsNoLock()
    {
        SKIP_WITHOUT_SERVER();
        Db->AddRequests(50'000);
        Database database(Db->Access);
        const QString moreThanASocketHolds = "SELECT * FROM NM_TULQA, GN_EMPRE";
        // Declaring EST_SOLI as a number makes the reading fail with much of some 150,000 rows
        // still to come. The Database stays alive during the lock check, so a lock cannot be gone
        // merely because the connection closed.
        const auto misread = [&] { database.Select(moreThanASocketHolds, {}, {{"EST_SOLI", ftFloat}}); };
        VERIFY_CONTAINS(FailureOf(misread), "no es de su tipo");
        QCOMPARE(Db->Rows("SELECT mode FROM pg_locks WHERE relation = 'nm_tulqa'::regclass AND mode = 'AccessShareLock'"
                          " AND pid IN (SELECT pid FROM pg_stat_activity WHERE backend_type = 'client backend')"),
                 "");
    }

    void ABlobComesBackWhole()
    {
        // The length is given because the NUL would otherwise end the array after four bytes.
        const QByteArray logo("\x89PNG\0\\'\xff", 8);
        Database database(Db->Access);
        database.Execute("UPDATE GN_EMPRE SET BMP_REPO = :LOGO", {{"LOGO", logo}});
        QCOMPARE(database.Select("SELECT BMP_REPO FROM GN_EMPRE").Rows.at(0).at(0), logo);
    }

    void ANulPassesInNeitherDirection()
    {
        Database database(Db->Access);
        const QString query = "SELECT OBS_ERVA FROM NM_TULQA WHERE RMT_TULQ = 3";
        database.Execute("UPDATE NM_TULQA SET OBS_ERVA = :TEXTO", {{"TEXTO", QString::fromUtf8("a\0b", 3)}});
        QCOMPARE(Db->Rows(query + " AND OBS_ERVA = 'ab'"), "ab");
        // X'630064' is c, NUL, d. PostgreSQL text cannot hold a NUL, so reading one is tried on
        // SQLite alone.
        if (!TestDatabase::IsPostgres()) {
            Db->Run("UPDATE NM_TULQA SET OBS_ERVA = CAST(X'630064' AS TEXT)");
            QCOMPARE(database.Select(query).Rows.at(0).at(0), "cd");
        }
    }
};

QTEST_MAIN(ServerTest)
#include "ServerTest.moc"
