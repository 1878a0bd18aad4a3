/*
 * Prints a report through the print dialogs to a CUPS server run for the tests, then looks at what
 * arrived: the spooled PDF and the job's attributes. LoadWithPrinters points the process to that
 * server and empties its queues, so it has to come before any printing. PrintOn and SetUpPage fill
 * in the dialogs by widget name, and the helpers after them read the outcome back as text, page
 * numbers or an image.
 */
#include "module/reports/DReporte.h"
#include "platform/report/Preview.h"
#include "platform/runtime/Handle.h"
#include "tests/reports/ReportFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <cups/cups.h>

class PrintTest : public ReportFixture
{
    Q_OBJECT

    Peers m_peers{{"cups"}};

    void LoadWithPrinters()
    {
        // Set before anything asks for printers, so that the library and the command-line tools
        // reach the same server. Cancelling with -x also removes the jobs' files, which Spool
        // would otherwise still list.
        qputenv("CUPS_SERVER", "127.0.0.1:" + m_peers.Fact("cups").toUtf8());
        Output("cancel", {"-a", "-x"});
        Load();
    }

    /// `settings` are "widget=text", or the name of a button to click, separated by ";".
    static void Enter(const QString& settings)
    {
        // Applied from left to right. In "copies=2;duplexShort" the first part fills a field and
        // the second, without "=", clicks a button.
        for (const QString& setting : settings.split(';', Qt::SkipEmptyParts)) {
            QWidget& widget = Find(setting.section('=', 0, 0));
            if (auto* button = qobject_cast<QAbstractButton*>(&widget))
                button->click();
            else if (qobject_cast<QComboBox*>(&widget))
                Choose(widget.objectName(), setting.section('=', 1));
            else
                Fill(widget.objectName(), setting.section('=', 1));
        }
    }

    static void SetUpPage(const QString& settings)
    {
        ExpectDialog("QPageSetupDialog", [&] {
            Enter(settings);
            Press("Return");
        });
        Press("Ctrl+G");
    }

    /// A `destination` with a slash is a file.
    static void PrintOn(const QString& destination, const QString& settings = {},
                        const std::function<void()>& beforeAccepting = {})
    {
        ExpectDialog("QPrintDialog", [&] {
            // Alt+O unfolds the options, which can be used once they are visible. The printer is
            // chosen before the settings, so that they apply to that queue, and `beforeAccepting`
            // runs last, with the dialog still open.
            Press("Alt+O");
            QTRY_VERIFY(Find("copies").isVisible());
            const bool file = destination.contains('/');
            Choose("printers", file ? "Imprimir a archivo (PDF)" : destination);
            if (file) // typing would open a list of completions, sooner or later
                Find<QLineEdit>("filename").setText(destination);
            Enter(settings);
            if (beforeAccepting)
                beforeAccepting();
            Press("Return");
        });
        Press("Ctrl+P");
    }

    QStringList Spool() const { return QDir(m_peers.Path("cups/spool")).entryList({"d*"}); }
    QString Spooled() const { return m_peers.Path("cups/spool/" + Spool().value(0)); }

    /// As the server has them, one "name=value" after another.
    QString JobAttributes() const
    {
        // Characters 1 to 5 of the file's name are the job number, so d00012-001 belongs to job
        // 12.
        const QString job = QString("ipp://localhost/jobs/%1").arg(Spool().value(0).mid(1, 5).toInt());
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, qPrintable(job));
        // cupsDoRequest frees the request itself, so the answer is the one thing left to release.
        const Handle<ipp_t, ippDelete> answer(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
        QString text;
        for (auto* each = ippFirstAttribute(answer.get()); each; each = ippNextAttribute(answer.get())) {
            char value[200];
            ippAttributeString(each, value, sizeof value);
            text += QString("%1=%2 ").arg(ippGetName(each), value);
        }
        return text;
    }

    static QString PageNumbers(const QString& pdf)
    {
        QStringList numbers;
        for (const auto& match : QRegularExpression("Página: (\\d+)").globalMatch(Output("pdftotext", {pdf, "-"})))
            numbers.append(match.captured(1));
        return numbers.join(' ');
    }

