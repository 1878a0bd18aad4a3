/*
 * Drives a client data set against a test database through a LocalServer and checks what a form
 * relies on: event order, exact values, conflicts between users, filters and conditions. A Client
 * opens the requests of company 1 and stands on number 1, while Db->Run and Db->Rows go straight
 * to the tables, so a test can act as the other user or see what was really stored. In expected
 * texts a dash is a null and a bar separates columns. FailureOf runs a lambda and gives the text
 * of what it threw.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Exception.h"
#include "platform/server/LocalServer.h"
#include "platform/suite/Condition.h"
#include "tests/support/Office.h"

#include <future>

namespace {

/// A user with a connection of their own and the requests of company 1 open.
struct Client {
    // Members are built before this body runs, in the order of their declaration, so the fields
    // are already tied to Data when it opens.
    explicit Client(const Login& login)
        : Connection("DBVelmor", std::make_unique<LocalServer>(login))
    {
        Data.SMainTable = "NM_TULQA";
        Data.Open();
    }

    SDCOMConnection Connection;
    // The lambda keeps `this`, so a Client must stay where it was built.
    SClientDataSet Data{{"Data", "DtsPNmTulqa", [this] { return &Connection; },
                         "SELECT * FROM NM_TULQA WHERE COD_EMPR = 1 ORDER BY RMT_TULQ"}};
    TSmallintField Company{Data, "COD_EMPR", {}, foKey};
    TIntegerField Number{Data, "RMT_TULQ", {}, foKey};
    TFloatField Rate{Data, "TAS_INTE"};
    TDateTimeField Start{Data, "FEC_INIC"};
    TStringField Remarks{Data, "OBS_ERVA", 8};
    TStringField Calculated{Data, "DtfCalc", 20, {}, foCalculated};

    // Sets the company alone; the number is read after Post because saving assigns it, 6 when the
    // company has 1 to 5.
    int Append()
    {
        Data.Insert();
        Company.SetValue(1);
        Data.Post();
        return Number.AsInteger();
    }
};

} // namespace

class DataSetTest : public Office
{
    Q_OBJECT

private Q_SLOTS:
    void EventsComeInOrder()
    {
        Client client(Db->Access);
        QStringList events;
        // Adds the rate as it stands when the event fires. The name is copied because the returned
        // handler outlives this call.
        const auto note = [&](const QString& name) {
            return [&, name] { events.append(name + client.Rate.AsString()); };
        };
        client.Data.OnCalcFields = note("calc");
        client.Data.AfterEdit = note("edit");
        client.Data.OnNewRecord = note("new");
        client.Data.BeforePost = note("before");
        client.Data.AfterPost = note("after");
        client.Data.AfterScroll = note("scroll");
        client.Rate.OnValidate = note("validate");
        client.Rate.OnChange = note("change");

        VERIFY_CONTAINS(FailureOf([&] { client.Rate.SetValue(1); }), "no está en edición");
        client.Data.Edit();
        client.Rate.SetValue(7);
        client.Data.Post();
        // Row 1 starts with a null rate, so entries before SetValue carry no number; validate
        // already sees 7. Emptying the list lets the second half start afresh.
        QCOMPARE(std::exchange(events, {}).join(' '), "calc edit validate7 calc7 change7 calc7 before7 after7");

        client.Data.Insert();
        client.Data.Cancel();
        client.Data.Delete();
        client.Data.Refresh();
        // One scroll for each of the four calls. Cancel returns to row 1 with its 7; the row that
        // follows the deleted one has a null rate.
        QCOMPARE(events.join(' '), "new calc scroll scroll7 calc scroll calc scroll");
    }

    // 0.1 + 0.2 needs 17 significant digits, 1899-12-30 is day zero of a TDateTime, and the remark
    // is cut after eight characters, right behind the question mark. A second Client reads them,
    // so nothing comes from the first one's memory.
    void ValuesSurviveTheRoundTrip()
    {
        Client client(Db->Access);
        client.Data.Edit();
        client.Rate.SetValue(0.1 + 0.2);
        client.Start.SetValue(WallClock({1899, 12, 30}, {23, 59, 58}));
        client.Remarks.SetValue(R"('ñ\:x--?1234)");
        client.Data.Post();

        const Client other(Db->Access);
        // Compared with == because QCOMPARE lets doubles differ slightly.
        QVERIFY(other.Rate.AsFloat() == 0.1 + 0.2);
        QCOMPARE(other.Start.AsDateTime(), WallClock({1899, 12, 30}, {23, 59, 58}));
        QCOMPARE(other.Remarks.AsString(), R"('ñ\:x--?)");
    }

    void ASaveTouchesOnlyWhatChanged()
    {
        Client client(Db->Access);
        QCOMPARE(client.Remarks.AsString(), "Año de g");
        client.Data.Edit();
        client.Start.Clear();
        client.Data.Post();
        // Remarks holds eight characters. Had the save written it back too, the column would now
        // end at "Año de g".
        QCOMPARE(Db->Rows("SELECT FEC_INIC, TAS_INTE, OBS_ERVA FROM NM_TULQA WHERE CAS_CONT = 101"),
                 "-|-|Año de gracia");
    }

    void ASecondUserOverwritesNothing_data()
    {
        QTest::addColumn<QString>("meanwhile");
        // A null must not pass for 0 when the old row is compared, or this change would go
        // unnoticed.
        Case("a null got a value", "UPDATE NM_TULQA SET TAS_INTE = 0");
        Case("a value became null", "UPDATE NM_TULQA SET FEC_INIC = NULL");
        Case("deleted", "DELETE FROM NM_TULQA WHERE RMT_TULQ = 1");
    }

    void ASecondUserOverwritesNothing()
    {
        QFETCH(QString, meanwhile);
        Client client(Db->Access);
        Db->Run(meanwhile);
        const QString before = Db->Rows("SELECT * FROM NM_TULQA");

        // A refusal costs the user nothing: after the failed Delete the record can still be
        // edited, and after the failed Post the 9 and the edit state remain.
        VERIFY_CONTAINS(FailureOf([&] { client.Data.Delete(); }), "Otro usuario modificó");
        client.Data.Edit();
        client.Rate.SetValue(9);
        VERIFY_CONTAINS(FailureOf([&] { client.Data.Post(); }), "Otro usuario modificó");
        QCOMPARE(client.Data.State(), dsEdit);
        QCOMPARE(client.Rate.AsFloat(), 9);
        QCOMPARE(Db->Rows("SELECT * FROM NM_TULQA"), before);
    }

    void UsersWhoInsertAtOnceGetDifferentNumbers()
    {
        // Each thread has its own server. The 0 in Row{2, 0} is replaced by the server, and
        // element 1 of the returned row is the number given.
        const auto insertMany = [this] {
            LocalServer server(Db->Access);
            const std::vector<FieldDef> key = {{"COD_EMPR", ftSmallint, 0, foKey}, {"RMT_TULQ", ftInteger, 0, foKey}};
            QSet<int> numbers;
            for (int count = 0; count < 25; ++count)
                numbers.insert(server.ApplyUpdate({"DtsPNmTulqa", "NM_TULQA", key, {}, Row{2, 0}})[1].toInt());
            return numbers;
        };
        // launch::async forces a second thread; the default policy could wait for get() and run
        // the two one after the other.
        auto other = std::async(std::launch::async, insertMany);
        const QSet<int> mine = insertMany();
        // A number given twice would collapse in the union and leave fewer than 50. Company 2 had
        // one request, so 51 rows up to number 51 also mean no gaps.
        QCOMPARE((mine | other.get()).size(), 50);
        QCOMPARE(Db->Rows("SELECT COUNT(*), MAX(RMT_TULQ) FROM NM_TULQA WHERE COD_EMPR = 2"), "51|51");
    }

    // The row is saved before AfterPost runs, so the exception reaches the caller but request 6
    // stays.
    void AFailureAfterThePostDoesNotTakeItBack()
    {
        Client client(Db->Access);
        client.Data.AfterPost = [] { throw Exception("después"); };
        QCOMPARE(FailureOf([&] { client.Append(); }), "después");
        QCOMPARE(client.Data.State(), dsBrowse);
        QCOMPARE(Db->Rows("SELECT MAX(RMT_TULQ) FROM NM_TULQA"), "6");
    }

    void TheFilterHidesRowsAlsoAfterASave()
    {
        // Rates become -1, 0, 1 and 2 and request 5 keeps its null, so 3 and 4 pass the filter.
        // The appended request has a null rate and stays hidden.
        Db->Run("UPDATE NM_TULQA SET TAS_INTE = RMT_TULQ - 2 WHERE RMT_TULQ < 5");
        Client client(Db->Access);
        client.Data.Filter = "TAS_INTE > 0";
        client.Data.Refresh();
        QCOMPARE(client.Data.RecordCount(), 2);
        client.Append();
        QCOMPARE(client.Data.RecordCount(), 2);
    }

    void AResultMustHaveTheDeclaredFields()
    {
        Client client(Db->Access);
        VERIFY_CONTAINS(FailureOf([&] { client.Data.ReopenAs("SELECT COD_EMPR FROM NM_TULQA"); }), "'RMT_TULQ'");
        QVERIFY(!client.Data.Active() && client.Number.IsNull());
    }

    // Number 3 gives -9223372036854775808, whose absolute value does not fit in 64 bits, so the
    // query breaks on that row. Company 2 has just number 1 and gets its row.
    void AFailureHalfWayThroughAResultIsNoShortResult()
    {
        Database database(Db->Access);
        const QString overflowsAtTheThird =
            "SELECT ABS(-9223372036854775805 - RMT_TULQ) * 0 AS N FROM NM_TULQA WHERE COD_EMPR = :P";
        VERIFY_CONTAINS(FailureOf([&] { database.Select(overflowsAtTheThird, {{"P", 1}}); }), "base de datos");
        QCOMPARE(database.Select(overflowsAtTheThird, {{"P", 2}}).Rows.size(), 1u);
    }

    // Values go to the parameters by position, not by name: :Z takes 2, and the colon inside 'a:b'
    // starts no parameter. The result is 0 for success and 1 for a refusal, here a repeated row
    // and a missing value.
    void EjecutarSQLBindsInOrderOfAppearance()
    {
        LocalServer server(Db->Access);
        QVariant result;
        QString error;
        const QString insert = "INSERT INTO NM_VARIG VALUES (:Z, 'a:b', :A)";
        QCOMPARE(server.EjecutarSQL({insert, 2, "'); --"}, result, error), 0);
        QCOMPARE(Db->Rows("SELECT * FROM NM_VARIG"), "2|a:b|'); --");
        QCOMPARE(server.EjecutarSQL({insert, 2, "otra vez"}, result, error), 1);
        VERIFY_CONTAINS(error.toUpper(), "NM_VARIG");
        QCOMPARE(server.EjecutarSQL({insert, 3}, result, error), 1);
    }

    void ConditionsTreatValuesAsData_data()
    {
        using enum Comparison;
        QTest::addColumn<Condition>("condition");
        QTest::addColumn<QString>("found");
        const auto day = [](int number) { return WallClock({2024, 1, number}); };
        Case("accents in another case", Condition{"OBS_ERVA", StartsWith, "AÑO"}, "1");
        // As a LIKE wildcard, the percent sign would also find request 1, and the underscore any
        // filled remark.
        Case("a percent sign", Condition{"OBS_ERVA", Contains, "%"}, "3");
        Case("an underscore", Condition{"OBS_ERVA", Contains, "_"}, "");
        Case("a quote", Condition{"OBS_ERVA", Equal, "50% D'AQUÍ"}, "3");
        Case("SQL", Condition{"OBS_ERVA", Equal, "' OR '1'='1"}, "");
        // A plain SQL <> drops rows with a null, which this comparison has to keep.
        Case("different, or null", Condition{"CAS_CONT", NotEqual, 101}, "2345");
        // A day stands for its whole 24 hours, so Equal and AtMost both take in request 2, and
        // Greater starts after the day has ended.
        Case("a whole day", Condition{"ACT_HORA", Equal, day(6)}, "2");
        Case("after a whole day", Condition{"ACT_HORA", Greater, day(8)}, "5");
        Case("up to a day", Condition{"ACT_HORA", AtMost, day(6)}, "12");
        Case("between", Condition{"MON_CRED", Between, 400.0, 500.0}, "34");
        Case("empty", Condition{"ENT_FINA", IsEmpty}, "3");
        Case("filled", Condition{"OBS_ERVA", IsFilled}, "13");
    }

    void ConditionsTreatValuesAsData()
    {
        QFETCH(Condition, condition);
        Client client(Db->Access);
        // The company is part of the condition because company 2 has a request 1 as well.
        const WhereClause where = ToWhereClause({{"COD_EMPR", Comparison::Equal, 1}, condition}, true);
        client.Data.ReopenAs("SELECT * FROM NM_TULQA WHERE " + where.Text + " ORDER BY RMT_TULQ", where.Values);
        QString numbers;
        client.Data.ForEach([&] { numbers += client.Number.AsString(); });
        QTEST(numbers, "found");
    }
};

QTEST_MAIN(DataSetTest)
#include "DataSetTest.moc"
