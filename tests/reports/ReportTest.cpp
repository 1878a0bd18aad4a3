/*
 * Takes the report from the database to its PDF, RTF and saved forms, and checks each result by
 * reading it back. Prepare loads the module, points the company query at one company and lays the
 * report out; the tests then hand that PreparedReport to the exporters or to Serialize and
 * Deserialize. A test therefore makes its changes to the database before it calls Prepare. One
 * test feeds ReportLayout a small design of its own instead, and some alter the prepared pages,
 * pictures or saved bytes to reach cases that the data does not give.
 */
#include "module/reports/DReporte.h"
#include "module/reports/RNmTulqa.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportFile.h"
#include "tests/reports/ReportFixture.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

class ReportTest : public ReportFixture
{
    Q_OBJECT

    PreparedReport Prepare(int company = 1)
    {
        Load();
        // Loading opens the company query first; reopening it with another key lets a test print
        // the heading of a company that does not exist.
        DtmReporte->QrGnEmpre.Reopen({{"P_COD_EMPR", company}});
        return DtmReporte->frxRptNmTulqa.Prepare();
    }

    QString PdfText(const PreparedReport& report)
    {
        DtmReporte->frxPDFExport1.Export(report, Path("a.pdf"));
        // With -layout the cells of a row stay on one line, and simplified() folds every run of
        // blanks and line breaks into one blank, so an expected text may run across cells and
        // rows.
        return Output("pdftotext", {"-layout", Path("a.pdf"), "-"}).simplified();
    }

private Q_SLOTS:
    void ThePdfHoldsTheRequests()
    {
        AddLogo();
        // A value from the database that looks like a placeholder must be printed as it stands,
        // not expanded in a second pass. The last of the expected texts checks that.
        Db->Run(R"(UPDATE NM_TULQA SET EST_SOLI = 'R', OBS_ERVA = '[gStCodUsua] [PAGE#]' WHERE RMT_TULQ = 5)");
        const QString text = PdfText(Prepare());
        for (const QString part :
             {"Compañía Uno", "NIT: 8001234567", "Página: 3", "Velmor: Solicitudes UVR Usuario: ANA",
              "$1.000,00 $2.500,00 $0,00 Registro Identificación Contrato Nombre del Empleado Código Interno "
              "1 1032456789 C-1 Muñoz Peña Íñigo U-1",
              "$1.200,00 $1.000,00 En Tramite 01/02/2024 01/02/2034", "10 10 - Banco Norte Observaciones Año de gracia",
              "$1.000,00 $2.500,00 $1.000,00 Registro", "Nómina 01/03/2024", "Espera", "Recazado",
              "[gStCodUsua] [PAGE#]"})
            VERIFY_CONTAINS(text, part);

        const QString pdf = Path("a.pdf");
        // At 72 points to the inch, 1008 x 612 is 14 x 8.5 inches, which is legal paper in
        // landscape.
        VERIFY_CONTAINS(Output("pdfinfo", {pdf}).simplified(), "Pages: 3 Encrypted: no Page size: 1008 x 612 pts");
        VERIFY_CONTAINS(Output("pdfinfo", {"-meta", pdf}), DtmReporte->frxPDFExport1.Subject);
        // In the listing of pdffonts the column after the encoding tells whether the font is
        // embedded, so this counts three embedded fonts.
        QCOMPARE(Output("pdffonts", {pdf}).count(QRegularExpression("Identity-H +yes")), 3);
        QCOMPARE(Output("pdfimages", {"-list", pdf}).count(QRegularExpression("\\d image ")), 3);
    }

    void WhatIsMissingLeavesTheRest()
    {
        // Six bytes are too few for a picture. The logo cannot be read, and the company's text
        // must still be printed.
        Db->Run("UPDATE GN_EMPRE SET BMP_REPO = X'89504E470D0A'");
        VERIFY_CONTAINS(PdfText(Prepare()), "Compañía Uno");

        Db->Run("DELETE FROM NM_TULQA");
        // With no company 9 and no requests, what remains is the fixed text, and it must fit on a
        // single page.
        const QString text = PdfText(Prepare(9));
        VERIFY_CONTAINS(text, "Nómina - Solicitudes UVR");
        VERIFY_CONTAINS(text, "Usuario: ANA");
        QVERIFY(!text.contains("Registro") && !text.contains("Compañía") && !text.contains("Página: 2"));
    }

