/*
 * Opens the look-up windows through the form's buttons and checks what comes back in the record,
 * in the button's collected values and in the messages. A window holds up its caller, so a test
 * first hands ExpectDialog() the steps to take inside it and only then clicks or calls
 * LlamarCaptura(), which returns once the window has closed. The helpers read and search the open
 * window through the global Captura. Tests that expect the record to change start an edit first,
 * because a chosen row is not written to it otherwise.
 */
#include "module/forms/DLLUFORM.h"
#include "platform/controls/LookupButton.h"
#include "platform/runtime/Dates.h"
#include "tests/support/ModuleTest.h"

namespace {

const QString InvalidEmployee = "El empleado no existe o tipo de contrato no es valido";

QString Current(const QString& column)
{
    return Captura->CdsTmp.FieldByName(column).AsString();
}

void Search(const QString& title, const QString& text)
{
    // The column goes first, since choosing one empties the search box.
    Choose("CmbCampos", title);
    Fill("edtBusqueda", text);
}

} // namespace

class LookupTest : public ModuleTest
{
    Q_OBJECT

    void LoadEditing()
    {
        Load();
        Press("F2");
    }

    /// The bank button, on a query with one row.
    static TVPField& BankButton()
    {
        auto& button = Find<TVPField>("VpfEntidad");
        button.Consulta = {"SELECT COD_ENTI, COD_SUCU FROM NM_ENTID", "where NOM_ENTI = 'Sur Puerto'"};
        // A marker that stays when a look-up collects nothing, as after an unknown variable or
        // Esc.
        button.Valores = {"antes"};
        return button;
    }

private Q_SLOTS:
    void TheButtonsWaitForAnEdit()
    {
        Load();
        GoTo(3);
        // F4 alone does not start an edit, so the three clicks do nothing; after F2 the same
        // branch button complains about the missing bank.
        Press("F4");
        for (const char* button : {"VpfCodEmpl", "VpfEntidad", "VpfSucursal"})
            Click(button);
        QCOMPARE(Messages(), "");
        Press("F2");
        Click("VpfSucursal");
        QCOMPARE(Messages(), "No ha selecionado una entidad financiera");
    }

