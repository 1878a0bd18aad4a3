/*
 * Checks the rules that requests follow while they are shown, edited, saved and deleted: looked-up
 * names, defaults and stamps, contracts, end dates, credit limits and the locking of the state. A
 * test first changes the database where it needs to, then calls Load, edits through Set and stores
 * with Save, whose result is the message shown or an empty text. The outcome is read from the
 * fields, from the widgets or straight from the table. Tests with a _data partner run once for
 * each Case, whose values follow the order of the columns.
 */
#include "platform/runtime/Dates.h"
#include "tests/support/ModuleTest.h"

namespace {

const QString OverCeiling =
    "En este momento no se pueden realizar nuevas adjudicaciones, se ha superado el límite pactado en RERI.";
const QString NoCredit =
    "El crédito no puede ser enviado a nómina ya que supera la disponibilidad, debe ponerlo en espera.";

} // namespace

class RulesTest : public ModuleTest
{
    Q_OBJECT

    static bool StateUnlocked() { return Find("DBCmbEstSolicitud").isEnabled(); }

private Q_SLOTS:
    void KeysBecomeNames_data()
    {
        // A SET list for an UPDATE without WHERE, so every request gets the change and it does not
        // matter which one is current after Load.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("names");
        Case("everything", "TAS_INTE = 1", "Muñoz Peña Íñigo|U-1|Banco Norte|Norte Centro|RAD-101|S|UNO");
        // Branch 0 has no name of its own and shows the bank's; without a case, the filing number
        // and the indicator are empty.
        Case("branch 0, no case", "COD_SUCU = 0, CAS_CONT = NULL",
             "Muñoz Peña Íñigo|U-1|Banco Norte|Banco Norte|||UNO");
        Case("no contract, no bank", "NRO_CONT = NULL, ENT_FINA = NULL", "||||RAD-101|S|UNO");
        // The keys exist only for another company, so nothing may be found. The employee's name is
        // then a lone blank, not an empty text as in the row without a contract.
        Case("another company's", "COD_EMPL = 55, NRO_CONT = 'D-1', ENT_FINA = 30", " ||||||UNO");
    }

    void KeysBecomeNames()
    {
        QFETCH(QString, change);
        Db->Run("UPDATE NM_TULQA SET " + change);
        Load();
        QTEST(Values("DtfNmbEmpleado DtfCodInte DtfNmbEntidad DtfNmbSucursal DtfNroRadicado DtfIndCont DtfNmbEmpresa"),
              "names");
    }

    void RequestsAreDefaultedAndStamped()
    {
        Load();
        // Taken before Insert, so the stamp can be equal to it or later, but not earlier.
        const QDateTime start = Now();
        Requests().Insert();
        QCOMPARE(Values("COD_EMPR ACT_USUA ACT_ESTA TIP_ENTI COD_SUCU EST_SOLI RMT_TULQ COD_EMPL"),
                 "1|ANA|A|BAN|0|T||");
        QVERIFY(Field("ACT_HORA").AsDateTime() >= start);
        Requests().Cancel();

        // An edit that is cancelled must leave the earlier user, mark and time; only the saved one
        // below writes ANA and M.
        Requests().Edit();
        Requests().Cancel();
        QCOMPARE(Values("ACT_USUA ACT_ESTA ACT_HORA"), "LUIS|A|05/01/2024 09:30:00");
        Requests().Edit();
        QCOMPARE(Save(), "");
        QCOMPARE(Db->Rows("SELECT ACT_USUA, ACT_ESTA FROM NM_TULQA WHERE ACT_HORA > '2025-01-01'"), "ANA|M");
    }