    void GrowingCellsPushRowsAndBlocksDown()
    {
        // A6 is 148 mm high. Less two margins of 10, a header of 60 and a footer of 5, 63 mm
        // remain for blocks. Three blocks of 20 take 60 and fit, so as soon as each grows by more
        // than 1 mm the third must move to the second page.
        const ReportTemplate design{
            PageOf(QPageSize::A6, QPageLayout::Portrait, 10),
            {"Header", 60, {}},
            {"Master",
             20,
             {{{0, 0, 30, 5}, "[texto]", {}, coGrows}, {{30, 0, 30, 5}, "al lado[nada]"}, {{0, 5, 30, 5}, "[texto]"}}},
            {},
            {"Footer", 5, {}}};
        // The name "nada" gets an invalid variant, which must print as nothing: the second cell
        // reads "al lado" alone.
        ReportLayout layout(design, [](const QString& name) {
            return name == "texto" ? QVariant("una palabra tras otra y\notra más") : QVariant();
        });
        for (int count = 0; count < 3; ++count)
            layout.AddBlock();
        const PreparedReport report = layout.Finish();

        QCOMPARE(report.PageCount(), 2); // three blocks that had not grown would fit on one
        const Page& page = report.Pages[0];
        // The header and footer hold no cells, so the page's list starts with the first block:
        // indexes 0 to 2 are its three cells, and 3 opens the second block.
        QCOMPARE(page[0].Lines, QStringList({"una palabra tras", "otra y", "otra más"}));
        QCOMPARE(page[1].Lines, {"al lado"});
        // Only the first cell may grow, yet its neighbour in the same row has to take the same
        // height.
        QCOMPARE(page[1].Area.height(), page[0].Area.height());
        QCOMPARE(page[2].Area.top(), page[0].Area.bottom());
        // The same text in a cell without coGrows keeps one line and is cut with an ellipsis.
        QVERIFY(page[2].Lines.size() == 1 && page[2].Lines[0].endsWith("…"));
        // As designed, the cells end at 10 of the block's 20 mm. That gap of 10 must survive below
        // the cells that were pushed down.
        QCOMPARE(page[3].Area.top(), page[2].Area.bottom() + 10);
        QCOMPARE(report.Pages[1][0].Area.top(), 60);
    }

    void TheRtfEscapesItsText()
    {
        AddLogo();
        Db->Run(R"(UPDATE NM_TULQA SET OBS_ERVA = '}{\b ñ 😀' WHERE RMT_TULQ = 1)");
        const PreparedReport report = Prepare();
        DtmReporte->frxRTFExport1.Export(report, Path("a.rtf"));
        QString rtf = Contents(Path("a.rtf"));
        VERIFY_CONTAINS(rtf, R"( \}\{\\b \u241? \u-10179?\u-8704?\cell)");
        QCOMPARE(rtf.count(QRegularExpression(R"(\\pngblip\S*\s89504e47)")), 3);
        // Each \cellx sets the right edge of a cell and needs one \cell that ends its content, or
        // the table falls apart.
        QCOMPARE(rtf.count("\\cellx"), rtf.count("\\cell\n"));
        // Escaped braces and backslashes go first; the braces left open and close groups, so they
        // must balance.
        rtf.remove(QRegularExpression(R"(\\[\\{}])"));
        QCOMPARE(rtf.count('{'), rtf.count('}'));
    }

    void TheRtfHasAPhotographAtPrintResolution()
    {
        PreparedReport report = Prepare();
        report.Pages = {{{.Area = {0, 0, 40, 25}, .Lines = {}, .Picture = 0}}};
        // The frame leaves 24.5 mm of height, which are 289 dots at 300 to the inch.
        for (const auto& [given, wanted] : {std::pair{QSize(1500, 1000), QSize(434, 289)}, {{150, 100}, {150, 100}}}) {
            report.Pictures = {QImage(given, QImage::Format_RGB32)};
            report.Pictures[0].fill(Qt::red);
            DtmReporte->frxRTFExport1.Export(report, Path("a.rtf"));
            // The goals are the size on paper in twips, 1440 to the inch: 24.5 mm make 1389, and
            // 1.5 times that width, 36.75 mm, makes 2083. They are the same for both pictures.
            // Only the dots differ, because the large one is scaled down and the small one is not
            // enlarged.
            const auto picture =
                QRegularExpression(R"(\\picwgoal2083\\pichgoal1389\n(\w+))").match(Contents(Path("a.rtf")));
            QCOMPARE(QImage::fromData(QByteArray::fromHex(picture.captured(1).toLatin1())).size(), wanted);
        }
    }

