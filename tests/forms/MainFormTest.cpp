/*
 * Drives the form with keys, clicks and dialog answers, then compares what it displays with what
 * the database holds. Most tests load the form, act, and read back texts, messages or rows; some
 * first change the data through Db to set up a case. A handler given to ExpectDialog is set before
 * the action that opens the dialog, because it has to work while that dialog is open. Server
 * failures are injected through the BeforeQuery hook of ServerSpy, and taking the hook away brings
 * the server back.
 */
#include "platform/controls/Grid.h"
#include "platform/runtime/Exception.h"
#include "tests/support/ModuleTest.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

// The slots delete and overwrite rows without putting them back, yet each expects the usual data
// at its start, so they rely on ModuleTest for fresh data every time. Numbers reads grid column 3,
// counted from 0, which is "Registro".
class MainFormTest : public ModuleTest
{
    Q_OBJECT

    static QString Numbers() { return ColumnOf("DBGFrm", 3); }

    // Fails the queries of one provider and lets the others through. It replaces the hook that was
    // there, and the failure lasts until BeforeQuery is set again or emptied.
    static void FailAt(ServerSpy& server, const QString& provider)
    {
        // The provider is captured by copy because the hook runs long after FailAt has returned.
        server.BeforeQuery = [provider](const RecordRequest& request) {
            if (request.Provider == provider)
                throw EDatabaseError("caído");
        };
    }

    void LoadDetail()
    {
        Load();
        Press("F4");
    }

private Q_SLOTS:
    void EveryControlShowsItsField()
    {
        // Gives two fields a value that can be told apart: 7.25 must appear as 7,25, and
        // 2024-01-02 as 02/01/2024 with the day first.
        Db->Run("UPDATE NM_TULQA SET TAS_INTE = 7.25, FEC_SOLI = '2024-01-02'");
        Load();
        QCOMPARE(TitlesOf("DBGFrm").join('|'),
                 "No. Contrato|Cód. Empleado|Empleado|Registro|Monto Crédito|Fecha Inicio|"
                 "Fecha Final|Estado Solicitud|Tope Monto|Empresa");
        QStringList shown;
        for (const QString& name :
             QString(
                 "DLBLCreMaxi DLBLCreTopMaxi DBERmtTulqa DBECasCont DBECodEmple DBENroContr DBENomEmple DBEdit1 "
                 "DBETopMont DBEMonCredit DBCmbEstSolicitud DBEFecInicio DBEFecFinal DBEFecSoli DBETasInte DBEAniPend "
                 "DBEEntFina DBEDtfNmbEntidad DBECodSucu DBEDtfNmbSucursal DBMObserva DBEDtfNroRadicado DBEUsuario")
                 .split(' '))
            shown.append(TextOf(name));
        // The texts stand in the order of the names above, so a control added there needs its text
        // at the same place here.
        QCOMPARE(shown.join('|'), "$ 1.000,00|$ 2.500,00|1|101|1032456789|C-1|Muñoz Peña Íñigo|U-1|$1.200,00|$1.000,00|"
                                  "En Tramite|01/02/2024|01/02/2034|02/01/2024|7,25|10|10|Banco Norte|1|Norte Centro|"
                                  "Año de gracia|RAD-101|LUIS");
        QVERIFY(Find<QCheckBox>("DBCheckBox1").isChecked());
    }

    void NothingIsClippedOrOverlaps()
    {
        // Very wide amounts, so that a column or edit too narrow for them is noticed.
        Db->Run("UPDATE NM_TULQA SET TOP_MONT = 9999999999.99, MON_CRED = 999999999.99;\n"
                "UPDATE NM_PAUVR SET CRE_MAXI = 999999999, TOP_MAXI = 99999999999");
        Load();
        // Tried repeatedly, since the columns may settle only after more events. A maximum of 0
        // means that there is nothing to scroll sideways.
        QTRY_COMPARE(Find<QTableView>("DBGFrm").horizontalScrollBar()->maximum(), 0);
        Press("F4");
        QCOMPARE(FrmNmTulqa->size(), QSize(908, 764));
        const auto& box = Find<QScrollArea>("ScBFrm");
        // maximumViewportSize is the room there would be without scroll bars, so equality means
        // that the content fits exactly and needs none.
        QCOMPARE(box.widget()->size(), box.maximumViewportSize());
        for (const QWidget* widget : box.widget()->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            // A widget without a "text" property yields an empty string and a width of 0, so it
            // passes this check and is tested for overlap only.
            const int text = widget->fontMetrics().horizontalAdvance(widget->property("text").toString());
            // Edits need 8 pixels beyond their text: 92 pixels of text in an edit 99 wide fail, as
            // 92 + 8 = 100.
            QVERIFY2(text + (widget->inherits("QLineEdit") ? 8 : 0) <= widget->width(),
                     qPrintable(widget->objectName()));
            // Only siblings are compared, because geometry() is relative to the parent and
            // rectangles under different parents have no common origin.
            for (const QWidget* other : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(other == widget || !other->isVisible() || !other->geometry().intersects(widget->geometry()),
                         qPrintable(widget->objectName()));
            }
        }
    }

