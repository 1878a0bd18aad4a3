/*
 * Sends mails through EnviarCorreo to servers that differ in login, encryption and willingness to
 * answer. A test changes the database first, then calls Prepare, which points settings and
 * environment at one server, and then sends. The result is read from the error text, empty when
 * the mail went out, and from the server's inbox, where added headers tell how the login and the
 * encryption went.
 */
#include "module/approval/DCorreos.h"
#include "tests/support/ModuleTest.h"

class MailTest : public ModuleTest
{
    Q_OBJECT

    Peers m_peers{{"mail", "openMail", "domainMail", "tlsMail", "misnamedMail", "implicitMail", "silent", "closed"}};

    void Prepare(const QString& server, const QString& settings = {})
    {
        m_peers.Clear();
        const QString host = server == "implicitMail" ? m_peers.Fact("implicitHost") : "127.0.0.1";
        // A case's own SERVIDOR or PORT comes ahead of the usual lines. "no server" and "no port"
        // rely on the earlier one counting.
        ConfigureMail(settings + "\nSERVIDOR=" + host + "\nPORT=" + m_peers.Fact(server));
        qputenv("SSL_CERT_FILE", m_peers.Path(server + ".pem").toUtf8());
        // The proxy named here does not accept connections, so a client that followed this
        // variable could not reach any of the servers.
        qputenv("all_proxy", m_peers.Url("closed").toUtf8());
        LoadHidden();
    }

    static QString Send(const QString& subject = "Asunto", const QString& body = "Texto")
    {
        return FailureOf([&] { EnviarCorreo("ana", subject, body, 1, 1032456789); });
    }

private Q_SLOTS:
    void AccentsAndDotsSurvive()
    {
        Prepare("mail");
        // A lone dot ends a message in SMTP, so leading dots have to be doubled on the way and
        // restored. The 1200 letters take 2400 bytes in UTF-8, beyond the 998 that a mail line may
        // have, and the euro sign is not in Latin-1.
        const QString body = "Señor Muñoz:\n.\n..línea " + QString(1200, u'ñ') + " €";
        QCOMPARE(Send("Solicitud de nómina – año 2026", body), "");
        const ReceivedMail mail = m_peers.Inbox().at(0);
        QCOMPARE(mail.Headers["Subject"], "Solicitud de nómina – año 2026");
        QCOMPARE(mail.Headers["From"], "Ana Gómez <ana@uno.example>");
        QCOMPARE(mail.Headers["Delivered-To"], "inigo@uno.example");
        QCOMPARE(mail.Body, body);
    }

    void LineBreaksAddNoHeader()
    {
        // The sender's name carries a line break with a header behind it, and the subject below
        // does the same. The recipients mix semicolons, a comma inside quotes and an empty last
        // entry.
        Db->Run("INSERT INTO NM_VARIG VALUES (1, 'NOM_MAIL', 'Nómina\r\nBcc: a@b.example');\n"
                "UPDATE BI_EMPLE SET BOX_MAIL = 'a@uno.example; \"Otra, Ana\" <b@uno.example>; '");
        Prepare("mail");
        QCOMPARE(Send("Hola\r\nX-Colado: sí"), "");
        const ReceivedMail mail = m_peers.Inbox().at(0);
        QVERIFY(!mail.Headers.contains("Bcc") && !mail.Headers.contains("X-Colado"));
        VERIFY_CONTAINS(mail.Headers["From"], "Nómina");
        // The quoted comma splits nothing and the trailing semicolon adds nobody, which leaves two
        // addresses.
        QCOMPARE(mail.Headers["Delivered-To"], "a@uno.example, b@uno.example");
    }

