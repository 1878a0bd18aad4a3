/*
 * Checks the conversions between text and values: numbers, dates, INI files, file paths and the
 * ANSI code page. Each test hands fixed or generated input to a function or a small reader and
 * compares the result; files and folders are addressed through Path, so they belong to the test's
 * own folder.
 */
#include "platform/runtime/Dates.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Numbers.h"
#include "platform/windows/Ansi.h"
#include "platform/windows/Paths.h"
#include "tests/support/Generated.h"
#include "tests/support/Office.h"

class RuntimeTest : public Office
{
    Q_OBJECT

private Q_SLOTS:
    void NumbersFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("grouped");
        Case("Colombia", "es_CO", "-1500,5", "-1.500,50");
        Case("Spain", "es_ES", "-1500,5", "-1.500,50");
        Case("United States", "en_US", "-1500.5", "-1,500.50");
        Case("France", "fr_FR", "-1500,5", "-1\u202f500,50");
        Case("none", "C", "-1500.5", "-1,500.50");
    }

    void NumbersFollowTheLocale()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        QTEST(FloatToStr(-1500.5), "plain");
        QTEST(FormatFloat("#,##0.00", -1500.5), "grouped");
        // Ten digits stay without an exponent, money reads back with its group separators, and
        // -0.001 rounds to zero without keeping a minus sign.
        QCOMPARE(FloatToStr(1032456789), "1032456789");
        QCOMPARE(StrToFloat(FloatToStr(-1500.5)), -1500.5);
        QCOMPARE(StrToFloat(FormatMoney(120000000.25)), 120000000.25);
        QVERIFY(!FormatMoney(1).endsWith('$'));
        QVERIFY(!FormatFloat("#,##0.00", -0.001).contains('-'));
    }

    // Needs a default locale with a decimal comma: there a point separates groups of three, so
    // 12.5 is refused, and 0.500 too, whose first group is zero.
    void WhatIsNoNumberIsRefused()
    {
        for (const QString text : {"", "-", "12a", "12.5", "0.500", "1,2,3", "1e3", "nan", "1234567890123456"})
            QVERIFY2(!FailureOf([&] { StrToFloat(text); }).isEmpty(), qPrintable(text));
    }

    // The format gives the order of day, month and year; the separator may differ, and the year 24
    // means 2024.
    void DatesAreReadInTheOrderOfTheFormat()
    {
        QCOMPARE(StrToDateTime("1/2/2024", "dd/MM/yyyy").date(), QDate(2024, 2, 1));
        QCOMPARE(StrToDateTime("1-2-24", "MM/dd/yyyy").date(), QDate(2024, 1, 2));
        QCOMPARE(StrToDateTime("2024.02.29 7:05", "yyyy-MM-dd"), WallClock({2024, 2, 29}, {7, 5}));
        for (const QString text : {"29/02/2023", "1/2", "1/2/202", "1/2/2024 24:00", "1/2/0000", "mañana"})
            VERIFY_CONTAINS(FailureOf([&] { StrToDateTime(text, "dd/MM/yyyy"); }), "no es una fecha válida");
    }

    // Of a repeated key the first line counts, whatever its case. An empty value is still a value,
    // so the default N is not used, whereas 2x is no integer and gives the default 7. One pair of
    // matching quotes is taken off and protects the spaces inside.
    void IniFilesReadAsWindowsWritesThem()
    {
        Put(Path("a.ini"),
            "[Correo]\r\nservidor = a,b\\c \r\n  PORT=2x\r\nVACIO=\r\nNombre=Mu\xf1oz\r\nSERVIDOR=otro\r\n"
            "Par = \" 'a' \" \r\nDispar=\"a'\r\nSola=\"\r\n");
        const TIniFile ini(Path("a.ini"));
        QCOMPARE(ini.ReadString("CORREO", "SERVIDOR"), R"(a,b\c)");
        QCOMPARE(ini.ReadString("CORREO", "PORT"), "2x");
        QCOMPARE(ini.ReadInteger("CORREO", "PORT", 7), 7);
        QCOMPARE(ini.ReadString("CORREO", "VACIO", "N"), "");
        QCOMPARE(ini.ReadString("CORREO", "NOMBRE"), "Muñoz");
        QCOMPARE(ini.ReadString("CORREO", "PAR"), " 'a' ");
        QCOMPARE(ini.ReadString("CORREO", "DISPAR"), "\"a'");
        QCOMPARE(ini.ReadString("CORREO", "SOLA"), "\"");
    }

    void DriveCIsMatchedWithoutRegardToCase()
    {
        // Existing folders lend their spelling; the new file's name keeps its own.
        QCOMPARE(NativePath(R"(c:\VELMOR\Trem\nm\Nuevo.txt)"), Path("C/velmor/trem/NM/Nuevo.txt"));
        QCOMPARE(NativePath("/otra/Ruta"), "/otra/Ruta");
    }

    void NoReceivedNameLeavesItsFolder()
    {
        const QStringList pieces = {"/", "\\", ":",      ".",           "..", "a",   "Ñ",
                                    " ", "\n", QChar(0), QChar(0xd800), "C:", ".pdf"};
        int accepted = 0;
        for (const QString& name : GeneratedTexts(pieces, 5000)) {
            QString path;
            if (!FailureOf([&] { path = NativePath(R"(C:\Integracion\)" + SafeFileName(name)); }).isEmpty())
                continue;
            ++accepted;
            QCOMPARE(QDir::cleanPath(path).section('/', 0, -2), Path("C/Integracion"));
            QVERIFY(!path.contains('\n') && !path.contains(QChar(0)));
        }
        // Without this floor the test would also pass if every name were refused.
        QVERIFY(accepted > 500);
    }

    // The euro sign, the dash and Ÿ lie in 0x80 to 0x9f, where this code page differs from
    // Latin-1. What it lacks becomes one question mark, even the emoji with its two UTF-16 units.
    void TheAnsiCodePageIsWindows1252() { QCOMPARE(ToAnsi("é€—Ÿ中😀\u0081"), "\xe9\x80\x97\x9f???"); }
};

QTEST_MAIN(RuntimeTest)
#include "RuntimeTest.moc"