    void TheFocusIsScrolledIntoView()
    {
        LoadDetail();
        // Far smaller than the usual 908 x 764, so the fields no longer fit and the area has to
        // scroll.
        FrmNmTulqa->CambiarTamano(520, 380);
        for (const QString keys : {"Tab Tab Tab Tab Tab", "Tab Tab", "Tab Tab Tab Tab Tab", "F3 F4"}) {
            Press(keys);
            const QWidget& focused = Find(Focused());
            // visibleRegion leaves out what the ancestors clip, so an edit that is only partly
            // scrolled in gives a smaller rectangle than its own.
            QVERIFY2(focused.visibleRegion().boundingRect() == focused.rect(), qPrintable(Focused()));
        }
    }

    void ColouredCaptionsCanBeReadOnADarkPalette()
    {
        // The palette belongs to the whole application. The guard puts it back even when a failed
        // check leaves the test early, or later tests would run dark.
        const auto restore = qScopeGuard([usual = QApplication::palette()] { QApplication::setPalette(usual); });
        QApplication::setPalette(QPalette(QColor(0x30, 0x30, 0x30)));
        const auto verify = [](const QString& name) {
            const QWidget& label = Find(name);
            // Taken from the window and not from the label, so that a background painted by a
            // parent behind the label is in the picture too.
            const QImage seen = FrontWindow().grab({label.mapTo(&FrontWindow(), QPoint()), label.size()}).toImage();
            int darkest = 255;
            // One index runs over all pixels, row by row: in a picture 100 wide, 205 is x = 5, y =
            // 2.
            for (int at = 0; at < seen.width() * seen.height(); ++at)
                darkest = std::min(darkest, qGray(seen.pixel(at % seen.width(), at / seen.width())));
            // The corner pixel counts as the background. A background of 239 with text at 100
            // passes with 139, while on the palette's own grey of 48 no text could, since even
            // black is only 48 darker.
            QVERIFY2(qGray(seen.pixel(0, 0)) - darkest > 128, qPrintable(name));
        };
        Load();
        Press("F2");
        for (const QString name : {"LblCreMaxi", "LblTopMaxi", "LblDisponibilidad", "DLBLCreMaxi", "LblCreDisp"})
            verify(name);
        ExpectDialog("Captura", [&] {
            verify("LblVersion");
            Press("Esc");
        });
        Click("VpfEntidad");
    }