    void TheSettingsShapeTheDialogue_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("seen");
        // The expected text is the way of logging in, a blank and the TLS version.
        Case("defaults", "mail", "", "initial-response none");
        Case("Exchange S", "mail", "USEAEXCHANGE=S", "prompted none");
        // An empty USEAEXCHANGE works like "S", while a small "s" in the next case does not.
        Case("Exchange empty", "mail", "USEAEXCHANGE=", "prompted none");
        Case("only a capital S", "mail", "USEASSL=s\nUSEAEXCHANGE=s", "initial-response none");
        Case("STARTTLS", "tlsMail", "USEASSL=S", "initial-response TLSv1.3");
        // The quotes are taken off first, so '' is the empty value from above and gives
        // "prompted".
        Case("in quotes", "tlsMail", "USEASSL=\"S\"\nUSEAEXCHANGE=''", "prompted TLSv1.3");
        Case("port 465", "implicitMail", "USEASSL=S", "initial-response TLSv1.3");
    }

    void TheSettingsShapeTheDialogue()
    {
        QFETCH(QString, server);
        QFETCH(QString, settings);
        // Ports below 1024 usually need special rights. The fact is empty when the server could
        // not listen there.
        if (m_peers.Fact(server).isEmpty())
            QSKIP("This user may not listen on port 465.");
        Prepare(server, settings);
        QCOMPARE(Send(), "");
        const ReceivedMail mail = m_peers.Inbox().at(0);
        QTEST(mail.Headers["X-Login"] + ' ' + mail.Headers["X-TLS"], "seen");
    }

    void ThePasswordLogsInWhateverElseIsOffered_data()
    {
        QTest::addColumn<QByteArray>("offer");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("outcome");
        const QString failed = "Error al intentar enviar el correo.";
        // The outcome joins the failure text and the login seen by the server. One of the two is
        // empty, so one column covers success and failure.
        Case("a domain's", QByteArray("GSSAPI NTLM LOGIN"), "", "initial-response");
        Case("a domain's, Exchange S", QByteArray("GSSAPI NTLM LOGIN"), "USEAEXCHANGE=S", "prompted");
        Case("PLAIN among others", QByteArray("EXTERNAL XOAUTH2 NTLM CRAM-MD5 PLAIN"), "", "initial-response");
        // CRAM-MD5 can be answered with a password and counts as prompted; in the next case NTLM
        // is tried and fails.
        Case("only a challenge", QByteArray("GSSAPI CRAM-MD5"), "", "prompted");
        Case("challenge refused", QByteArray("GSSAPI NTLM"), "", failed);
        Case("nothing usable", QByteArray("GSSAPI EXTERNAL XOAUTH2"), "", failed);
    }

    void ThePasswordLogsInWhateverElseIsOffered()
    {
        QFETCH(QByteArray, offer);
        QFETCH(QString, settings);
        Put(m_peers.Path("mechanisms"), offer);
        Prepare("domainMail", settings);
        const QString failure = Send();
        // value(0) gives an empty mail when nothing arrived, where at(0) would stop the test.
        QTEST(failure + m_peers.Inbox().value(0).Headers["X-Login"], "outcome");
    }

    void WithoutAPasswordThereIsNoLogin()
    {
        Db->Run("UPDATE GN_USUAR SET PAS_MBOX = NULL");
        Prepare("openMail");
        // Installed after Prepare, so that the queries made while loading stay out of the count
        // and the five are those of the sending.
        const ServerSpy& server = ServerSpy::Install();
        QCOMPARE(Send(), "");
        QCOMPARE(m_peers.Inbox().at(0).Headers["X-Login"], "none");
        QCOMPARE(server.Queries.size(), 5);
    }

    void AnUntrustedCertificateFails()
    {
        Prepare("tlsMail", "USEASSL=S");
        // Has to follow Prepare, which sets the variable. Without it the server's own certificate
        // is unknown to the client.
        qunsetenv("SSL_CERT_FILE");
        VERIFY_CONTAINS(Send(), "Error Conectando al SMTP :\rEl certificado del servidor no es de confianza");
    }

    void FailuresNameTheirStep_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        const QString connecting = "Error Conectando al SMTP :\r";
        const QString sending = "Error al intentar enviar el correo.";
        const auto recipient = [](const QString& text) { return "UPDATE BI_EMPLE SET BOX_MAIL = '" + text + "'"; };
        // A blank counts as no server at all. In the next case "smtp" is not a number and becomes
        // port 0.
        Case("no server", "mail", "SERVIDOR= ", "",
             connecting + "No se encontró el Servidor de Correos, Verificar Textos.ini");
        Case("no port", "mail", "PORT=smtp", "", connecting + "El puerto 0 no es válido.");
        Case("down", "closed", "", "", connecting + "No se pudo conectar");
        Case("silent", "silent", "", "", connecting + "El servidor no respondió a tiempo");
        Case("no TLS offered", "mail", "USEASSL=S", "", connecting + "No se pudo establecer una conexión segura");
        Case("another name", "misnamedMail", "USEASSL=S", "", connecting + "El certificado");
        // A password alone is not enough: with a blank mailbox the attempt ends before any login.
        Case("password, no mailbox", "mail", "", "UPDATE GN_USUAR SET USU_MBOX = ' '",
             connecting + "El Usuario ana no tiene asignados los datos de Mail Box.");
        Case("login refused", "mail", "", "UPDATE GN_USUAR SET PAS_MBOX = 'otra'", sending);
        Case("login needed", "mail", "", "UPDATE GN_USUAR SET PAS_MBOX = NULL", sending);
        Case("no recipient", "mail", "", recipient(" "),
             "La cédula: 1032456789 no tiene parametrizado el campo Mail Box en el Maestro "
             "de Empleado.\rRevise por favor.");
        Case("no address", "mail", "", recipient("sin arroba"), sending);
        // One entry that cannot be read stops the whole mail, including the copy for the valid
        // addresses beside it.
        Case("a word between addresses", "mail", "", recipient("a@x.example y b@x.example"), sending);
        Case("one address mistyped", "mail", "", recipient("a@x.example, b@@x.example"), sending);
        // If the semicolon did not separate, "a.x.example; Otra" would pass for the display name
        // of the second address and the mistake would go unnoticed.
        Case("one that passes for a name", "mail", "", recipient("a.x.example; Otra <b@x.example>"), sending);
        // Copied as it stands, the bracket and line break would end the SMTP command and begin
        // another that adds a recipient.
        Case("command in the recipient", "mail", "", recipient("a@uno.example>\r\nRCPT TO:<b@c.example"), sending);
        // The server without login is used and the password removed, so that the sender's address
        // is reached without a login before it.
        Case("command in the sender", "openMail", "",
             "UPDATE GN_USUAR SET PAS_MBOX = NULL, USU_MBOX = 'a@uno.example>\nRCPT TO:<b@c.example'", sending);
    }

    void FailuresNameTheirStep()
    {
        QFETCH(QString, server);
        QFETCH(QString, settings);
        QFETCH(QString, change);
        QFETCH(QString, message);
        Db->Run(change);
        if (server == "silent")
            Configure("TiempoEspera=1");
        Prepare(server, settings);
        // Only the beginning is compared, because a cause may follow the fixed text.
        QCOMPARE(Send().left(message.size()), message);
        // Holds for each case, so no failure leaves a mail delivered to some of the recipients.
        QVERIFY(m_peers.Inbox().isEmpty());
    }
};

QTEST_MAIN(MailTest)
#include "MailTest.moc"