    void TheEmployeeNeedsAnActiveContract()
    {
        Load();
        // Inactive, of another type, of another company, and nobody.
        for (const QString employee : {"80", "81", "55", ""}) {
            QCOMPARE(FailureOf([&] {
                         Set({{"COD_EMPL", employee}});
                     }),
                     "El empleado no existe o tipo de contrato no es valido");
            // The refused employee must not stick: the old number and the contract that belongs to
            // it are both still there.
            QCOMPARE(Values("COD_EMPL NRO_CONT"), "1032456789|C-1");
        }
        Set({{"COD_EMPL", "79"}});
        QCOMPARE(Values("NRO_CONT DtfNmbEmpleado"), "C-2|Marín Rosa");
    }

    void TheEndDateFollows_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QString>("end");
        Case("leap day", "29/02/2024", "1", "28/02/2025");
        Case("no years", "15/03/2024", "", "15/03/2024");
        Case("backwards, with a time", "15/03/2024 10:20", "-4", "15/03/2020 10:20:00");
        Case("no start", "", "3", "");
    }

    void TheEndDateFollows()
    {
        QFETCH(QString, start);
        QFETCH(QString, years);
        Load();
        Set({{"FEC_INIC", start}, {"ANI_PEND", years}});
        QTEST(Values("FEC_LIQU"), "end");
        // Drops the first pass, so that the second starts again from the stored values. The same
        // two fields are then set in the opposite order and must lead to the same end date.
        Requests().Cancel();
        Set({{"ANI_PEND", years}, {"FEC_INIC", start}});
        QTEST(Values("FEC_LIQU"), "end");
    }

    void AnEndDateBeyondTheCalendarIsRefused()
    {
        Load();
        VERIFY_CONTAINS(FailureOf([] { Set({{"ANI_PEND", "8000"}}); }), "fuera del calendario");
        // Only the end date is refused. The years typed stay in their field, and the end date
        // keeps its earlier value.
        QCOMPARE(Values("ANI_PEND FEC_LIQU"), "8000|01/02/2034");
    }

    void TheCreditLimitsGuardTheSave_data()
    {
        QTest::addColumn<double>("ceiling");
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("refusal");
        // Requests 2 and 4 hold 1,000 and 500.
        Case("at the ceiling", 2500.0, 5, "N", "1000", "C-2", "");
        // The 1,500 already held and 1,000.01 make 2,500.01, which is over the ceiling; with 1,000
        // the sum meets it exactly and passes.
        Case("a cent over", 2500.0, 5, "N", "1000,01", "C-2", OverCeiling);
        // 1,500 and 128.11 equal the ceiling in decimals, so a tiny excess from adding binary
        // fractions must not count.
        Case("doubles that add up to more", 1628.11, 5, "N", "128,11", "C-2", "");
        Case("over, on hold", 1500.0, 5, "E", "9000", "C-2", "");
        Case("over, unknown contract", 2500.0, 5, "N", "9000", "C-9", "");
        Case("over, no contract", 2500.0, 5, "N", "9000", "", "");
        // The ceiling is used up by the 1,500 held, so even an amount of 0 is turned away, and
        // with the other message.
        Case("nothing available", 1500.0, 5, "N", "0", "C-2", NoCredit);
        Case("a cent available", 1500.01, 5, "N", "0,01", "C-2", "");
        // Request 2 is itself among those held. Its old 1,000 must be left out: 500 from request 4
        // and the new 1,000 make 1,500.
        Case("in payroll, counted once", 1500.0, 2, "N", "1000", "C-2", "");
        Case("in payroll, raised", 1500.0, 2, "N", "1000,01", "C-2", OverCeiling);
    }

    void TheCreditLimitsGuardTheSave()
    {
        QFETCH(double, ceiling);
        QFETCH(int, request);
        QFETCH(QString, state);
        QFETCH(QString, amount);
        QFETCH(QString, contract);
        QFETCH(QString, refusal);
        // arg() writes a double with six significant digits by default. That just holds 1628.11
        // and 1500.01; a ceiling with more digits would be rounded here.
        Db->Run(QString("UPDATE NM_TULQA SET CAS_CONT = NULL;\nUPDATE NM_PAUVR SET TOP_MAXI = %1").arg(ceiling));
        Load();
        GoTo(request);
        Set({{"EST_SOLI", state}, {"MON_CRED", amount}, {"NRO_CONT", contract}});
        QCOMPARE(Save(), refusal);
        QCOMPARE(Requests().IsEditing(), !refusal.isEmpty());
        // ANA's name gets into the table only through a save, so this counts the rows written:
        // one, or none after a refusal.
        QCOMPARE(Db->Rows("SELECT COUNT(*) FROM NM_TULQA WHERE ACT_USUA = 'ANA'"), refusal.isEmpty() ? "1" : "0");
    }

    void TheChecksReadThisRequestWhateverTheGridShowed()
    {
        Db->AddRequests(100);
        Db->Run("UPDATE NM_TULQA SET COD_EMPL = 80, NRO_CONT = 'C-3' WHERE RMT_TULQ > 100");
        Load();
        Set({{"EST_SOLI", "N"}, {"MON_CRED", "1001"}});
        // Reading a whole column makes the lookups pass through the rows added above, whose
        // employee has an inactive contract.
        ColumnOf("DBGFrm", 2);
        // Confirms that the lookup now stands on another row's employee. If the save relied on it,
        // the ceiling would not be checked for this request.
        QCOMPARE(DtmNmTulqa->QryNmEmpleIND_ACTI.AsString(), "I");
        QCOMPARE(Save(), OverCeiling);
    }

    void TheAvailableCreditFollowsSavesAndDeletions()
    {
        Load();
        QCOMPARE(TextOf("LblCreDisp"), "$1.000,00");
        Set({{"EST_SOLI", "N"}, {"MON_CRED", "250,5"}, {"FEC_INIC", ""}});
        QCOMPARE(Save(), "Verifique que se diligenciaron los campos Fecha Inicio y Fecha Final.");
        QCOMPARE(TextOf("LblCreDisp"), "$749,50");
        // The message about the dates does not stop the save: the request is stored in state N
        // without a start date, and its 250.50 has been taken from the available credit.
        QCOMPARE(Db->Rows("SELECT EST_SOLI, FEC_INIC FROM NM_TULQA WHERE CAS_CONT = 101"), "N|-");
        QVERIFY(StateUnlocked());
        Requests().Delete();
        QCOMPARE(TextOf("LblCreDisp"), "$1.000,00");
    }

    void DecisionsLockTheState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("unlockedAfterSave");
        QTest::addColumn<bool>("unlockedOnReturn");
        Case("E", "E", false, true);
        Case("N", "N", false, false);
        Case("I", "I", false, false);
        Case("R", "R", false, false);
        Case("T", "T", true, true);
        Case("lower case", "n", true, true);
        // An empty state changes nothing on return, so the lock set by request 2, which was shown
        // in between, remains.
        Case("none, as the last request left it", "", true, false);
    }

    void DecisionsLockTheState()
    {
        QFETCH(QString, state);
        Load();
        Set({{"EST_SOLI", state}, {"CAS_CONT", ""}});
        QCOMPARE(Save(), "");
        QTEST(StateUnlocked(), "unlockedAfterSave");
        // Leaving and coming back makes the form work the lock out again from the stored state.
        GoTo(2);
        GoTo(1);
        QTEST(StateUnlocked(), "unlockedOnReturn");
    }

    void TheTaskIsTheCasesLatestStepInThisCompany()
    {
        Load();
        QCOMPARE(DtmNmTulqa->QryWfNhtarCOD_RESP.AsFloat(), 900);
        GoTo(3);
        QCOMPARE(DtmNmTulqa->QryWfNhtarCOD_RESP.AsFloat(), 901);
        GoTo(2);
        // Coming from request 3, the lookup must end up empty and not keep the task 901.
        QVERIFY(DtmNmTulqa->QryWfNhtar.IsEmpty());
    }
};

QTEST_MAIN(RulesTest)
#include "RulesTest.moc"