    void ARequestIsEnteredByKeyboardInReadingOrder()
    {
        Load();
        Press("Ctrl+N");
        QCOMPARE(TextOf("DBERmtTulqa"), "0");
        // The controls in the order Tab must visit them, each with the text to type there. An
        // empty text means that the stop is only passed, either because it is a button or because
        // its value comes from elsewhere.
        const QList<std::pair<QString, QString>> stops = {
            {"DBECodEmple", "79"},     {"VNtsNotas", ""},    {"DBENroContr", ""},        {"VpfCodEmpl", ""},
            {"DBETopMont", "1.500,5"}, {"DBEMonCredit", ""}, {"DBCmbEstSolicitud", "r"}, {"DBEFecInicio", "1/2/2027"},
            {"VrFecInicio", ""},       {"VrFecFinal", ""},   {"DBEFecSoli", "5/1/27"},   {"VrFecSoli", ""},
            {"DBETasInte", "7,5"},     {"DBEAniPend", "3"},  {"DBEEntFina", "20"},       {"VpfEntidad", ""},
            {"DBECodSucu", "4"},       {"VpfSucursal", ""},  {"DBMObserva", "Señal"}};
        for (const auto& [control, text] : stops) {
            // Checked before typing, so that a wrong tab order stops the test here instead of
            // putting texts into the wrong fields.
            QCOMPARE(Focused(), control);
            Type(text);
            Press("Tab");
        }
        QCOMPARE(Focused(), "SpdBttnDocumentos");
        Press("Ctrl+S");
        // A new request shows 0 until it is saved. It then gets the number after the five that
        // exist.
        QCOMPARE(TextOf("DBERmtTulqa"), "6");
        // Several values were not typed: contract C-2 comes with employee 79, the credit is 1000
        // although the top is 1500.5, and the final date is 2027-02-01 plus the 3 years entered.
        // The year 27 was taken as 2027.
        QCOMPARE(
            Db->Rows("SELECT COD_EMPL, NRO_CONT, TOP_MONT, MON_CRED, EST_SOLI, FEC_INIC, FEC_LIQU, FEC_SOLI, TAS_INTE, "
                     "ENT_FINA, COD_SUCU, OBS_ERVA, CAS_CONT FROM NM_TULQA WHERE RMT_TULQ = 6"),
            "79|C-2|1500.5|1000|R|2027-02-01|2030-02-01|2027-01-05|7.5|20|4|Señal|-");
    }

    void TheNavigatorMovesDeletesAndRefreshes()
    {
        Load();
        // From 5 back to 4 with Alt+Left, then to 3 with Up, so keys of the navigator and of the
        // grid are mixed.
        Press("Alt+End Alt+Left Up");
        QCOMPARE(TextOf("LblPosicion"), "Registro 3 de 5");
        // The answers are used up in order: the first F8 is refused and deletes nothing, the
        // second removes request 3.
        Answers = {Answer::No, Answer::Yes};
        Press("F8 F8");
        QCOMPARE(Messages(), "¿Desea eliminar el registro? // ¿Desea eliminar el registro?");
        QCOMPARE(Numbers(), "1;2;4;5");

        // Deleted behind the form's back, so only F5 can make it disappear. The current record
        // must then be 4, the one that followed the deleted 3.
        Db->Run("DELETE FROM NM_TULQA WHERE RMT_TULQ = 1");
        Press("F5");
        QCOMPARE(Numbers(), "2;4;5");
        QCOMPARE(Values("RMT_TULQ"), "4");
    }

    void EditingHoldsTheFormOnItsRecord()
    {
        Load();
        Press("F2");
        for (const char* name : {"cmbEmpresa", "DBQbe1", "spbReporte", "spbPreview"})
            QVERIFY2(!Find(name).isEnabled(), name);
        // Each of these keys would leave the record or open something else. While editing, they
        // must leave the grid on row 0.
        Press("Ctrl+P Ctrl+F Alt+Right F3 Down");
        VERIFY_CONTAINS(Messages(), "Guarde o cancele");
        QCOMPARE(Find<QTableView>("DBGFrm").currentIndex().row(), 0);
        Press("Esc");
        QVERIFY(Find("cmbEmpresa").isEnabled() && !Requests().IsEditing());
    }

    void TheAmountIsCappedAlsoWhenSavingFromItsEdit()
    {
        LoadDetail();
        Click("DBETopMont");
        // Passing through an edit without typing must not start a change, so the state stays
        // dsBrowse.
        Press("Tab");
        QCOMPARE(Requests().State(), dsBrowse);

        // The credit follows the top amount up to the company's limit of 1000: 999,99 is kept,
        // 1000,01 is cut to 1000, and an empty text counts as 0.
        for (const auto& [typed, stored] : {std::pair{"999,99", "999.99"}, {"1000,01", "1000"}, {"", "0"}}) {
            Fill("DBETopMont", typed);
            // The focus is still in the edit, so saving itself has to take over the typed text and
            // calculate the credit before it writes.
            Press("Ctrl+S");
            QCOMPARE(Db->Rows("SELECT MON_CRED FROM NM_TULQA WHERE CAS_CONT = 101"), stored);
        }
    }

