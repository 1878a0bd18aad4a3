/*
 * Checks the password dialog against two domain servers, together with what happens to the logon
 * token. The linker diverts three system calls to wrappers that note their names in one shared
 * list and then go on to the real ones. Each attempt clears that list first, so afterwards it
 * holds the calls of the last attempt alone.
 */
#include "platform/windows/Logon.h"
#include "module/approval/UUsuario.h"
#include "tests/support/ModuleTest.h"

namespace {

QStringList g_calls;
bool g_mayImpersonate = true;

} // namespace

// The linker sends the module's calls through these.
extern "C" {
// With the linker's wrap option a call to a name arrives at its __wrap_ form, and the __real_ form
// leads to the original.
bool __real_ImpersonateLoggedOnUser(HANDLE);
bool __real_RevertToSelf();
bool __real_CloseHandle(HANDLE);

bool __wrap_ImpersonateLoggedOnUser(HANDLE token)
{
    g_calls.append("impersonate");
    // The call is noted before the switch is read, so a refused impersonation appears in the list
    // too. With the switch off the real function is not reached.
    return g_mayImpersonate && __real_ImpersonateLoggedOnUser(token);
}

bool __wrap_RevertToSelf()
{
    g_calls.append("revert");
    return __real_RevertToSelf();
}

bool __wrap_CloseHandle(HANDLE token)
{
    g_calls.append("close");
    return __real_CloseHandle(token);
}
}

class LogonTest : public ModuleTest
{
    Q_OBJECT

    Peers m_peers{{"domain", "otherDomain"}};

    /// What the user is told after typing the password and pressing Enter.
    QString Try(const QString& password)
    {
        g_calls.clear();
        Fill("EdtPass", password);
        Press("Return");
        return Messages();
    }

    void TearDown() override
    {
        // Set back here because this also runs after a failed test; the next one would otherwise
        // inherit the refusal.
        g_mayImpersonate = true;
        ModuleTest::TearDown();
    }

private Q_SLOTS:
    void OnlyTheRightPasswordCloses()
    {
        m_peers.JoinDomain();
        Load();
        ExpectDialog("FrmUsuario", [this] {
            QCOMPARE(Focused() + ' ' + TextOf("EdtUsuario"), "EdtPass ana");
            // Neither an empty password nor the right one with a blank behind it may pass, so the
            // input must not be trimmed.
            for (const QString& wrong : {QString(), WindowsPassword + QString(" ")}) {
                const QString refusal = Try(wrong);
                QVERIFY(refusal.startsWith("Error de inicio de Sesión \r\nError del sistema. Código: "));
                QVERIFY2(refusal.endsWith("no son correctos.\rPor favor verifique..."), qPrintable(refusal));
            }
            // Esc must leave the dialog open: the next line still types into it, and the result is
            // mrOk.
            Press("Esc");
            QCOMPARE(Try(WindowsPassword), "");
        });
        QCOMPARE(FrmUsuario->ShowModal(), mrOk);
        // Impersonation is undone before the token is closed. The wrong attempts are no longer in
        // the list.
        QCOMPARE(g_calls.join(' '), "impersonate revert close");

        ExpectDialog("FrmUsuario", [] {
            // The password of the accepted logon is still in the field when the dialog is shown
            // again.
            QCOMPARE(TextOf("EdtPass"), WindowsPassword);
            Click("BitBtnRechazo");
        });
        QCOMPARE(FrmUsuario->ShowModal(), mrCancel);
    }

    void TheRightPasswordIsNotEnough_data()
    {
        QTest::addColumn<QString>("message");
        Case("no domain", "defina DominioWindows");
        Case("realm in the account", "no son correctos");
        Case("false controller", "No se pudo verificar el controlador");
        Case("controller down", "No se pudo contactar");
        // Here the domain accepts the password and the failure comes one step later, so the text
        // differs from that of a wrong one.
        Case("no impersonation", "Error de inicio de Sesión \r\nError de inicio de Sesión.\rPor favor verifique...");
    }

    void TheRightPasswordIsNotEnough()
    {
        QFETCH(QString, message);
        const QByteArray cause = QTest::currentDataTag();
        m_peers.JoinDomain(cause == "false controller" ? "otherDomain" : "domain");
        g_mayImpersonate = cause != "no impersonation";
        // Comes after JoinDomain(), whose settings it has to take away again.
        if (cause == "no domain")
            Configure({});
        if (cause == "realm in the account")
            Db->Run("UPDATE GN_USUAR SET USU_WIND = 'ana@VELMOR.TEST'");
        if (cause == "controller down")
            m_peers.Order("stop domain");

        Load();
        ExpectDialog("FrmUsuario", [&] {
            VERIFY_CONTAINS(Try(WindowsPassword), message);
            Click("BitBtnRechazo");
        });
        const TModalResult result = FrmUsuario->ShowModal();
        // Started again before the comparisons, because a failed one returns at once and would
        // leave the server down for later tests.
        if (cause == "controller down")
            m_peers.Order("start domain");
        QCOMPARE(result, mrCancel);
        // The other causes stop before there is a token to use. When impersonation fails there is
        // nothing to revert, but the token must still be closed.
        QCOMPARE(g_calls.join(' '), g_mayImpersonate ? "" : "impersonate close");
    }
};

QTEST_MAIN(LogonTest)
#include "LogonTest.moc"
