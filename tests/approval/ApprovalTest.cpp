/*
 * Runs approvals of a request against mail, attachment and domain servers and checks what each
 * leaves behind. Every test begins by loading the data and viewing the attachment, then saves a
 * decision and compares one line that counts hand-overs, mails and steps and names the copies
 * still in place. Dialogs are registered before the save that opens them. The fault tests use
 * their case names as the names of the faults, so the two lists must agree.
 */
#include "tests/support/ModuleTest.h"

namespace {

// The attachment is stored under this key and the hand-over path repeats it. Its numbers 1,
// 1032456789 and 101 come back in the recorded step as COD_EMPR, COD_EMPL and CAS_CONT.
const QString Key = "1/VNmTulqa/1032456789/101";
const QString Question = "Está seguro de realizar este proceso?";
const QString NotSeen = "No ha Visualizado el archivo Por Favor Verifique...";
const QString NotAuthorised = "Usted no esta autorizado para aprobar esta solicitud.";
// What Done() gives after viewing alone: nothing sent or recorded, and both copies still there. A
// completed approval removes both.
const QString Nothing = "hand-overs 0, mails 0, steps 0, local copy, server copy";

// Has to be called before the save, because the dialog is answered while the save is still
// running.
void ExpectLogon()
{
    ExpectDialog("FrmUsuario", [] {
        Fill("EdtPass", WindowsPassword);
        Press("Return");
    });
}

} // namespace

class ApprovalTest : public ModuleTest
{
    Q_OBJECT

    Peers m_peers{{"mail", "attachments", "domain", "closed"}};

    void LoadAndView(const QString& change = {})
    {
        // The change runs before Load(), so the form works on the changed rows. The attachment has
        // to be on the server before the click that fetches it.
        Use(m_peers);
        Db->Run(change);
        m_peers.Attach(Key, "carta.pdf", "documento");
        Load();
        Press("F4");
        Click("SpdBttnDocumentos");
    }

    /// Saves the decision, says yes, and returns the failure that ended the approval.
    QString Approve(const QString& state = "E")
    {
        // An empty result means that exactly the question was asked and no failure followed. A
        // missing question or a further message comes back behind "asked: ", so a comparison with
        // "" fails on it too.
        Answers = {Answer::Yes};
        Set({{"EST_SOLI", state}});
        const QString failure = Save();
        const QString asked = Messages();
        return asked == Question ? failure : "asked: " + asked;
    }

    QString LogPath() const { return Path("C/velmor/trem/NM/wrk/MailLog.txt"); }

    QString Done()
    {
        // Only steps written by ANA count, which keeps rows of other users out. After a complete
        // approval both file checks give an empty text and the line ends at the number of steps.
        return QString("hand-overs %1, mails %2, steps %3%4%5")
            .arg(m_peers.HandOvers().size())
            .arg(m_peers.Inbox().size())
            .arg(Db->Rows("SELECT COUNT(*) FROM WF_NHTAR WHERE ACT_USUA = 'ANA'"),
                 QFile::exists(Path("C/Integracion/carta.pdf")) ? ", local copy" : "",
                 m_peers.HasAttachment(Key) ? ", server copy" : "");
    }

