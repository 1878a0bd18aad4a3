// Measures the product's real paths and their references in turn, in one run, and prints the medians.
#include "BarePdf.h"
#include "module/entry/UCrearPrograma.h"
#include "module/forms/DLLUFORM.h"
#include "module/forms/UNmTulqa.h"
#include "module/reports/DReporte.h"
#include "module/requests/DNmTulqa.h"
#include "platform/controls/Grid.h"
#include "platform/controls/LookupButton.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"
#include "platform/server/Login.h"
#include "tests/support/Peers.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

namespace {

// Odd, so that Median finds a true middle figure: index 3 of the seven sorted ones.
constexpr int Rounds = 7;

// Guards the figures: a step that loaded or found less than expected ends the run instead of
// passing for a fast one.
void Require(bool condition, const QString& what)
{
    if (!condition)
        throw Exception("The benchmark did not do its work: " + what);
}

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Adds the blocks that malloc maps directly (hblkhd) to those in use in its arenas (uordblks).
// Large allocations are often mapped and would be missing from the second figure alone.
double HeapMegabytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty.
double Median(QList<double> figures)
{
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

// Prints the ratio of the medians first, then the medians themselves: 30 ms against 20 ms gives
// "1.50 30.0ms 20.0ms". A ratio above 1 means that the product took more than its reference.
void Report(const QString& name, const QList<double>& product, const QList<double>& reference, const char* unit)
{
    std::printf("%s %.2f %.1f%s %.1f%s\n", qPrintable(name), Median(product) / Median(reference), Median(product), unit,
                Median(reference), unit);
    std::fflush(stdout);
}

/// Fills the database and leaves it as the default connection, for the references.
void CreateDatabase(const QString& driver, const Login& login)
{
    // The PostgreSQL run follows the SQLite run in the same process, whose default connection
    // still holds the name.
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    QSqlDatabase database = QSqlDatabase::addDatabase(driver);
    database.setDatabaseName(login.Alias);
    database.setHostName(login.Server.section(':', 0, 0));
    database.setPort(login.Server.section(':', 1).toInt());
    Require(database.open(login.User, login.Password), login.Alias);

    QSqlQuery query;
    const QString script =
        ReadWholeFile(SOURCE_DIR "/platform/server/schema.sql") + ReadWholeFile(SOURCE_DIR "/bench/data.sql");
    // Statements are run one at a time, cut where a semicolon ends a line. The two scripts are
    // joined with nothing in between, so the schema has to end in a semicolon and a line break, or
    // its last statement would run into the first one of the data.
    for (const QString& statement : script.split(";\n"))
        Require(query.exec(statement), statement);
    // Without a WHERE, so the companies all get the same logo.
    query.prepare("UPDATE GN_EMPRE SET BMP_REPO = ?");
    query.addBindValue(ReadWholeFile(SOURCE_DIR "/demo/logos/altamira.png"));
    Require(query.exec(), "logo");
}

// Processing the events lets the window appear, and repaint() then draws at once instead of
// queueing, so that a time taken around this call includes the painting.
void ShowPainted(QWidget& window)
{
    window.resize(908, 764);
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
}

// The pointers passed to the module point into the strings of `login`, which live until the call
// has returned. The module answers with a window handle, which is turned back into its widget for
// painting.
void Load(const Login& login, const char16_t* company)
{
    const auto text = [](const QString& value) { return reinterpret_cast<const char16_t*>(value.utf16()); };
    ShowPainted(*QWidget::find(VOpLoadDllW(0, text(login.Protocol), text(login.Alias), text(login.Server),
                                           text(login.User), text(login.Password), company, u"", u"")));
}

// The model may load its rows in batches. Without this loop, rowCount() and a search would cover
// only the rows fetched so far.
void FetchAll(QSqlQueryModel& model)
{
    while (model.canFetchMore())
        model.fetchMore();
}

// The product's figures are those of a whole load, with its six instances.
void Opening(const Login& login, const QString& suffix = {})
{
    QList<double> time, stockTime, heap, stockHeap;
    for (int round = 0; round < Rounds; ++round) {
        double before = HeapMegabytes();
        time.append(Milliseconds([&] { Load(login, u"1"); }));
        // Read while the module is still loaded; after VOpUnLoadDll its data would no longer
        // count.
        heap.append(HeapMegabytes() - before);
        Require(DtmNmTulqa->QryNmTulqa.RecordCount() == 100'000, "open");
        VOpUnLoadDll();

        // A new starting point, so that memory the product keeps after unloading is not charged to
        // the reference.
        before = HeapMegabytes();
        // Both live inside the round and are destroyed at its end, before the next round takes its
        // first reading.
        QSqlTableModel model;
        QTableView view;
        stockTime.append(Milliseconds([&] {
            model.setTable("nm_tulqa");
            model.setFilter("COD_EMPR = 1");
            model.select();
            // Inside the timed part, because the product is likewise required to have its 100,000
            // records after loading.
            FetchAll(model);
            view.setModel(&model);
            ShowPainted(view);
        }));
        stockHeap.append(HeapMegabytes() - before);
        Require(model.rowCount() == 100'000, "stock open");
    }
    Report("open_vs_stock" + suffix, time, stockTime, "ms");
    Report("memory_vs_stock" + suffix, heap, stockHeap, "MB");
}

// The key press that completes the surname of the last employee, in the open dialog.
void SearchInDialog(const TVPField& button)
{
    // Serves as the index in the field list of the dialog and as the column of the query, so both
    // must have the same order.
    constexpr int Surnames = 2;
    QSqlQueryModel model;
    model.setQuery(button.Consulta.join(' '));
    FetchAll(model);
    const QString last = model.index(model.rowCount() - 1, Surnames).data().toString().toUpper();
    Captura->findChild<QComboBox*>("CmbCampos")->setCurrentIndex(Surnames);
    auto* edit = Captura->findChild<QLineEdit*>("edtBusqueda");

    QList<double> time, stockTime;
    for (int round = 0; round < Rounds; ++round) {
        // Each round starts from the same state: all but the last letter typed and the cursor on
        // the first row. For "ABCD" the box holds "ABC" and the timed key press brings the "D".
        edit->setText(last.chopped(1));
        Captura->CdsTmp.First();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, {}, last.last(1));
        // sendEvent returns only when the event has been handled, so the time covers the work done
        // directly in response to the key.
        time.append(Milliseconds([&] { QCoreApplication::sendEvent(edit, &key); }));
        Require(Captura->CdsTmp.CurrentRow() == 49'999, "search");

        QModelIndexList found;
        // By default match() ignores case and stops at the first hit, so the upper-cased surname
        // still finds its row. With no hit, value(0) gives an invalid index whose row is -1, and
        // the check below fails cleanly.
        stockTime.append(Milliseconds([&] { found = model.match(model.index(0, Surnames), Qt::DisplayRole, last); }));
        Require(found.value(0).row() == 49'999, "stock search");
    }
    Report("search_vs_stock", time, stockTime, "ms");
}

void Searching(const Login& login)
{
    Load(login, u"1");
    DtmNmTulqa->QryNmTulqa.Edit();
    auto* button = FrmNmTulqa->findChild<TVPField*>("VpfCodEmpl");
    QString failure;
    // click() does not return while the dialog is open, so the search is queued beforehand and
    // runs from the dialog's own event loop. The captured locals are still alive then, because
    // this function is waiting inside click().
    QTimer::singleShot(0, [&] {
        try {
            SearchInDialog(*button);
        } catch (const Exception& error) {
            // An exception must not travel through Qt's event loop, so its text is kept and raised
            // again after click() has returned.
            failure = error.Message();
        }
        // Reached after success and failure alike; otherwise the dialog would stay open and
        // click() would never return.
        Captura->reject();
    });
    button->click();
    Require(failure.isEmpty(), failure);
}

/// From a fresh load, so that no request has been calculated beyond the first screen.
double ReportToPdf(const Login& login, const char16_t* company, const QString& path, PreparedReport& pages)
{
    Load(login, company);
    // Frees the pages of the previous report before the clock starts, so that their release is not
    // measured.
    pages = {};
    return Milliseconds([&] {
        DtmReporte->QrGnEmpre.Reopen({{"P_COD_EMPR", Application.Tag}});
        pages = DtmReporte->frxRptNmTulqa.Prepare();
        DtmReporte->frxPDFExport1.Export(pages, path);
    });
}

void Reporting(const Login& login, const QString& path)
{
    QList<double> small, bare, large;
    PreparedReport pages;
    for (int round = 0; round < Rounds; ++round) {
        small.append(ReportToPdf(login, u"2", path, pages));
        Require(pages.PageCount() == 500, "report");
        // Paints the 500 pages just prepared, so both figures concern the same content. It has to
        // come before the large report, which replaces `pages`.
        bare.append(Milliseconds([&] { PaintBarePdf(pages, path); }));
        large.append(ReportToPdf(login, u"3", path, pages));
        Require(pages.PageCount() == 5000, "large report");
    }
    Report("report_vs_bare", small, bare, "ms");
    // Here the large report stands in the product's place and the small one in the reference's.
    // With 5000 pages against 500, a ratio near 10 means that time grows in step with the pages.
    Report("report_growth", large, small, "ms");
}

void OnSqlite()
{
    const QTemporaryDir folder;
    const Login login{"sqlite", folder.filePath("bench.db"), "", "ana"};
    CreateDatabase("QSQLITE", login);
    Opening(login);
    Searching(login);
    Reporting(login, folder.filePath("bench.pdf"));
    // Searching and Reporting leave the module loaded. It is unloaded before `folder` goes out of
    // scope and removes the database file.
    VOpUnLoadDll();
}

void OnPostgres()
{
    const Peers cluster({"postgres"});
    const Login login{"postgresql", "postgres", "127.0.0.1:" + cluster.Fact("postgres"), "ana",
                      cluster.Fact("databasePassword")};
    CreateDatabase("QPSQL", login);
    // The server would otherwise do this by itself, in the middle of the measuring.
    Require(QSqlQuery().exec("VACUUM ANALYZE"), "vacuum");
    Opening(login, "_postgresql");
}

} // namespace

// An exception from either run goes to stderr and gives a failing exit status. The results printed
// before it are kept, as Report flushes each line.
int main(int argc, char** argv)
try {
    const QApplication application(argc, argv);
    OnSqlite();
    OnPostgres();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