    void AFailedExportLeavesTheEarlierFile()
    {
        const PreparedReport report = Prepare();
        Put(Path("out/a"), "antes");
        // The messages are gathered under the limit and checked after it is lifted, because a test
        // log written to a file would hit the same limit.
        QStringList failures;
        OnAFullDisk([&] {
            failures = {FailureOf([&] { DtmReporte->frxPDFExport1.Export(report, Path("out/a")); }),
                        FailureOf([&] { DtmReporte->frxRTFExport1.Export(report, Path("out/a")); }),
                        FailureOf([&] { DtmReporte->frxPDFExport1.Export(report, Path("falta/a")); })};
        });
        for (const QString& failure : failures)
            VERIFY_CONTAINS(failure, "No se pudo escribir el archivo");
        QCOMPARE(Contents(Path("out/a")), "antes");
        // Hidden files are listed too, so a temporary file left behind by a failed export would
        // show up here.
        QCOMPARE(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden), {"a"});
    }

    void ASavedReportComesBackOrIsRefused()
    {
        AddLogo();
        Db->Run("DELETE FROM NM_TULQA WHERE RMT_TULQ > 1");
        const PreparedReport report = Prepare();
        const QByteArray saved = Serialize(report);
        const PreparedReport loaded = Deserialize(saved);
        QVERIFY(loaded.Pages == report.Pages && loaded.Styles == report.Styles);
        QVERIFY(loaded.Paper.isEquivalentTo(report.Paper));

        const QString damaged = "El archivo no es un informe guardado o está dañado.";
        // The last change keeps the length and the structure intact, so only the checksum can
        // reveal it.
        for (const QByteArray& bytes : {QByteArray(), saved.chopped(1), QByteArray(saved).replace("C-1", "C-7")})
            QCOMPARE(FailureOf([&] { Deserialize(bytes); }), damaged);

        // With the checksum put right, the damage reaches the reader. What that accepts must be safe to draw.
        const QByteArray body = saved.mid(saved.indexOf('{'));
        QList<QRegularExpressionMatch> numbers;
        // The lookbehind picks numbers right after a bracket or a comma, that is, elements of
        // arrays; those after a colon stay as they are.
        for (const auto& match : QRegularExpression(R"((?<=[\[,])[-\d.]+)").globalMatch(body))
            numbers.append(match);
        const QStringList values = {"-1", "0", "1", "0.5", "9", "199", "4999", "1e300", "null", "[]", "\"x\"", "]"};
        // A fixed seed, so that every run makes the same 400 changes and a failure can be
        // repeated.
        QRandomGenerator random(7);
        int accepted = 0;
        for (int round = 0; round < 400; ++round) {
            const auto& number = numbers[random.bounded(numbers.size())];
            // The match offsets count characters, not bytes, so the replacement is made in a
            // QString and turned back into UTF-8 afterwards.
            const QByteArray changed =
                QString(body)
                    .replace(number.capturedStart(), number.capturedLength(), values[random.bounded(values.size())])
                    .toUtf8();
            const QString failure = FailureOf([&] {
                // A saved report is a first line, the SHA-256 of the body in hex on the second,
                // and then the body.
                const PreparedReport odd =
                    Deserialize(saved.left(saved.indexOf('\n') + 1) +
                                QCryptographicHash::hash(changed, QCryptographicHash::Sha256).toHex() + '\n' + changed);
                DtmReporte->frxPDFExport1.Export(odd, Path("a.pdf"));
                DtmReporte->frxRTFExport1.Export(odd, Path("a.rtf"));
                // Reached only when loading and both exports went through without an exception.
                ++accepted;
            });
            QVERIFY2(failure.isEmpty() || failure == damaged, qPrintable(failure));
        }
        // Were nearly all changes refused, or nearly none, the loop would say little about the
        // reader or about the drawing.
        QVERIFY(accepted > 40 && accepted < 360);
    }

    void TheValueHandlerKnowsItsNamesExactly()
    {
        Load();
        const auto valueOf = [](const QString& name) {
            // Preset, so that a name the handler does not know shows by leaving the value alone.
            // The last name differs from a real one only in case.
            QVariant value = "igual";
            DtmReporte->frxRptNmTulqaGetValue(name, value);
            return value;
        };
        QCOMPARE(valueOf("gStTotalRegistros"), 5);
        QCOMPARE(valueOf("gStDateFormat"), "igual");
        QCOMPARE(valueOf("GSTCODUSUA"), "igual");
    }

    void TheListingStaysHiddenAndNamesRealFields()
    {
        Load();
        QVERIFY(!RptNmTulqa->isVisible() && !RptNmTulqa->QryEmpresa.Active());
        // A text in brackets carries its field name between the first two double quotes: from
        // [x."EST_SOLI"] section() takes EST_SOLI.
        for (const Cell& cell : RptNmTulqa->DetailBand1.Cells)
            QVERIFY2(!cell.Text.startsWith('[') || Requests().FindField(cell.Text.section('"', 1, 1)),
                     qPrintable(cell.Name));

        QStringList states = {"E", "N", "I", "R", "e"};
        // OnPrint changes each string in place. Codes without a wording, here R and the lower-case
        // e, come out as they went in.
        std::ranges::for_each(states, RptNmTulqa->Componente("QDTMesPago").OnPrint);
        QCOMPARE(states.join(' '), "ESPERA NÓMINA INACTIVO R e");
    }
};

QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