    void TheChosenContractWinsInAnyLocale_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"es_CO", "en_US", "de_CH", "ar_EG", "C"})
            Case(locale, locale);
    }

    void TheChosenContractWinsInAnyLocale()
    {
        QFETCH(QString, locale);
        Load();
        // Set after the load and before the look-up: the ten-digit code must reach the record
        // unchanged even where a locale writes digits or group separators its own way.
        QLocale::setDefault(QLocale(locale));
        Press("Ctrl+N");
        ExpectDialog("Captura", [] {
            QCOMPARE(Captura->windowTitle(), " Lista de Empleados");
            QCOMPARE(TitlesOf("DBGrid1").join('|'), "Identificación|Nro. Contrato|Apellidos|Nombres|Codigo Interno");
            QCOMPARE(Captura->CdsTmp.RecordCount(), 5);
            Search("Nro. Contrato", "c-0");
            Press("Return");
        });
        Click("VpfCodEmpl");
        QVERIFY(Field("COD_EMPL").AsFloat() == 1032456789);
        QCOMPARE(TextOf("DBENroContr"), "C-0");
        QVERIFY(!Captura->CdsTmp.Active());
    }

    void BranchesAreThoseOfTheBank()
    {
        LoadEditing();
        ExpectDialog("Captura", [] {
            // Rows and columns count from 0: column 1 holds the names, and row 1 is Banco Sur,
            // whose code 20 arrives in ENT_FINA while the branch stays 1.
            QCOMPARE(ColumnOf("DBGrid1", 1), "Banco Norte;Banco Sur");
            DoubleClickRow("DBGrid1", 1);
        });
        Click("VpfEntidad");
        QCOMPARE(Values("ENT_FINA COD_SUCU"), "20|1");

        // The bank typed in the edit, not the one last looked up, decides which branches are
        // listed.
        Fill("DBEEntFina", "10");
        ExpectDialog("Captura", [] {
            QCOMPARE(ColumnOf("DBGrid1", 1), "Norte Centro");
            Click("BitBtn2");
        });
        Click("VpfSucursal");

        Fill("DBEEntFina", "20");
        ExpectDialog("Captura", [] { Press("Return"); });
        Click("VpfSucursal");
        QCOMPARE(Values("ENT_FINA COD_SUCU"), "20|3");
    }

    void SearchesMoveWithoutTheServer()
    {
        LoadEditing();
        // Installed after the load, so that it counts only what the look-up sends.
        const ServerSpy& server = ServerSpy::Install();
        ExpectDialog("Captura", [&] {
            Search("Apellidos", "ñÁ");
            QCOMPARE(Current("NRO_CONT"), "C-5");
            // No surname continues with zz, and a search that finds nothing leaves the cursor
            // where it was.
            Type("zz");
            QCOMPARE(Current("NRO_CONT"), "C-5");

            Choose("CmbCampos", "Identificación");
            QCOMPARE(TextOf("edtBusqueda"), "");
            Fill("edtValor", "80");
            Click("SpeedButton1");
            QCOMPARE(Current("NRO_CONT"), "C-3");
            // This column takes only digits, so the x is dropped and 79 is searched. A search in
            // one box empties the other.
            Fill("edtBusqueda", "79x");
            QCOMPARE(TextOf("edtBusqueda") + '|' + TextOf("edtValor") + '|' + Current("NRO_CONT"), "79||C-2");
            Fill("edtValor", "ochenta");
            Click("SpeedButton1");
            QCOMPARE(TextOf("edtBusqueda") + '|' + TextOf("edtValor"), "79|");

            Click("BitBtn3");
            Click("BitBtn2");
        });
        Click("VpfCodEmpl");
        // Two commands serve the whole visit, so none of the searches added one. The first ends in
        // 1=0, which no row meets, so it can bring back only the columns.
        QCOMPARE(server.Queries.size(), 2);
        QVERIFY(server.Queries[0].CommandText.endsWith("A.COD_EMPR = 1\r\n AND 1=0"));
        QCOMPARE(Values("NRO_CONT"), "C-1");
    }

    void TheQueryNarrowsTheListAndIsForgotten()
    {
        LoadEditing();
        const auto query = [](const QString& edit, const QString& text) {
            // The query window opens on top of the first, so its steps are set while those of the
            // first are running.
            ExpectDialog("QueryDialog", [=] {
                Fill(edit, text);
                Press("Return");
            });
            Click("VRDBQbe1");
        };
        ExpectDialog("Captura", [&] {
            // The quote and the percent sign must count as plain text. So must the SQL fragment
            // below, which finds no row instead of listing them all.
            query("EdtAPE_EMPL", "o'brien 100%");
            QCOMPARE(ColumnOf("DBGrid1", 1), "C-3");
            QCOMPARE(TitlesOf("DBGrid1").first(), "Identificación");
            query("EdtDTFCODINTE", "' OR 1=1 --");
            QCOMPARE(ColumnOf("DBGrid1", 1), "");
            Click("edtBusqueda");
            // With the list empty there is no row to take, so Return must leave the window open.
            Press("Return");
            QVERIFY(Captura->isVisible());
            Press("Esc");
        });
        Click("VpfCodEmpl");

        ExpectDialog("Captura", [&] {
            QCOMPARE(Captura->CdsTmp.RecordCount(), 5);
            query("EdtCOD_EMPL", "79");
            Click("BitBtnAceptar");
        });
        Click("VpfCodEmpl");
        QCOMPARE(Values("COD_EMPL"), "79");
    }

    void ARefusedRowClosesOnlyByTheButton()
    {
        LoadEditing();
        const auto doubleClick = [](const QString& contract) {
            DoubleClickRow("DBGrid1", ColumnOf("DBGrid1", 1).split(';').indexOf(contract));
        };
        ExpectDialog("Captura", [&] {
            doubleClick("C-3");
            QCOMPARE(Messages(), InvalidEmployee);
            QVERIFY(Captura->isVisible());
            doubleClick("C-2");
        });
        Click("VpfCodEmpl");
        auto& button = Find<TVPField>("VpfCodEmpl");
        QCOMPARE(button.Valores, QStringList({"79", "C-2"}));

        ExpectDialog("Captura", [] {
            Search("Identificación", "80");
            Press("Return");
        });
        // Called directly to see the result: Return on the refused code 80 closes the window and
        // still gives true, though the record keeps 79.
        QVERIFY(LlamarCaptura(button));
        // Reading the messages also empties them, or the refusal from the first window would show
        // up here again.
        QCOMPARE(Messages(), InvalidEmployee);
        QCOMPARE(Values("COD_EMPL"), "79");
        QCOMPARE(Field("COD_EMPL").Tag, 0);
    }

    void ConfigurationErrorsAreTold_data()
    {
        QTest::addColumn<QString>("variables");
        QTest::addColumn<QString>("destinations");
        QTest::addColumn<QString>("lookUpField");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("outcome"); // Valores, LookUpValue, the fields
        const QString noField = " Error de parametrización de componente [VpfEntidad] campo LookUpField [ X] no "
                                "encontrado en query de consulta ";
        // Case and outer blanks do not matter in the names. Valores is 20,3, LookUpValue is the 3
        // of COD_SUCU, and the fields become 20|3.
        Case("any case", " cod_enti,Cod_Sucu ", "ent_fina , cod_sucu", " cod_sucu ", "", "20,3 3 20|3");
        // The blank after the comma counts as a second, empty variable: only 20 is collected, and
        // the branch keeps its 1.
        Case("empty variable", "COD_ENTI, ", "ENT_FINA,COD_SUCU", "", "[Error en VARIABLES][Linea (2) vacia ]",
             "20  20|1");
        Case("unknown variable", "otra", "ENT_FINA", "", "[Error en VARIABLES][no existe variable <OTRA> en Query ]",
             "antes  10|1");
        Case("too few destinations", "COD_ENTI,COD_SUCU", "ENT_FINA", "", "[Error en DESTINO][Linea (2) vacia ]",
             "20,3  20|1");
        Case("unknown destination", "COD_ENTI", "OTRO", "", "QryNmTulqa: no se encontró el campo 'OTRO'.", "20  10|1");
        // The unknown name is told twice but stops nothing: both values are collected and written,
        // and only LookUpValue stays empty.
        Case("unknown LookUpField", "COD_ENTI,COD_SUCU", "ENT_FINA,COD_SUCU", " X", noField + " // " + noField,
             "20,3  20|3");
    }

    void ConfigurationErrorsAreTold()
    {
        QFETCH(QString, variables);
        QFETCH(QString, destinations);
        QFETCH(QString, lookUpField);
        LoadEditing();
        TVPField& button = BankButton();
        button.Variables = variables.split(',');
        button.Destino = destinations.split(',');
        button.LookUpField = lookUpField;
        ExpectDialog("Captura", [] { Press("Return"); });
        QVERIFY(LlamarCaptura(button));
        QTEST(Messages(), "messages");
        QTEST(button.Valores.join(',') + ' ' + button.LookUpValue + ' ' + Values("ENT_FINA COD_SUCU"), "outcome");
    }

    void TooFewTitlesAreToldAtEachOpening()
    {
        Load();
        TVPField& button = BankButton();
        button.Titulos = {"Banco"};
        ExpectDialog("Captura", [] {
            // With one title for two columns, the field names serve as headings. toUpper() makes
            // the check independent of the case in which they arrive.
            QCOMPARE(TitlesOf("DBGrid1").join('|').toUpper(), "COD_ENTI|COD_SUCU");
            Choose("CmbCampos", Captura->CdsTmp.Fields()[1]->FieldName());
            Click("BitBtnAceptar");
        });
        QVERIFY(LlamarCaptura(button));
        QCOMPARE(Messages().split(" // "), QStringList(2, "[Error en TITULOS][Falta definicion de titulos]"));
        // While browsing, the values are only collected.
        QCOMPARE(button.Valores.join(',') + ' ' + Values("ENT_FINA"), "20 10");
    }

    void AfterAnErrorTheNextLookUpStartsClean()
    {
        Load();
        TVPField& button = BankButton();
        button.Consulta = {"SELECT NADA FROM NINGUNA"};
        VERIFY_CONTAINS(FailureOf([&] { LlamarCaptura(button); }), "La base de datos rechazó");

        // The look-up has to put the date format back to dd/MM/yyyy, even when it is left with
        // Esc.
        FormatSettings().ShortDateFormat = " ";
        button.Consulta = {"SELECT ACT_HORA, RMT_TULQ FROM NM_TULQA"};
        // With Tag 1 the query dialog comes up by itself, over a list that is still empty.
        button.Tag = 1;
        ExpectDialog("QueryDialog", [this] {
            QVERIFY(Captura->isVisible() && Captura->CdsTmp.IsEmpty());
            Fill("EdtACT_HORA", "ayer");
            Press("Return");
            VERIFY_CONTAINS(Messages(), "no es una fecha válida");
            Type("7/1/2024");
            Press("Return");
        });
        ExpectDialog("Captura", [] {
            QCOMPARE(ColumnOf("DBGrid1", 1), "3");
            Press("Esc");
        });
        QVERIFY(!LlamarCaptura(button));
        QCOMPARE(button.Valores, {"antes"});
        QCOMPARE(FormatSettings().ShortDateFormat, "dd/MM/yyyy");
    }
};

QTEST_MAIN(LookupTest)
#include "LookupTest.moc"
