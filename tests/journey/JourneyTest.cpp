// A clerk's day with the built library, real servers and real message boxes: keys and clicks in, and the results
// checked from outside.
#include "tests/support/Hosted.h"
#include "tests/support/Office.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

// The place of the attachments of request 1; the last two parts are its employee code and its
// CAS_CONT. The same text is looked for in the server's log.
const QString Key = "1/VNmTulqa/1032456789/101";

void ExpectMessage(const QString& part, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    // Captured by copy, since ExpectMessage has returned long before the box opens.
    ExpectDialog("QMessageBox", [=] {
        auto& box = static_cast<QMessageBox&>(FrontWindow());
        const QString text = box.text();
        // Clicked before the text is checked, so that an unexpected text does not leave a modal
        // box open and the test hanging.
        QTest::mouseClick(box.button(button), Qt::LeftButton);
        VERIFY_CONTAINS(text, part);
    });
}

void LookUp(const QString& button, const QString& column, const QString& text)
{
    ExpectDialog("Captura", [=] {
        Choose("CmbCampos", column);
        Fill("edtBusqueda", text);
        Press("Return");
    });
    Click(button);
}

} // namespace

// The steps are plain members and not slots, so Qt Test does not run them by themselves. The one
// slot calls them in order, as each builds on what the earlier ones stored.
class JourneyTest : public Office
{
    Q_OBJECT

    Peers m_peers{{"mail", "attachments", "domain"}};

    void EnterARequest()
    {
        Press("Ctrl+N");
        LookUp("VpfCodEmpl", "Apellidos", "mar");
        LookUp("VpfEntidad", "Nombre Entidad", "banco s");
        LookUp("VpfSucursal", "Código Sucursal", "4");
        Fill("DBETopMont", "1.800");
        Fill("DBEFecInicio", "29/02/2028");
        // 1.800 is above the limit, so the credit calculated from it stops at 1.000.
        QCOMPARE(TextOf("DBEMonCredit"), "$1.000,00");
        Fill("DBEAniPend", "5");
        Choose("DBCmbEstSolicitud", "Nómina");
        // One cent over the limit, typed directly into the credit. Saving for payroll is refused,
        // and the highest number staying at 5 shows that nothing was stored.
        Fill("DBEMonCredit", "1000,01");
        ExpectMessage("se ha superado el límite pactado en RERI.");
        Press("Ctrl+S");
        QCOMPARE(Db->Rows("SELECT MAX(RMT_TULQ) FROM NM_TULQA"), "5");

        Choose("DBCmbEstSolicitud", "Espera");
        Fill("DBEMonCredit", "1000");
        Press("Ctrl+S");
        // The final date is 29 February 2028 plus 5 years; 2033 has no such day, so it becomes the
        // 28th.
        QCOMPARE(Db->Rows("SELECT COD_EMPL, NRO_CONT, ENT_FINA, COD_SUCU, TOP_MONT, MON_CRED, FEC_LIQU, EST_SOLI "
                          "FROM NM_TULQA WHERE RMT_TULQ = 6"),
                 "79|C-2|20|4|1800|1000|2033-02-28|E");
    }

