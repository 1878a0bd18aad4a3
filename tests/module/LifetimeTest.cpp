/*
 * Loads and unloads the module inside the test and checks what each step leaves behind in global
 * objects, settings and handles. A load fills the global parameters and creates the objects that
 * Instances() lists; an unload or the deletion of the host's window takes the form away again. The
 * last tests call SepararParametros() alone, which splits a parameter string into gSlParams and
 * leaves the last AND phrase, if there is one, in its argument.
 */
#include "module/approval/UUsuario.h"
#include "module/entry/SepararParametros.h"
#include "module/forms/DLLUFORM.h"
#include "module/reports/DReporte.h"
#include "module/reports/RNmTulqa.h"
#include "platform/runtime/Application.h"
#include "platform/suite/Globals.h"
#include "tests/support/Generated.h"
#include "tests/support/ModuleTest.h"

namespace {

QObjectList Instances()
{
    QObjectList instances = {DtmNmTulqa, DtmReporte, FrmNmTulqa, FrmUsuario, RptNmTulqa, Captura};
    instances.removeAll(nullptr);
    return instances;
}

} // namespace

class LifetimeTest : public ModuleTest
{
    Q_OBJECT

private Q_SLOTS:
    void TheLoadHandsOverItsParameters()
    {
        LoadHidden(u"2", u"uno \"AND X = 1\"", u"26.1;2026-12-01;sobra");
        QCOMPARE(Application.Tag, 2);
        QCOMPARE(gStCodiUsua, "ANA");
        QCOMPARE(gStParHpv, "AND X = 1");
        QCOMPARE(gStVersionCliente + '|' + gStFechaCliente, "26.1|2026-12-01");
        QCOMPARE(gStServerName, "VNmTulqa.VNmTulqaDmr");

        LoadHidden(u"1", u" \t", u"26.2");
        // A blank text is kept as it is and does not refill gSlParams, which still has the entries
        // of the first load. The date missing after 26.2 does empty the old one.
        QCOMPARE(gStParHpv, " \t");
        QCOMPARE(*gSlParams, QStringList({"uno", "AND X = 1"}));
        QCOMPARE(gStVersionCliente + '|' + gStFechaCliente, "26.2|");
    }

    void TheUnloadReleasesInOrder()
    {
        Load();
        QStringList released;
        // The name is copied now, so that the handler needs nothing from the object being
        // destroyed.
        for (QObject* instance : Instances())
            connect(instance, &QObject::destroyed, [&, name = instance->objectName()] { released.append(name); });
        // An edit with invalid text is left open, and the unload must still go through, in the
        // reverse order of Instances().
        Press("Ctrl+N");
        Type("no es un número");
        VOpUnLoadDll();
        QCOMPARE(released.join(' '), "Captura RptNmTulqa FrmUsuario FrmNmTulqa DtmReporte DtmNmTulqa");
        QVERIFY(Instances().isEmpty());
    }

    void AFailedLoadKeepsWhatCameBeforeTheMainForm()
    {
        QCOMPARE(FailureOf([&] { LoadHidden(u"9"); }), "La empresa '9' no existe.");
        // The unknown company stops the load after the two data modules exist and before the main
        // form does; the unload has to cope with that half-built state.
        QCOMPARE(Instances(), QObjectList({DtmNmTulqa, DtmReporte}));
        VOpUnLoadDll();
        QVERIFY(Instances().isEmpty());
    }

    void AHostMayDeleteItsWindowFirst()
    {
        auto window = std::make_unique<QWidget>();
        QWidget::find(LoadHidden())->setParent(window.get());
        SitAt(*window);
        Press("F2");
        Type("x");
        window.reset();
        QVERIFY(!FrmNmTulqa);
    }

    void RepeatedLoadsLeaveNothing()
    {
        const auto held = [this] {
            // An open file shows up as a link in /proc/self/fd, so the links that lead to Alias
            // are counted.
            const qsizetype handles = std::ranges::count(QDir("/proc/self/fd").entryInfoList(QDir::Files),
                                                         Db->Access.Alias, &QFileInfo::symLinkTarget);
            return QList{QApplication::allWidgets().size(), QSqlDatabase::connectionNames().size(), handles};
        };
        // One round goes first, so that whatever is created once and kept is already in the count.
        Load();
        VOpUnLoadDll();
        const auto before = held();
        for (int round = 0; round < 20; ++round) {
            Load();
            // Even rounds skip the unload, so the next load has to clear up after the one before.
            // Round 19 is odd, so the loop ends unloaded.
            if (round % 2)
                VOpUnLoadDll();
        }
        QCOMPARE(held(), before);
    }

    void SizesReachTheMainForm()
    {
        struct {
            RuntimeStringHeader Header{1200, 2, 1, 4};
            char16_t Text[5] = u"1000";
        } width, height;
        // No form exists yet, and these calls must simply pass.
        CambiarTamano(1, 1);
        CambiarAltura(1);

        Load();
        CambiarTamano(950, 700);
        CambiarAltura(800);
        QCOMPARE(FrmNmTulqa->size(), QSize(950, 800));
        height.Text[1] = u'x';
        // One bad number refuses both: the width 1000 is valid, yet the form stays at 950 by 800.
        QCOMPARE(FailureOf([&] { CambiarTamanoW(width.Text, height.Text); }), "'1x00' no es un número entero válido.");
        QCOMPARE(FrmNmTulqa->size(), QSize(950, 800));
        QCOMPARE(width.Header.References, 1);
        height.Text[1] = u'1';
        CambiarTamanoW(width.Text, height.Text);
        QCOMPARE(FrmNmTulqa->size(), QSize(1000, 1100));
    }

    void TheParameterStringIsSplit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("left");
        // A run of blanks separates once, a tab not at all, and a blank at the end adds no entry.
        Case("words", "a  b\tc a ", "a|b\tc|a", "");
        Case("leading blank", "  a", "|a", "");
        Case("phrase", "\" x  y \"z", "x  y|z", "");
        // Only a quoted phrase that starts with 'AND ' in capitals is left over, and the last one
        // wins. The one with nothing after it is cut to AND and does not count.
        Case("last AND", "\"AND a\" \"AND b\" \"and c\" AND \"AND \"", "AND a|AND b|and c|AND|AND", "AND b");
        Case("empty phrase", "\"\" a", "|a", "");
        Case("unclosed", "a \"b c", "a||b|c", "");
        Case("quote in a word", "a\"b c\"d", "a|b c|d", "");
        Case("long", QString(70000, 'x') + " y", QString(70000, 'x') + "|y", "");
    }

    void TheParameterStringIsSplit()
    {
        QFETCH(QString, text);
        SepararParametros(text);
        QTEST(gSlParams->join('|'), "entries");
        QTEST(text, "left");
    }

    void TheParserEndsAndLosesNothing()
    {
        const QRegularExpression separators("[\\x00- \"]");
        for (QString text : GeneratedTexts({" ", "\"", "\t", QChar(0), "AND ", "a", "ñ", "\u00a0"}, 20000)) {
            // Taken before the call, which changes text. The no-break space is not among the
            // separators and so has to survive the split.
            const QString letters = QString(text).remove(separators);
            SepararParametros(text);
            QCOMPARE(gSlParams->join("").remove(separators), letters);
            QVERIFY(text.isEmpty() || (text.startsWith("AND ") && gSlParams->contains(text)));
        }
    }
};

QTEST_MAIN(LifetimeTest)
#include "LifetimeTest.moc"