    // Qt Test runs the test below once for each of these rows. The message is only a part of the
    // expected text, and each row is refused on different grounds: not a number, too large for a
    // signed 16-bit field, a fraction, a day that February lacks, and a well-formed code without
    // an employee.
    void BadTextKeepsTheFocusAndTheRest_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        Case("number", "DBETopMont", "mil", "Tope Monto: 'mil' no es un número válido.");
        Case("range", "DBEAniPend", "40000", "fuera del rango permitido (-32768 a 32767)");
        Case("fraction", "DBECodSucu", "1,5", "no es un número entero");
        Case("date", "DBEFecInicio", "30/02/2024", "no es una fecha válida");
        Case("rule", "DBECodEmple", "80", "El empleado no existe");
    }

    void BadTextKeepsTheFocusAndTheRest()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        LoadDetail();
        Fill("DBMObserva", "escrito antes");
        Fill(control, typed);
        // The ways to leave an edit: by key, by mouse, by changing the page and by saving. Each
        // must be refused alike, and none may depend on what the one before left behind.
        const std::function<void()> waysOut[] = {[] { Press("Tab"); }, [] { Click("DBETasInte"); }, [] { Press("F3"); },
                                                 [] { Press("Ctrl+S"); }};
        for (const auto& leave : waysOut) {
            leave();
            const QString shown = Messages();
            VERIFY_CONTAINS(shown, message);
            // Messages joins several texts with " // " and starts empty again after each reading,
            // so this proves that one attempt gives one message.
            QVERIFY2(!shown.contains(" // "), "one message");
            QCOMPARE(Focused(), control);
            QCOMPARE(TextOf(control), typed);
        }
        // Esc gives up the bad text alone. The remark written before it is still saved, and the
        // top amount keeps its 1200.
        Press("Esc Ctrl+S");
        QCOMPARE(Db->Rows("SELECT OBS_ERVA, TOP_MONT FROM NM_TULQA WHERE CAS_CONT = 101"), "escrito antes|1200");
    }

    void TheRemarksStopAtTheirSize()
    {
        // The field holds 255 characters, so after 253 there is room for two: of "abcd" only "ab"
        // gets in. Typing at the start shows that the end of the old text is not pushed out.
        Db->Run("UPDATE NM_TULQA SET OBS_ERVA = '" + QString(253, 'x') + "'");
        LoadDetail();
        Click("DBMObserva");
        Press("Ctrl+Home");
        Type("abcd");
        QCOMPARE(TextOf("DBMObserva"), "ab" + QString(253, 'x'));
    }

    void TheCalendarWritesItsDay()
    {
        LoadDetail();
        Click("VrFecInicio");
        // Down moves the calendar by a week, from 1 to 8 February, and the final date ten years
        // later moves along.
        Press("Down Return");
        QCOMPARE(Values("FEC_INIC FEC_LIQU"), "08/02/2024|08/02/2034");
    }

    void ALockedDatabaseLosesNothing()
    {
        LoadDetail();
        Fill("DBETasInte", "9");
        Db->Lock();
        Press("Ctrl+S");
        // Unlocked before anything is checked, so that a failed check does not leave the lock in
        // place.
        Db->Unlock();
        QCOMPARE(Messages(), "La base de datos está ocupada por otro usuario. Intente de nuevo.");
        Press("Ctrl+S");
        QCOMPARE(Db->Rows("SELECT TAS_INTE FROM NM_TULQA WHERE CAS_CONT = 101"), "9");
    }

    void ACompanyChangeBringsItsOwnRequestsAndCredit()
    {
        Load();
        Choose("cmbEmpresa", "2 - Compañía Dos");
        QCOMPARE(ColumnOf("DBGFrm", 2), "Duarte Leo");
        // The two texts are joined without a separator: "$ 500,00" is the limit and "$500,00" what
        // is left of it.
        QCOMPARE(TextOf("DLBLCreMaxi") + TextOf("LblCreDisp"), "$ 500,00$500,00");

        // A company with a request but no parameters: the limit stays blank and counts as zero, so
        // 0 - 1500 leaves -1500 available.
        Db->Run("INSERT INTO NM_TULQA (COD_EMPR, RMT_TULQ, EST_SOLI, MON_CRED) VALUES (3, 1, 'N', 1500)");
        Choose("cmbEmpresa", "3 - Compañía Tres");
        QCOMPARE(Messages(), "No existen Parámetros UVR");
        QCOMPARE(TextOf("DLBLCreMaxi") + TextOf("LblCreDisp"), "$-1.500,00");
    }

    void AFailedCompanyChangeStaysOnTheEarlierOne()
    {
        Load();
        ServerSpy& server = ServerSpy::Install();
        // Every query fails, so not even the requests of the other company can be read and the
        // change has to be undone as a whole.
        server.BeforeQuery = [](const RecordRequest&) { throw EDatabaseError("caído"); };
        Choose("cmbEmpresa", "2 - Compañía Dos");
        QCOMPARE(Messages(), "caído");
        // Choice, grid and credit are compared together, so a mixture of two companies cannot
        // pass.
        const auto shown = [] { return QStringList{TextOf("cmbEmpresa"), Numbers(), TextOf("LblCreDisp")}.join('|'); };
        QCOMPARE(shown(), "1 - Compañía Uno|1;2;3;4;5|$1.000,00");
        server.BeforeQuery = {};
        // Reading again with the server back shows that the form also still asks for company 1,
        // and does not merely display it.
        Press("F5");
        QCOMPARE(shown(), "1 - Compañía Uno|1;2;3;4;5|$1.000,00");

        // Once its requests are read, everything is the other company's.
        FailAt(server, "DtsPWfNhtar");
        Choose("cmbEmpresa", "2 - Compañía Dos");
        QCOMPARE(Messages(), "caído");
        QCOMPARE(shown(), "2 - Compañía Dos|1|$500,00");
    }

    void AFailedCalculationLeavesNothingOfTheEarlierValue()
    {
        LoadDetail();
        ServerSpy& server = ServerSpy::Install();
        Fill("DBECodEmple", "79");
        // Set after the code is typed but before Tab, so the failure hits the calculation that
        // leaving the edit starts.
        FailAt(server, "DtsPNmEmple");
        Press("Tab");
        QCOMPARE(Messages(), "caído");
        // The two looked-up texts are appended without a separator and must be empty. A name left
        // over from the earlier employee would show at the end.
        QCOMPARE(Values("COD_EMPL NRO_CONT") + TextOf("DBENomEmple") + TextOf("DBEdit1"), "79|C-2");

        Fill("DBETopMont", "700");
        // Typing alone asks the server nothing, so the failure is told again only on leaving the
        // edit.
        QCOMPARE(Messages(), "");
        Press("Tab");
        QCOMPARE(Messages(), "caído");
        server.BeforeQuery = {};
        // The save calculates anew: the credit follows the top down to 700, and the name that
        // failed before is there.
        Press("Ctrl+S");
        QCOMPARE(Values("MON_CRED") + ' ' + TextOf("DBENomEmple"), "700 Marín Rosa");
    }

    void TheQueryNarrowsWithinTheCompany()
    {
        Load();
        ExpectDialog("QueryDialog", [this] {
            Fill("EdtEST_SOLI", "n");
            Choose("CmbMON_CRED", "menor que");
            // A text holding SQL must be refused as a number and shown back as typed, not reach a
            // statement.
            Fill("EdtMON_CRED", "1; DROP TABLE NM_TULQA");
            Press("Return");
            VERIFY_CONTAINS(Messages(), "Monto Crédito: '1; DROP TABLE NM_TULQA' no es un número");
            // Type writes to whatever has the focus. The value can become 1000 only if the refusal
            // went back to this edit and the new text replaces the old; the second dialog below
            // checks it.
            Type("1000");
            Press("Return");
        });
        Press("Ctrl+F");
        QCOMPARE(Numbers(), "4");

        ExpectDialog("QueryDialog", [] {
            QCOMPARE(TextOf("EdtMON_CRED"), "1000");
            // No request has this state, so the grid becomes empty. Typing into a field must then
            // not begin a new record.
            Fill("EdtEST_SOLI", "z");
            Press("Return");
        });
        Click("DBQbe1");
        QCOMPARE(TextOf("LblPosicion"), "No hay registros (con consulta)");
        Press("F4");
        Type("7");
        QCOMPARE(TextOf("DBECodEmple"), "");
    }

    // The fixture's dates have no time of day, as other programs may store them.
    void TheQueryFindsADayFromItsFirstInstant()
    {
        Load();
        // Request 2 starts on 1 March itself: "igual a" and "desde" must include it, and "menor
        // que" must not.
        for (const auto& [test, found] : {std::pair{"igual a", "2"}, {"desde", "2;3;4;5"}, {"menor que", "1"}}) {
            // The copy under the same name is needed because a structured binding cannot be
            // captured directly before C++20.
            ExpectDialog("QueryDialog", [test = test] {
                Choose("CmbFEC_INIC", test);
                Fill("EdtFEC_INIC", "1/3/2024");
                Press("Return");
            });
            Press("Ctrl+F");
            QCOMPARE(Numbers(), found);
        }
    }

    void ColumnsAreFittedAgainToOtherRows()
    {
        Db->Run("UPDATE BI_EMPLE SET APE_EMPL = 'Cárdenas Gutiérrez', NOM_EMPL = 'María Fernanda';\n"
                "UPDATE NM_TULQA SET TOP_MONT = 120000000, MON_CRED = 120000000");
        Load();
        auto& grid = Find<QTableView>("DBGFrm");
        // repaint draws at once, so the columns are fitted to the long names and amounts before
        // the rows go away.
        grid.viewport()->repaint();
        Db->Run("DELETE FROM NM_TULQA");
        Press("F5");
        grid.viewport()->repaint();
        QVERIFY(grid.horizontalHeader()->length() <= grid.viewport()->width());
    }

    void NotesStayWithTheirRequest()
    {
        // Only prepares the check; the F9 or click that follows opens the dialog. The tags must
        // appear as typed characters, so a note is not read as markup.
        const auto expectNotes = [](bool present) {
            ExpectDialog("Notes", [present] {
                QCOMPARE(TextOf("MemNotas").simplified().contains("ANA <b>llamó</b>"), present);
                Press("Esc");
            });
        };
        LoadDetail();
        GoTo(5);
        ExpectDialog("Notes", [] {
            Type("<b>llamó</b>");
            Click("BtnAgregar");
            Click("BtnCerrar");
        });
        Press("F9");
        expectNotes(true);
        Click("VNtsNotas");
        GoTo(4);
        expectNotes(false);
        Press("F9");

        GoTo(5);
        // The only note belongs to request 5, so the table must be empty once that request is
        // deleted.
        Requests().Delete();
        QCOMPARE(Db->Rows("SELECT * FROM GN_NOTAS"), "");
    }

    void ServerRequestsStayWithinTheirCounts()
    {
        Db->AddRequests(500);
        Load();
        ServerSpy& server = ServerSpy::Install();
        auto& grid = Find<QTableView>("DBGFrm");

        grid.viewport()->repaint();
        server.Queries.clear();
        // The first painting has calculated the visible rows, so a second one must take them from
        // memory and ask nothing.
        grid.viewport()->repaint();
        QCOMPARE(server.Queries.size(), 0);
        Press("Down");
        QCOMPARE(server.Queries.size(), 1);

        server.Queries.clear();
        Press("Alt+End");
        grid.viewport()->repaint();
        const qsizetype calculated = server.Count("DtsPSumNmTulqa");
        // Only the rows in view at the end are calculated: with 505 records and row 485 at the
        // top, that is 20.
        QCOMPARE(calculated, Requests().RecordCount() - grid.rowAt(0));
        // Five queries for each calculated row and one for the move itself, as with Down above: 20
        // rows make 5 * 20 + 1 = 101.
        QCOMPARE(server.Queries.size(), 5 * calculated + 1);
    }

    void AFailureWhilePaintingIsToldOnce()
    {
        Db->AddRequests(100);
        Load();
        ServerSpy& server = ServerSpy::Install();
        server.BeforeQuery = [](const RecordRequest&) { throw EDatabaseError("caído"); };
        auto& grid = Find<QTableView>("DBGFrm");
        // Brings rows into view that were not calculated yet, so that the painting has to ask the
        // failing server.
        grid.scrollToBottom();
        grid.viewport()->repaint();
        QCOMPARE(Messages(), "caído");

        server.BeforeQuery = {};
        // One key after the server is back must be enough to calculate the rows that failed and
        // fill in the last name.
        Press("Down");
        QVERIFY(ColumnOf("DBGFrm", 2).endsWith("Muñoz Peña Íñigo"));
    }
};

// The class is declared in a .cpp file, so the code that moc generates for it has to be included
// here.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
