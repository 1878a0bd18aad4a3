// Editing as it happens: the built library in the host's window, under a window manager, with real keys and clicks.
#include "host/HostWindow.h"
#include "tests/support/Clerk.h"
#include "tests/support/Office.h"

#include <QHeaderView>
#include <QScreen>
#include <QTableView>

namespace {

// The first request as Stored() gives it when a script has saved nothing, in the order of its
// SELECT: number, TOP_MONT 1200, MON_CRED 1000, no rate, 10 for ANI_PEND, then date, state and
// remark.
const QString Untouched = "1|1200|1000|-|10|2024-02-01|T|Año de gracia";
const QString BadRate = "Tasa de Interes: '6.5' no es un número válido.";
const QString Unsaved = "Hay cambios sin guardar. ¿Desea guardarlos?";
const QString Delete = "¿Desea eliminar el registro?";

} // namespace

class KeysTest : public Office
{
    Q_OBJECT

    std::optional<HostWindow> m_host;
    // Works on *m_host, so it is declared after the window and is also the first to go in
    // TearDown().
    std::optional<Clerk> m_clerk;

    void Start()
    {
        SetMessagePresenter({});
        // Removes the requests above number 1, so that one added by a script can be stored as
        // number 2, as `entered` expects.
        Db->Run("DELETE FROM NM_TULQA WHERE RMT_TULQ > 1;\nUPDATE NM_TULQA SET CAS_CONT = NULL");
        const Login& login = Db->Access;
        m_host.emplace(BINARY_DIR "/libCNmTulqa.so",
                       LoadParameters{login.Protocol, login.Alias, login.Server, login.User, login.Password, "1"});
        m_clerk.emplace(*m_host);
    }

    void TearDown() override
    {
        m_clerk.reset();
        m_host.reset();
    }

    QString Stored()
    {
        return Db->Rows("SELECT RMT_TULQ, TOP_MONT, MON_CRED, TAS_INTE, ANI_PEND, FEC_INIC, EST_SOLI, OBS_ERVA "
                        "FROM NM_TULQA WHERE COD_EMPR = 1 ORDER BY 1");
    }

    /// The form's state, the control that has the focus, and its text.
    QString Shown()
    {
        if (!m_host->isVisible())
            return "closed";
        // Relies on a child having taken the focus by now: focusWidget() gives null when none has.
        const QWidget& focused = *m_host->focusWidget();
        // A control without a text property gives an empty string. Trimming drops the blank this
        // leaves at the end, so a focused grid reads 'Consultando DBGFrm'.
        return QString("%1 %2 %3")
            .arg(m_host->findChild<QWidget*>("LblEstado")->property("text").toString(), focused.objectName(),
                 focused.property("text").toString())
            .trimmed();
    }

private Q_SLOTS:
    void WhatIsTypedIsKept_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const QString none;
        const QString amount = "F4 @DBETopMont ctrl+a '500' ";
        // Only TOP_MONT is typed, yet MON_CRED falls from 1000 to 500 with it.
        const QString capped = "1|500|500|-|10|2024-02-01|T|Año de gracia";
        Case("Alt, then a click", amount + "Alt_L @DBMObserva ctrl+s", none, capped, "Consultando DBMObserva");
        Case("a menu, then a click", amount + "alt+r Escape @DBMObserva ctrl+s", none, capped,
             "Consultando DBMObserva");
        Case("Alt, then the save", amount + "Alt_L ctrl+s Escape", none, capped, "Consultando DBETopMont 500");
        Case("Alt, then the amount that follows from it", amount + "Alt_L @DBEMonCredit ctrl+a '450' ctrl+s", none,
             "1|500|450|-|10|2024-02-01|T|Año de gracia", "Consultando DBEMonCredit 450");