    void SendAnotherToPayroll()
    {
        Press("Alt+Home");
        Click("SpdBttnDocumentos");
        QCOMPARE(Contents(Path("C/" + Opened.value(0))), "%PDF certificado");

        Choose("DBCmbEstSolicitud", "Nómina");
        ExpectMessage("Está seguro de realizar este proceso?", QMessageBox::Yes);
        // Both dialogs are prepared before the Ctrl+S that leads to them. The wrong password must
        // bring an error and leave the dialog open for a second try.
        ExpectDialog("FrmUsuario", [] {
            Type("equivocada");
            ExpectMessage("Error de inicio de Sesión");
            Press("Return");
            Fill("EdtPass", WindowsPassword);
            Click("BitBtnAprobar");
        });
        Press("Ctrl+S");

        QCOMPARE(Db->Rows("SELECT EST_SOLI, RMT_CONT FROM NM_TULQA S, WF_NHTAR T "
                          "WHERE S.CAS_CONT = T.CAS_CONT AND T.ACT_USUA = 'ANA'"),
                 "N|2");
        const QList<ReceivedMail> inbox = m_peers.Inbox();
        QCOMPARE(inbox.size(), 1);
        QCOMPARE(inbox[0].Headers["To"], "inigo@uno.example");
        VERIFY_CONTAINS(inbox[0].Body, "Señor Muñoz Peña Íñigo: 101");
        // The file handed over must have the same content as the attachment, and only then may the
        // original and the working copy be gone, as the next check asks.
        QCOMPARE(Contents(m_peers.Path("store/" + m_peers.HandOvers().value(0))), "%PDF certificado");
        QVERIFY(!m_peers.HasAttachment(Key) && QDir(Path("C/Integracion")).isEmpty());
        VERIFY_CONTAINS(Contents(m_peers.Path("attachments/access.log")), "DELETE /adjuntos/" + Key + "/ ana 204");
        QCOMPARE(Contents(Path("C/" + Opened.value(1))), "Correo Enviado Exitosamente\r\n");
    }

    void ExportTheReport()
    {
        ExpectDialog("Preview", [this] {
            // The file dialog opens from within the preview, so its handler is set there, just
            // before F12.
            ExpectDialog("QFileDialog", [this] {
                Press("Ctrl+A");
                Type(Path("lista.pdf"));
                Press("Return");
            });
            Press("F12");
            Click("BtnCerrar");
        });
        Click("spbPreview");
        // "-" sends the text to standard output, and simplified turns the column gaps into single
        // blanks, so the rows can be searched for as plain text.
        const QString text = Output("pdftotext", {"-layout", Path("lista.pdf"), "-"}).simplified();
        VERIFY_CONTAINS(text, "$1.200,00 $1.000,00 Nómina 01/02/2024");
        VERIFY_CONTAINS(text, "$1.800,00 $1.000,00 Espera 29/02/2028 28/02/2033");
    }

    void ChangeCompany()
    {
        Choose("cmbEmpresa", "2 - Compañía Dos");
        QCOMPARE(TextOf("DBENomEmple") + ' ' + TextOf("LblCreDisp"), "Duarte Leo $500,00");
        ExpectMessage("No existen Parámetros UVR");
        Choose("cmbEmpresa", "3 - Compañía Tres");
    }

private Q_SLOTS:
    void FromEntryToReport()
    {
        // Takes away the replacement for message boxes, so that real ones open and ExpectMessage
        // can find them.
        SetMessagePresenter({});
        Use(m_peers);
        m_peers.Attach(Key, "certificado.pdf", "%PDF certificado");

        auto host = OpenHost(Db->Access);
        for (const auto step : {&JourneyTest::EnterARequest, &JourneyTest::SendAnotherToPayroll,
                                &JourneyTest::ExportTheReport, &JourneyTest::ChangeCompany}) {
            (this->*step)();
            // A failed check returns only from its own step. Without this question the next steps
            // would run on a state they do not expect.
            if (QTest::currentTestFailed())
                return;
        }
        Press("Ctrl+Q");
        QVERIFY(!host->isVisible());
        // The first form is destroyed before another is opened, so what the second one shows must
        // come from the database.
        host.reset();

        host = OpenHost(Db->Access);
        // Request 1 has gone from T to N, and the new sixth one is E. The form also starts with
        // company 1 again, although company 3 was chosen last.
        QCOMPARE(ColumnOf("DBGFrm", 7), "N;N;E;N;T;E");
        QCOMPARE(TextOf("LblCreDisp"), "$0,00");
    }
};

QTEST_MAIN(JourneyTest)
#include "JourneyTest.moc"