    /// Brings about the fault of that name, or takes it away.
    void Fault(const QByteArray& name, bool present)
    {
        // The same call with the flag turned undoes the renaming, so a fault must be taken away
        // under the name that brought it about.
        const auto moveAside = [present](const QString& path) {
            present ? QDir().rename(path, path + ".aside") : QDir().rename(path + ".aside", path);
        };
        // With the table gone by its name, each statement on it fails. OTRA is one fixed name, so
        // only one table can be away at a time.
        const auto rename = [&](const QString& table) {
            Db->Run(QString(present ? "ALTER TABLE %1 RENAME TO OTRA" : "ALTER TABLE OTRA RENAME TO %1").arg(table));
        };
        if (name == "server down") {
            m_peers.Order(present ? "stop attachments" : "start attachments");
        } else if (name == "server silent") {
            // A paused server still exists but does not answer, which ends in a timeout and not in
            // a refused connection. The domain is named beside the short limit because the logon
            // still has to succeed.
            Configure(present ? "DominioWindows=VELMOR.TEST\nTiempoEspera=1" : "");
            // Started anew, so that it forgets the upload that was left waiting.
            for (const char* order :
                 present ? QList{"pause attachments"} : QList{"kill attachments", "start attachments"})
                m_peers.Order(order);
        } else if (name == "upload refused") {
            moveAside(m_peers.Path("attachments/accounts"));
        } else if (name == "templates unreadable") {
            rename("GN_INFNO");
        } else if (name == "log not writable") {
            moveAside(Path("C/velmor/trem"));
        } else if (name == "step query fails") {
            rename("WF_NHTAR");
        } else if (name == "insert rejected") {
            // Unlike the renamed table, this one can still be queried; only the insert fails.
            present ? Db->RejectInserts("WF_NHTAR") : Db->AcceptInserts("WF_NHTAR");
        }
    }

private Q_SLOTS:
    void EachDecisionIsMailedAndRecorded_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("highestStep");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("mail");
        // Subject and body, joined by a bar. The marks in angle brackets are expected to stay as
        // they are in this mail.
        const QString payroll = "A nómina <<nomempl>>|Señor Muñoz Peña Íñigo: 101 y 101 <<motrech>>";
        Case("payroll", "N", 1, 2, payroll);
        // Only the payroll decision after step 2 goes on to 3. After step 3 it records 2 again,
        // and "on hold" after step 2 stays at 2.
        Case("payroll after a step 2", "N", 2, 3, payroll);
        Case("payroll after a step 3", "N", 3, 2, payroll);
        Case("on hold again", "E", 2, 2, "En espera|Espera 101");
        Case("rejected", "R", 1, 2, "Rechazada|Motivo: Año de gracia");
        // The bare bar stands for an empty subject and an empty body: the mail is still sent.
        Case("inactive, with no template", "I", 1, 2, "|");
    }

    void EachDecisionIsMailedAndRecorded()
    {
        QFETCH(QString, state);
        QFETCH(int, highestStep);
        QFETCH(int, step);
        LoadAndView(QString("UPDATE WF_NHTAR SET RMT_CONT = %1").arg(highestStep));
        ExpectLogon();
        QCOMPARE(Approve(state), "");

        QCOMPARE(Done(), "hand-overs 1, mails 1, steps 1");
        const ReceivedMail mail = m_peers.Inbox().first();
        QTEST(mail.Headers["Subject"] + '|' + mail.Body, "mail");
        // The condition on the two times is a check in itself. If either is missing, or they are
        // in the wrong order, the new row drops out and the comparison fails.
        QCOMPARE(
            Db->Rows("SELECT ACT_ESTA, COD_EMPR, CAS_CONT, RMT_CONT, PAD_CONT, COD_FLUJ, COD_PROC, COD_RESP, COD_EMPL, "
                     "NRO_CONT, COD_ESTA FROM WF_NHTAR WHERE FEC_REGI >= ACT_HORA AND ACT_HORA > '2025-01-01'"),
            QString("A|1|101|%1|%1|7|%1|900|1032456789|C-1|%1").arg(step));
        // Only the beginning of the path is fixed, so the rest is left out of the comparison and
        // the file is read by the full name.
        const QString handOver = m_peers.HandOvers().first();
        QVERIFY(handOver.startsWith("entregas/" + Key + "/500/101/"));
        QCOMPARE(Contents(m_peers.Path("store/" + handOver)), "documento");
        QCOMPARE(Contents(LogPath()), "Correo Enviado Exitosamente\r\n");
        // The last one, because viewing has already opened the attachment.
        QCOMPARE(Opened.last(), "velmor/trem/NM/wrk/MailLog.txt");
    }

    void RefusalsLeaveTheDecisionSaved_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("message");
        Case("somebody else's", "", 3, NotAuthorised);
        // With the steps deleted and the user's number set to null, both sides lack a number. Two
        // missing numbers must not pass for the same person.
        Case("neither has a number", "DELETE FROM WF_NHTAR;\nUPDATE GN_USUAR SET COD_EMPL = NULL", 1, NotAuthorised);
        Case("another request's file", "", 5, NotSeen);
        // All requests now belong to one employee, so request 5 differs from the viewed one in its
        // case alone. Having seen one case does not count for another.
        Case("another case of the employee", "UPDATE NM_TULQA SET COD_EMPL = 1032456789", 5, NotSeen);
        // 3000000000 is more than a signed 32-bit number can hold (2147483647).
        Case("identification", "UPDATE NM_TULQA SET COD_EMPL = 3000000000 WHERE RMT_TULQ = 5", 5,
             "no admite esta identificación");
    }

    void RefusalsLeaveTheDecisionSaved()
    {
        QFETCH(QString, change);
        QFETCH(int, request);
        QFETCH(QString, message);
        LoadAndView(change);
        GoTo(request);
        Set({{"EST_SOLI", "R"}});
        VERIFY_CONTAINS(Save(), message);
        // Exactly the chosen request carries the decision, although the approval that follows the
        // saving was refused.
        QCOMPARE(Db->Rows("SELECT RMT_TULQ FROM NM_TULQA WHERE EST_SOLI = 'R'"), QString::number(request));
        QCOMPARE(Done(), Nothing);
    }

    void TheApproverNeedsAWindowsAccount()
    {
        LoadAndView("UPDATE GN_USUAR SET USU_WIND = NULL");
        QCOMPARE(Approve(),
                 "Usted no tiene asociado su usario de windows, por favor contactar al administrador del sistema.");
    }

    // One request goes through a "no", a cancelled logon, a logon and a second approval. The order
    // matters: each part relies on what the one before it left, above all on the password kept
    // from the third.
    void ThePasswordIsAskedUntilItIsProvenAndThenKept()
    {
        LoadAndView();
        Answers = {Answer::No};
        Set({{"EST_SOLI", "E"}});
        QCOMPARE(Save(), "");
        QCOMPARE(Messages(), Question);
        // The right password is typed but the dialog is cancelled, so it must not count as proven.
        ExpectDialog("FrmUsuario", [] {
            Type(WindowsPassword);
            Click("BitBtnRechazo");
        });
        // Cancelling is no failure and gives an empty result as well. Only the next line shows
        // that nothing was done.
        QCOMPARE(Approve(), "");
        QCOMPARE(Done(), Nothing);

        ExpectLogon();
        QCOMPARE(Approve(), "");
        Requests().Edit();
        // One viewing serves one completed approval. The next is refused until the file has been
        // opened again.
        QCOMPARE(Save(), NotSeen);

        m_peers.Attach(Key, "carta.pdf", "segunda versión");
        Click("SpdBttnDocumentos");
        // No logon is registered here, since the password proven above is still in use.
        QCOMPARE(Approve("N"), "");
        QCOMPARE(Done(), "hand-overs 2, mails 2, steps 2");
        // One line after two mails: the log is begun anew for each approval.
        QCOMPARE(Contents(LogPath()), "Correo Enviado Exitosamente\r\n");
    }

    void ASecondTryCompletesWhatAFaultEnded_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("handOvers");
        QTest::addColumn<int>("mails");
        // The two numbers tell how far the approval got: first the hand-over, then templates and
        // log, then the mail, last the step. A log that cannot be opened therefore stops the mail,
        // while a failing step comes after it.
        Case("server down", "No se pudo conectar", 0, 0);
        Case("server silent", "no respondió a tiempo", 0, 0);
        Case("upload refused", "negó el acceso", 0, 0);
        Case("templates unreadable", "La base de datos rechazó", 1, 0);
        Case("log not writable", "No se pudo escribir el archivo", 1, 0);
        Case("step query fails", "La base de datos rechazó", 1, 1);
        Case("insert rejected", "Error al insertar en WF_NHTAR. \rLa base de datos rechazó", 1, 1);
    }

    void ASecondTryCompletesWhatAFaultEnded()
    {
        QFETCH(QString, message);
        QFETCH(int, handOvers);
        QFETCH(int, mails);
        LoadAndView();
        // Counted before the fault, so that a form left behind by the failed approval shows up as
        // a higher number.
        const qsizetype widgets = QApplication::allWidgets().size();
        Fault(QTest::currentDataTag(), true);
        ExpectLogon();
        const QString failure = Approve();
        // Taken away before the checks, since a failed check leaves the function at once.
        Fault(QTest::currentDataTag(), false);
        VERIFY_CONTAINS(failure, message);
        QVERIFY(!failure.contains(WindowsPassword));
        QCOMPARE(Done(),
                 QString("hand-overs %1, mails %2, steps 0, local copy, server copy").arg(handOvers).arg(mails));
        QCOMPARE(QApplication::allWidgets().size(), widgets);

        // The password is already proven, so no logon is expected. The second try starts from the
        // beginning: after "insert rejected" there are 2 hand-overs and 2 mails, but 1 step.
        QCOMPARE(Approve(), "");
        QCOMPARE(Done(), QString("hand-overs %1, mails %2, steps 1").arg(handOvers + 1).arg(mails + 1));
    }

    void AFailedMailIsOnlyLogged()
    {
        LoadAndView("UPDATE BI_EMPLE SET BOX_MAIL = NULL");
        ExpectLogon();
        QCOMPARE(Approve(), "");
        QCOMPARE(Done(), "hand-overs 1, mails 0, steps 1");
        // The literal is split after \xe9 because the "d" that follows is a hexadecimal digit and
        // would be read as part of the escape. The log holds one byte for the accented letter.
        QCOMPARE(Contents(LogPath()), "Problemas Enviando Correo : La c\xe9"
                                      "dula: 1032456789 no tiene parametrizado el campo Mail Box en el Maestro de "
                                      "Empleado.\rRevise por favor.\r\n");
    }

    void AFullDiskUnderTheLogIsShownOnTheProgressForm()
    {
        LoadAndView();
        // /dev/full can be opened but refuses every write. That is later than in the case "log not
        // writable": the mail has gone out by then and the approval completes.
        QVERIFY(QFile::link("/dev/full", LogPath()));
        ExpectLogon();
        ExpectDialog("FrmInfoP50", [] {
            // The text is read and the form closed before the check, as a failed check would
            // otherwise leave the form open.
            const QString error = TextOf("LblError");
            Click("BtnCerrar");
            VERIFY_CONTAINS(error, "No se pudo escribir el archivo");
        });
        QCOMPARE(Approve(), "");
        QCOMPARE(Done(), "hand-overs 1, mails 1, steps 1");
    }

    void ARefusedDeletionComesAfterTheStep()
    {
        LoadAndView();
        // The server refuses to delete as a folder what is a file.
        QDir(m_peers.Path("store/adjuntos/" + Key)).removeRecursively();
        // A file now stands where the folder was, so the deletion is answered with a conflict. By
        // then the step is recorded, which is why the message warns against repeating the
        // approval.
        Put(m_peers.Path("store/adjuntos/" + Key), "");
        ExpectLogon();
        const QString failure = Approve();
        VERIFY_CONTAINS(failure, "La aprobación quedó registrada y no debe repetirse.");
        VERIFY_CONTAINS(failure, "HTTP 409");
        QCOMPARE(Done(), "hand-overs 1, mails 1, steps 1, server copy");
    }
};

QTEST_MAIN(ApprovalTest)
#include "ApprovalTest.moc"