        const QString rate = "F4 @DBETasInte '6.5' ";
        const QString refused = "Modificando DBETasInte 6.5";
        // The message comes twice, once for the click that leaves the field and once for the save,
        // and each Return closes one of them.
        Case("refused after Alt", rate + "Alt_L @DBEAniPend Return ctrl+s Return", BadRate + " // " + BadRate,
             Untouched, refused);
        // The x and the save are sent before the message is answered. One message and an unchanged
        // 6.5 show that neither got past it.
        Case("refused while typing ahead", rate + "@DBEAniPend,'x',ctrl+s Return", BadRate, Untouched, refused);
        Case("refused at two saves ahead", rate + "ctrl+s,ctrl+s,Escape Return", BadRate, Untouched, refused);
        Case("refused at a list", rate + "@DBCmbEstSolicitud Return", BadRate, Untouched, refused);
        Case("refused at the other page", rate + "F3 Return", BadRate, Untouched, refused);
        Case("refused at a look-up", rate + "@VpfEntidad Return", BadRate, Untouched, refused);
        Case("refused at a calendar", rate + "@VrFecSoli Return", BadRate, Untouched, refused);
        // Escape takes back the rate alone. Held down, it must not go on to cancel the record, or
        // the 3 typed into ANI_PEND would be lost.
        Case("taken back by a held key", "F4 @DBEAniPend ctrl+a '3' @DBETasInte '6.5' hold:Escape ctrl+s", none,
             "1|1200|1000|-|3|2024-02-01|T|Año de gracia", "Consultando DBETasInte");

        // The date is read day first, so 1/2/2027 is stored as 2027-02-01. MON_CRED becomes 1000
        // without being typed.
        const QString request = "ctrl+n '79' @DBETopMont '1500' @DBEFecInicio '1/2/2027' ";
        const QString entered = Untouched + ";2|1500|1000|-|-|2027-02-01|T|-";
        Case("Esc in a list", request + "@DBCmbEstSolicitud Escape ctrl+s", none, entered,
             "Consultando DBCmbEstSolicitud");
        Case("Esc held in a look-up", request + "@VpfEntidad hold:Escape ctrl+s", none, entered,
             "Consultando DBEFecInicio 01/02/2027");
        Case("Esc held in a look-up's list", request + "@VpfCodEmpl @CmbCampos hold:Escape @BitBtn2 ctrl+s", none,
             entered, "Consultando DBEFecInicio 01/02/2027");
        Case("Enter in a look-up's list", request + "@VpfEntidad @CmbCampos Down Return @BitBtn2 ctrl+s", none, entered,
             "Consultando DBEFecInicio 01/02/2027");
        // Ctrl+Delete takes away 'Año ' and leaves 'de gracia'; 'de_' then types 'de ' in front,
        // with an underscore for the blank because blanks separate the steps.
        Case("deleting a word", "F4 @DBMObserva ctrl+Home ctrl+Delete 'de_' ctrl+s", none,
             "1|1200|1000|-|10|2024-02-01|T|de de gracia", "Consultando DBMObserva");
        Case("editing keys in an edit", "F4 @DBENomEmple ctrl+Delete Insert", none, Untouched,
             "Consultando DBENomEmple Muñoz Peña Íñigo");
        Case("a blank at the delete question", "ctrl+Delete space", Delete, Untouched, "Consultando DBGFrm");
        // Two F8 sent ahead must raise one question. Tab moves from the answer that keeps the
        // record, where the case above pressed space, to the one that deletes it.
        Case("deleting, asked twice ahead", "F8,F8 Tab space", Delete, none, "Consultando DBGFrm");

        Case("pasting nothing", "F4 @DBMObserva ctrl+v F9 ctrl+v Escape", none, Untouched, "Consultando DBMObserva");
        Case("Tab around the page", "F4 @DBMObserva Tab Tab", none, Untouched, "Consultando cmbEmpresa");
        Case("Alt, then the other page", "Alt_L @qt_tabwidget_tabbar Escape", none, Untouched,
             "Consultando DBECodEmple 1032456789");
        Case("the attachment from the list", "F6 Return",
             "La empresa no tiene configurada la dirección del servidor de integración.", Untouched,
             "Consultando DBGFrm");

        Case("closing twice", amount + "alt+a s close Escape", Unsaved, Untouched, "Modificando DBETopMont 500");
        // Return answers the question with a save, which is refused. Had the held key also closed
        // that second message, BackSpace would have reached the edit and cut 6.5 to '6.'.
        Case("Enter held at the question", rate + "ctrl+q hold:Return BackSpace Return", Unsaved + " // " + BadRate,
             Untouched, refused);
        Case("closing twice and saving", amount + "ctrl+q close Return", Unsaved, capped, "closed");

