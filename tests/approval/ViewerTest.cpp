/*
 * Fetches attachments from test servers and checks three results: the message shown, the files
 * saved in the integration folder and the files opened. A file is saved under the last part of the
 * name the server gave, and opened only if neither name nor content marks it as something that
 * runs. Most tests attach a file, load the form and view it. The last two call the client directly
 * to check which addresses and certificates it accepts.
 */
#include "tests/support/ModuleTest.h"

namespace {

const QString Key = "1/VNmTulqa/1032456789/101";

} // namespace

class ViewerTest : public ModuleTest
{
    Q_OBJECT

    Peers m_peers{{"attachments", "tlsAttachments", "silent", "closed"}};

    QString View()
    {
        // An empty result means that no message appeared, which is how a successful viewing looks.
        Press("F4");
        Click("SpdBttnDocumentos");
        return Messages();
    }

    // Hidden files are listed too, so that a remainder of a broken download would show.
    QStringList Saved() const { return QDir(Path("C/Integracion")).entryList(QDir::Files | QDir::Hidden); }

private Q_SLOTS:
    void TheNameDecidesWhatIsSavedAndOpened_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("message");
        const QString refused = "El nombre del archivo recibido no es válido";
        const QString notOpened = "por seguridad no se abre";
        // Only the part after the last backslash remains. The blank and "$(x)" reach the disk
        // unchanged, as no shell reads them.
        Case("Windows path", QByteArray(R"(D:\Mis cosas\avalúo $(x).pdf)"), "avalúo $(x).pdf", "");
        Case("climbing", QByteArray("../../a.pdf"), "a.pdf", "");
        Case("program", QByteArray("carta.pdf.EXE"), "carta.pdf.EXE", notOpened);
        // The name is saved with its dot and blank, but judged without them, as Windows would do.
        Case("disguised", QByteArray("a.lnk. "), "a.lnk. ", notOpened);
        Case("launcher", QByteArray("a.desktop"), "a.desktop", notOpened);
        Case("remote desktop", QByteArray("a.rdp"), "a.rdp", notOpened);
        // Not in the list of extensions; it is recognised by the MIME types that the desktop knows
        // for the name.
        Case("known to the desktop", QByteArray("a.py3"), "a.py3", notOpened);
        // Nothing follows the last slash, so no name is left and nothing is saved.
        Case("folder", QByteArray("docs/"), "", refused);
        Case("parent", QByteArray("a/.."), "", refused);
        // The length is given because the name holds a zero byte, and without it the text would
        // end at "a.sh".
        Case("control", QByteArray("a.sh\0.pdf", 9), "", refused);
    }

    void TheNameDecidesWhatIsSavedAndOpened()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, saved);
        QFETCH(QString, message);
        Use(m_peers);
        // The zero and the byte 0xff show that the content is kept byte for byte and not treated
        // as text.
        m_peers.Attach(Key, name, QByteArray("\0\xff contenido", 12));
        Load();
        VERIFY_CONTAINS(View(), message);
        QCOMPARE(Saved().join('|'), saved);
        // This decides the cases without a message, since every text contains an empty one.
        QCOMPARE(Opened.join('|'), message.isEmpty() ? "Integracion/" + saved : "");
        if (!saved.isEmpty())
            QCOMPARE(Contents(Path("C/Integracion/" + saved)), QByteArray("\0\xff contenido", 12));
    }

    void AProgramIsNotOpenedUnderADocumentsName_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opened");
        Case("program", Contents("/bin/true"), false);
        // Five bytes from the tenth on are overwritten. The first four stay and still mark the
        // program, although a PDF mark now follows closely.
        Case("program with a document's mark", Contents("/bin/true").replace(9, 5, "%PDF-"), false);
        Case("script with a document's mark", QByteArray("#!/bin/dash\n# %PDF-1.4\n"), false);
        Case("launcher", QByteArray("[Desktop Entry]\nType=Application\nExec=true\n"), false);
        Case("Windows shortcut", QByteArray::fromHex("4c0000000114020000000000c000000000000046"), false);
        // The reverse: the mark of a script in the second line does not count, as only the start
        // is looked at.
        Case("document", QByteArray("%PDF-1.4\n#!/bin/sh\n"), true);
        Case("picture", Contents(SOURCE_DIR "/demo/logos/altamira.png"), true);
    }

    void AProgramIsNotOpenedUnderADocumentsName()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, opened);
        Use(m_peers);
        m_peers.Attach(Key, "certificado.pdf", content);
        Load();
        QCOMPARE(View().contains("por seguridad no se abre"), !opened);
        QCOMPARE(Opened.size(), opened ? 1 : 0);
    }

    void ADownloadEndsBeyond100MB()
    {
        Use(m_peers);
        m_peers.Attach(Key, "a.pdf", "%PDF-1.4");
        // One byte beyond 100 * 1024 * 1024 = 104857600. Resizing the stored file avoids building
        // that content in memory.
        QVERIFY(QFile::resize(m_peers.Path("store/adjuntos/" + Key + "/contenido"), 100 * 1024 * 1024 + 1));
        Load();
        VERIFY_CONTAINS(View(), "supera el límite de 100 MB");
        // The part received before the limit must not remain in the folder.
        QVERIFY(Opened.isEmpty() && Saved().isEmpty());
    }

    void AReplacedFileLosesItsExecuteBit()
    {
        Use(m_peers);
        m_peers.Attach(Key, "a", "nuevo");
        Put(Path("C/Integracion/a"), "viejo");
        // Everyone may run the old file. Writing into it would keep those permissions, so the
        // check below fails if the file is merely overwritten.
        QFile::setPermissions(Path("C/Integracion/a"), QFile::Permissions::fromInt(0x7777));
        Load();
        QCOMPARE(View(), "");
        QCOMPARE(Contents(Path("C/Integracion/a")), "nuevo");
        QVERIFY(!QFile::permissions(Path("C/Integracion/a"))
                     .testAnyFlags(QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    }

    void EachCompanyHasItsOwnServer()
    {
        Use(m_peers);
        // The working address goes into RUT_CONT for all companies, and company 1 gets a closed
        // one in WES_URLU. Its failure shows that WES_URLU is the column that counts.
        Db->Run("UPDATE GN_WEBSE SET RUT_CONT = '" + m_peers.Url() +
                "/';\n"
                "UPDATE GN_WEBSE SET WES_URLU = '" +
                m_peers.Url("closed") + "' WHERE COD_EMPR = 1");
        // The leading 2 is the company, so this file is found only after the choice below.
        m_peers.Attach("2/VNmTulqa/55/0", "dos.pdf", "dos");
        Load();
        VERIFY_CONTAINS(View(), "No se pudo conectar");
        Choose("cmbEmpresa", "2 - Compañía Dos");
        QCOMPARE(View(), "");
        QCOMPARE(Opened, {"Integracion/dos.pdf"});
    }

    void FailuresOpenNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        const auto address = [](const QString& url) { return "UPDATE GN_WEBSE SET WES_URLU = '" + url + "'"; };
        // The attachment is stored under case 101, so case 7 finds nothing.
        Case("no attachment", "UPDATE NM_TULQA SET CAS_CONT = 7", "No hay archivos adjuntos para esta persona.");
        // Cut to 32 bits, it is the employee who has the attachment.
        Case("identification", "UPDATE NM_TULQA SET COD_EMPL = 5327424085", "no admite esta identificación");
        Case("no address", "DELETE FROM GN_WEBSE", "no tiene configurada la dirección");
        Case("local file", address("file:///etc"), "no es válida");
        Case("password in it", address("http://a:b@127.0.0.1"), "no es válida");
        Case("silent", address(m_peers.Url("silent")), "no respondió a tiempo");
        // The address itself is valid and the server answers, but it wants a login for that path
        // and the viewer gives none.
        Case("refused", address(m_peers.Url() + "/entregas"), "negó el acceso (HTTP 401)");
        Case("no folder", "", "No se pudo escribir el archivo");
    }

    void FailuresOpenNothing()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        Use(m_peers);
        Configure("TiempoEspera=2");
        m_peers.Attach(Key, "a.pdf", "a");
        Db->Run(change);
        // The case without a change is "no folder". rmdir removes the folder only while it is
        // empty, which it is before the viewing.
        if (change.isEmpty())
            QDir().rmdir(Path("C/Integracion"));
        Load();
        VERIFY_CONTAINS(View(), message);
        QVERIFY(Opened.isEmpty() && Saved().isEmpty());
    }

    void APasswordTravelsInTheClearOnlyToLoopback()
    {
        const THTTPrioClientObject client{{.Key = {1, 2, 3, "P"}, .Account = "ana", .Password = WindowsPassword}};
        // The second address merely begins like loopback. Names under .invalid do not resolve, so
        // this message shows that the address was refused before any connection.
        for (const QString address : {"http://archivos.invalid", "http://127.0.0.1.invalid"})
            VERIFY_CONTAINS(FailureOf([&] { client.LoadInIntegrationServer("a", address); }), "debe ser https");
        // Real loopback may use plain http. The 405 comes from the server, which proves that the
        // request was sent.
        VERIFY_CONTAINS(FailureOf([&] { client.LoadInIntegrationServer("a", m_peers.Url() + "/otro"); }), "HTTP 405");
    }

    void HttpsNeedsATrustedCertificate()
    {
        m_peers.Clear();
        const THTTPrioClientObject client{{.Key = {1, 2, 3, "P"}, .Account = "ana", .Password = WindowsPassword}};
        const auto handOver = [&] {
            client.LoadInIntegrationServer("a", "https://127.0.0.1:" + m_peers.Fact("tlsAttachments"));
        };
        // The variable is not set yet, so the same call must fail first.
        VERIFY_CONTAINS(FailureOf(handOver), "no es de confianza");
        qputenv("SSL_CERT_FILE", m_peers.Path("tlsAttachments.pem").toUtf8());
        QCOMPARE(FailureOf(handOver), "");
        // One hand-over after two attempts: the refused connection delivered nothing.
        QCOMPARE(m_peers.HandOvers().size(), 1);
    }
};

QTEST_MAIN(ViewerTest)
#include "ViewerTest.moc"
