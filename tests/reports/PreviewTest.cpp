/*
 * Works the report preview as a user would, by keys, clicks and dialogs, and checks paging, zoom,
 * search, saving, export and cancelling. InPreview runs the given steps inside an open preview.
 * The steps for a dialog are registered with ExpectDialog before the key that opens it, because a
 * modal dialog keeps that key press from returning.
 */
#include "platform/report/PageView.h"
#include "tests/reports/ReportFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

class PreviewTest : public ReportFixture
{
    Q_OBJECT

    void WithFile(const QString& keys, const QString& name)
    {
        // Selecting everything first replaces a name that the dialog may already propose.
        ExpectDialog("QFileDialog", [&] {
            Press("Ctrl+A");
            Type(Path(name));
            Press("Return");
        });
        Press(keys);
    }

private Q_SLOTS:
    void EachCommandOpensItAndTheFormStaysOnItsRequest()
    {
        Load();
        GoTo(3);
        const std::function<void()> commands[] = {[] { Click("spbReporte"); }, [] { Click("spbPreview"); },
                                                  [] { Press("Ctrl+P"); }, [] { Press("Ctrl+Shift+P"); }};
        for (const auto& command : commands) {
            ExpectDialog("Preview", [] { Press("Esc"); });
            command();
            // Without this check a command that opened nothing would pass, since the steps for the
            // preview would just not run.
            QCOMPARE(MissedDialogs(), 0);
            QCOMPARE(Values("RMT_TULQ"), "3");
            QCOMPARE(DtmNmTulqa->QryWfNhtarCAS_CONT.AsInteger(), 103);
        }
    }

    void PagesAreReachedInEveryWay()
    {
        Load();
        InPreview([this] {
            const auto& view = Find<PageView>("Paginas");
            Press("Alt+End");
            QCOMPARE(TextOf("SpnPagina"), "3 de 3");
            Press("Alt+Left Ctrl+- Ctrl+- Ctrl+- Ctrl+-");
            // CurrentPage counts from 0 and the box from 1, so one page back from "3 de 3" is 1.
            QCOMPARE(view.CurrentPage(), 1);
            QVERIFY(view.Zoom() < 0.5);
            Choose("CmbZoom", "150 %");
            QCOMPARE(view.Zoom(), 1.5);

            Press("F9");
            DoubleClickRow("LstPaginas", 0);
            QCOMPARE(view.CurrentPage(), 0);
            Fill("SpnPagina", "3");
            Press("Return");
            QCOMPARE(Find<QListWidget>("LstPaginas").currentRow(), 2);

            Press("Ctrl+F");
            Type("MARÍN");
            // The search starts on the page shown, index 2, and goes round past the end to 0.
            for (const int page : {2, 0, 1, 2}) {
                Press("Return");
                QCOMPARE(view.CurrentPage(), page);
            }
            Type("x");
            Press("Return");
            QCOMPARE(Messages(), "No se encontró 'MARÍNx' en el informe.");
        });
    }

    void ASavedReportIsLoadedAndExportedOnOtherPaper()
    {
        Load();
        // The file has its heading and nothing after it.
        Put(Path("roto.informe"), "VELMOR-INFORME 1\n");
        InPreview([this] { WithFile("Ctrl+S", "uno"); });
        Choose("cmbEmpresa", "2 - Compañía Dos");
        InPreview([this] {
            WithFile("Ctrl+O", "roto.informe");
            VERIFY_CONTAINS(Messages(), "está dañado");
            // Exported after the failed load, to show that the report of company 2 is still the
            // one in the preview.
            WithFile("F12", "dos");

            WithFile("Ctrl+O", "uno.informe");
            QCOMPARE(TextOf("SpnPagina"), "1 de 3");
            ExpectDialog("QPageSetupDialog", [] {
                Choose("pageSizeCombo", "A4");
                Press("Return");
            });
            Press("Ctrl+G");
            WithFile("Ctrl+Shift+D", "uno");
            WithFile("Ctrl+Shift+R", "uno");
        });
        VERIFY_CONTAINS(Output("pdftotext", {Path("dos.pdf"), "-"}), "Compañía Dos");
        VERIFY_CONTAINS(Output("pdftotext", {Path("uno.pdf"), "-"}), "Página: 3");
        VERIFY_CONTAINS(Output("pdfinfo", {Path("uno.pdf")}), "842 x 595 pts (A4)");
        // The long side of A4, 297 mm, is 16838 twips; as the paper's width it means that the
        // sheet lies on its side.
        VERIFY_CONTAINS(Contents(Path("uno.rtf")), "\\paperw16838");
    }

    void ALongReportCanBeCancelled()
    {
        Db->AddRequests(300);
        Load();
        GoTo(2);
        ServerSpy& server = ServerSpy::Install();
        // Five milliseconds a query keep the job running long enough to be cancelled; a count
        // below 300 then proves that it stopped early.
        server.BeforeQuery = [](const RecordRequest&) { QThread::msleep(5); };
        ExpectDialog("Progreso", [] {
            Press("Return"); // still held from the dialog that started the job
            QVERIFY(FrontWindow().objectName() == "Progreso");
            QTest::mouseClick(FrontWindow().findChild<QPushButton*>(), Qt::LeftButton);
        });
        Press("Ctrl+P");
        QVERIFY(server.Count("DtsPWfNhtar") < 300);
        QCOMPARE(Values("RMT_TULQ"), "2");
    }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