        const QString date = "F4 @DBEFecInicio ctrl+a ";
        const auto storedOn = [](const QString& day) { return QString(Untouched).replace("2024-02-01", day); };
        Case("calendar on a typed date", date + "'10/3/2026' @VrFecInicio Right Return ctrl+s", none,
             storedOn("2026-03-11"), "Consultando DBEFecInicio 11/03/2026");
        // The refused 30/2/2026 is dropped and the calendar opens on the stored 2024-02-01, so
        // Right gives 2024-02-02.
        Case("calendar on refused text", date + "'30/2/2026' Tab Return @VrFecInicio Right Return ctrl+s",
             "Fecha Inicio: '30/2/2026' no es una fecha válida. Escríbala como 31/12/2026.", storedOn("2024-02-02"),
             "Consultando DBEFecInicio 02/02/2024");
        // A year typed over the days keeps day and month: 2024-02-01 becomes 2031-02-01, and Right
        // moves on to the 2nd.
        Case("a year over the days", date + "@VrFecInicio '2031' Return Right Return ctrl+s", none,
             storedOn("2031-02-02"), "Consultando DBEFecInicio 02/02/2031");
        Case("a year in the calendar", date + "@VrFecInicio @qt_calendar_yearbutton ctrl+a '2030' Return Return ctrl+s",
             none, storedOn("2030-02-01"), "Consultando DBEFecInicio 01/02/2030");
    }

    void WhatIsTypedIsKept()
    {
        QFETCH(QString, script);
        Start();
        m_clerk->Play(script);
        QTEST(m_clerk->Messages(), "messages");
        QTEST(Stored(), "stored");
        QTEST(Shown(), "shown");
    }

    void TheWindowFitsTheScreenAndTheListTheWindow()
    {
        Db->Run("UPDATE BI_EMPLE SET APE_EMPL = 'Cárdenas Gutiérrez', NOM_EMPL = 'María Fernanda';\n"
                "UPDATE NM_TULQA SET TOP_MONT = 120000000, MON_CRED = 120000000");
        Start();
        m_clerk->Play({});
        // frameGeometry() counts the window manager's title bar and borders, which geometry()
        // would leave out.
        QVERIFY(m_host->screen()->availableGeometry().contains(m_host->frameGeometry()));

        auto& grid = *m_host->findChild<QTableView*>("DBGFrm");
        // Both widths are read before the first pass, so the second is the width before
        // maximising, and the same command has to toggle the window back to it.
        for (const int width : {m_host->screen()->size().width(), m_host->width()}) {
            m_clerk->Play("maximise");
            QTRY_COMPARE(m_host->width(), width);
            grid.viewport()->repaint();
        }
        QVERIFY(grid.horizontalHeader()->length() <= grid.viewport()->width());
    }

    void AHostThatAskedInAWindowFailsInOne()
    {
        QProcess host;
        host.start(BINARY_DIR "/velmor-host", {"--protocolo", "postgresql", "--servidor", "127.0.0.1:1", "--alias",
                                               "velmor", "--usuario", "ana", "--empresa", "1"});
        QString answered;
        // Answers each window once. The whole list is remembered, so a prompt that is still
        // closing is not answered again; false makes qWaitFor() poll until the list has changed.
        const auto answerAnother = [&] {
            const QString windows = Output("wmctrl", {"-l"});
            if (windows.isEmpty() || windows == answered)
                return false;
            answered = windows;
            // The first word of a wmctrl line is the window's id. The same keys serve both
            // windows: x and Return fill in the prompt, and Return closes the failure.
            Output("xdotool", {"windowactivate", "--sync", windows.section(' ', 0, 0), "key", "x", "Return"});
            return true;
        };
        QVERIFY2(QTest::qWaitFor(answerAnother, 30'000), "the prompt");
        QVERIFY2(QTest::qWaitFor(answerAnother, 30'000), "the failure");
        QVERIFY(host.waitForFinished());
        QCOMPARE(host.exitCode(), 1);
    }
};

QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