    /// At a pixel to the point.
    QImage FirstPage(const QString& pdf) const
    {
        Output("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, Path("hoja")});
        return QImage(Path("hoja.png"));
    }

    // The smallest rectangle around everything that is not pure white. Uniting with a null QRect
    // changes nothing, so a blank page gives a null rectangle.
    static QRect Ink(const QImage& page)
    {
        QRect ink;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                ink |= page.pixelColor(x, y) == Qt::white ? QRect() : QRect(x, y, 1, 1);
        }
        return ink;
    }

private Q_SLOTS:
    void TheJobFitsTheReportsPaperOrTheQueues_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("pageSetUp");
        QTest::addColumn<QString>("media");
        QTest::addColumn<QSize>("sheet");
        QTest::addColumn<QMargins>("unprintable");
        const QString noMargins = ";leftMargin=0;topMargin=0;rightMargin=0;bottomMargin=0";
        // Sizes are in points, width first: Legal lying down is 14 by 8.5 inches, 1008 by 612. The
        // queue "carta" turns the report's Legal into Letter, and its margins turn with the sheet
        // when upright. The file's margin of 28 is the report's 10 mm, 28.3 points.
        Case("narrow margins", "generica", "", "Legal", QSize(1008, 612), QMargins(12, 12, 12, 12));
        Case("wide margins", "laser", "", "Legal", QSize(1008, 612), QMargins(36, 18, 36, 18));
        Case("lacks the paper", "carta", "", "Letter", QSize(792, 612), QMargins(36, 18, 36, 18));
        Case("chosen", "laser", "pageSizeCombo=A4" + noMargins, "A4", QSize(842, 595), QMargins(36, 18, 36, 18));
        Case("upright", "carta", "portrait" + noMargins, "Letter", QSize(612, 792), QMargins(18, 36, 18, 36));
        Case("a file", "", "portrait;pageSizeCombo=A4", "", QSize(595, 842), QMargins(28, 28, 28, 28));
    }

    void TheJobFitsTheReportsPaperOrTheQueues()
    {
        QFETCH(QString, queue);
        QFETCH(QString, pageSetUp);
        QFETCH(QString, media);
        QFETCH(QSize, sheet);
        QFETCH(QMargins, unprintable);
        AddLogo();
        LoadWithPrinters();
        // The frame of the whole content is drawn, so that the ink shows how far it reaches.
        ReportTemplate& design = DtmReporte->frxRptNmTulqa.Template;
        // Legal measures 355.6 by 215.9 mm; less 10 mm of margin on each side, 335.6 by 195.9
        // remain, and the frame stays 0.5 mm inside that.
        design.PageHeader.Cells.push_back({{0.5, 0.5, 334.6, 194.9}, "", {.Framed = true}});
        InPreview([&] {
            if (!pageSetUp.isEmpty())
                SetUpPage(pageSetUp);
            PrintOn(queue.isEmpty() ? Path("a.pdf") : queue);
        });

        const QImage page = FirstPage(queue.isEmpty() ? Path("a.pdf") : Spooled());
        QCOMPARE(page.size(), sheet);
        const QRect printable = page.rect() - unprintable;
        const QRect ink = Ink(page);
        QVERIFY(printable.contains(ink));
        // With the check before it, this shows that the content neither crosses the printable edge
        // nor is shrunk much more than that edge demands.
        QCOMPARE_GT(ink.width(), printable.width() * 0.95);
        // The space after the medium ends the value, so a longer name that starts the same way
        // would not match.
        if (!queue.isEmpty())
            VERIFY_CONTAINS(JobAttributes(), "media=" + media + ' ');
    }

    void PageSetUpShowsTheReportsPaper()
    {
        LoadWithPrinters();
        const auto shown = [] {
            QStringList texts;
            ExpectDialog("QPageSetupDialog", [&] {
                for (const char* name : {"pageSizeCombo", "pageWidth", "pageHeight", "leftMargin"})
                    texts.append(TextOf(name));
                Press("Esc");
            });
            Press("Ctrl+G");
            return texts.join('|');
        };
        InPreview([&] {
            QCOMPARE(shown(), "Legal|355,60mm|215,90mm|10,00mm");
            SetUpPage("pageSizeCombo=A4;leftMargin=5");
            QCOMPARE(shown(), "A4|297,00mm|210,00mm|5,00mm");
            // A size of the user's own keeps the 5 mm margin set just before.
            SetUpPage("pageSizeCombo=Personalizado;pageWidth=340;pageHeight=220");
            QCOMPARE(shown(), "Personalizado|340,00mm|220,00mm|5,00mm");
        });
    }

    void TheDialogsChoicesReachTheQueue_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("attributes");
        Case("none", "", "1 2 3", "sides=one-sided;job-name=Solicitudes UVR;printers/laser;landscape=");
        Case("range", "printRange;from=2;to=3;reverse", "3 2", "");
        Case("list", "pagesRadioButton;pagesLineEdit=1,3", "1 3", "");
        // Odd and even go by the page's number in the report, not its place in the selection: of 2
        // and 3 the odd one is 3.
        Case("odd of a range", "printRange;from=2;to=3;pageSetCombo=Páginas impares", "3", "");
        Case("even of a list", "pagesRadioButton;pagesLineEdit=1-2;pageSetCombo=Páginas pares;reverse", "2", "");
        Case("collated", "copies=2;duplexShort", "1 2 3", "copies=2;Collate=true;sides=two-sided-short-edge");
        // Clicking `collate` switches it off; it is on to begin with, as the row above shows.
        Case("uncollated", "copies=3;collate;duplexLong", "1 2 3", "copies=3;Collate=false;sides=two-sided-long-edge");
    }

    void TheDialogsChoicesReachTheQueue()
    {
        QFETCH(QString, settings);
        QFETCH(QString, pages);
        QFETCH(QString, attributes);
        LoadWithPrinters();
        InPreview([&] { PrintOn("laser", settings); });
        QCOMPARE(Spool().size(), 1);
        QCOMPARE(PageNumbers(Spooled()), pages);
        const QString job = JobAttributes();
        for (const QString& attribute : attributes.split(';'))
            VERIFY_CONTAINS(job, attribute);
        // The queue would choose again among the pages already chosen.
        QVERIFY2(!job.contains("page-ranges") && !job.contains("page-set"), qPrintable(job));
    }

    void TheQueuesPropertiesGiveTheColourButNotThePaper()
    {
        AddLogo();
        LoadWithPrinters();
        InPreview([&] {
            // Printed to a file first, to show that the page has colour before the queue's copy is
            // expected to be gray.
            PrintOn(Path("a.pdf"), "printRange;from=2;to=2");
            PrintOn("color", "", [] {
                ExpectDialog("QPrintPropertiesDialog", [] {
                    QVERIFY(!Find("pageSizeCombo").isVisible() && !Find("portrait").isVisible());
                    Enter("pagesPerSheetCombo=2 (2x1)");
                    // Tries every list in the dialog. setCurrentText leaves a fixed list without
                    // that entry as it is, so the colour option need not be known by its widget's
                    // name.
                    for (QComboBox* option : FrontWindow().findChildren<QComboBox*>())
                        option->setCurrentText("Grayscale");
                    Press("Return");
                });
                Enter("properties");
            });
        });
        QCOMPARE(PageNumbers(Path("a.pdf")), "2");
        QVERIFY(!FirstPage(Path("a.pdf")).allGray());
        QVERIFY(FirstPage(Spooled()).allGray());
        for (const QString attribute : {"ColorModel=Gray", "number-up=2", "media=Legal"})
            VERIFY_CONTAINS(JobAttributes(), attribute);
    }

    // Each failure must give its own message. The last two checks then cover them together: no job
    // is left in the spool and the earlier file keeps its contents.
    void AFailureIsToldAndLeavesNothing()
    {
        LoadWithPrinters();
        Put(Path("out/a.pdf"), "antes");
        InPreview([&] {
            Output("/usr/sbin/cupsreject", {"laser"});
            PrintOn("laser");
            Output("/usr/sbin/cupsaccept", {"laser"});
            QCOMPARE(Messages(), R"(No se pudo imprimir en 'laser': Destination "laser" is not accepting jobs.)");

            PrintOn("postscript");
            VERIFY_CONTAINS(Messages(), "No se pudo imprimir en 'postscript': Unsupported document-format");
            QCOMPARE(Output("lpstat", {"-o"}), "");

            // "1 y 2" is refused while the dialog stays open, so it can be corrected there; "7-9"
            // is well formed but beyond the report's three pages, and is refused after the dialog
            // has accepted it.
            PrintOn("laser", "pagesRadioButton;pagesLineEdit=1 y 2", [&] {
                Press("Return");
                VERIFY_CONTAINS(Messages(), "Escriba las páginas");
                Enter("pagesLineEdit=7-9");
            });
            QCOMPARE(Messages(), "El informe no tiene las páginas pedidas.");

            // The server goes away once the queue has been chosen, and comes back before the
            // message is checked.
            PrintOn("laser", "", [&] { m_peers.Order("stop cups"); });
            m_peers.Order("start cups");
            VERIFY_CONTAINS(Messages(), "su servidor no responde");

            OnAFullDisk([&] {
                // The file exists, so a message box asks before replacing it; Left moves to the
                // button that agrees.
                PrintOn(Path("out/a.pdf"), "", [] { ExpectDialog("QMessageBox", [] { Press("Left Return"); }); });
            });
            VERIFY_CONTAINS(Messages(), "No se pudo escribir el archivo");
        });
        QCOMPARE(Spool(), {});
        QCOMPARE(Contents(Path("out/a.pdf")), "antes");
    }

    void ACancelledJobGoesNowhere()
    {
        LoadWithPrinters();
        // The report is prepared here without the form's command, so its company has to be loaded
        // first.
        DtmReporte->QrGnEmpre.Reopen({{"P_COD_EMPR", 1}});
        PreparedReport report = DtmReporte->frxRptNmTulqa.Prepare();
        // Six thousand copies of the first page keep the job busy long enough for Esc to reach the
        // progress dialog.
        report.Pages.resize(6000, report.Pages.front());
        ExpectDialog("Preview", [&] {
            for (const QString& destination : {QString("laser"), Path("a.pdf")}) {
                PrintOn(destination, "", [] { ExpectDialog("Progreso", [] { Press("Esc"); }); });
                // Confirms that the progress dialog did appear; otherwise the job might have
                // finished without being cancelled.
                QCOMPARE(MissedDialogs(), 0);
            }
            Click("BtnCerrar");
        });
        Preview(DtmReporte->frxRptNmTulqa, std::move(report), nullptr).exec();
        QCOMPARE(Spool(), {});
        QVERIFY(!QFile::exists(Path("a.pdf")));
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
