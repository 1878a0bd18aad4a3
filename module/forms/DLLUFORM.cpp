// Preparing and showing the look-up dialog.
#include "DLLUFORM.h"
#include "ui_DLLUFORM.h"

#include "platform/controls/Icons.h"
#include "platform/controls/LookupButton.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Text.h"

#include <QScopeGuard>
#include <QScreen>

TCaptura* Captura = nullptr;

bool LlamarCaptura(TVPField& Campo)
{
    Captura->FBoAbrir = Campo.Tag == 0;
    Captura->gVpfCampo = &Campo;
    return AbrirCaptura(Campo.DataBaseName, Campo.DataSet, Campo.Consulta, Campo.Variables, Campo.Destino,
                        Campo.Valores, Campo.Titulos, Campo.Titulo);
}

bool AbrirCaptura(const QString& DataBaseName, TDataSet* DataSet, const QStringList& Consulta,
                  const QStringList& Variables, const QStringList& Destino, QStringList& Valores,
                  const QStringList& Titulos, const QString& Titulo)
{
    TCaptura& dialogo = *Captura;
    dialogo.gBoDobleClic = false;
    dialogo.FValores.clear();
    dialogo.FVariables = Variables;
    dialogo.FDestino = Destino;
    dialogo.FDataSet = DataSet;
    dialogo.gSlTitulos = &Titulos;
    dialogo.setWindowTitle(Titulo);

    const auto cerrar = qScopeGuard([&] { dialogo.CdsTmp.Close(); });
    dialogo.AbrirSinFilas(DataBaseName, Consulta);
    dialogo.move(dialogo.screen()->availableGeometry().center() - dialogo.rect().center());
    const bool aceptado = dialogo.ShowModal() == mrOk || dialogo.gBoDobleClic;
    if (!dialogo.FValores.isEmpty())
        Valores = dialogo.FValores;
    return aceptado;
}

TCaptura::TCaptura()
    : m_ui(std::make_unique<Ui::Captura>())
{
    m_ui->setupUi(this);
    RemoveBorderIcons();
    setFixedSize(size().expandedTo(minimumSizeHint()));
    DefaultButton = m_ui->BitBtnAceptar;
    Decorar();

    CdsTmp.SAuditFields = false;
    m_ui->VRDBQbe1->SQLUpperCase = true;
    m_ui->DBGrid1->BindTo(Datos1);
    m_ui->VNavegador1->BindTo(Datos1, nbLast);
    EnlazarEventos();
}

TCaptura::~TCaptura() = default;

void TCaptura::Decorar()
{
    m_ui->BitBtnAceptar->setIcon(IconOf(Icon::Accept));
    m_ui->BitBtn2->setIcon(IconOf(Icon::Cancel));
    m_ui->SpeedButton1->setIcon(IconOf(Icon::Search));
    m_ui->LblLogo->setPixmap(IconOf(Icon::House).pixmap(48));

    // The current row keeps its colour while the user types in the search edits.
    QPalette filas;
    filas.setColor(QPalette::Base, Qt::white);
    filas.setColor(QPalette::AlternateBase, QColor(0xff, 0xff, 0xe1));
    filas.setColor(QPalette::Text, Qt::black);
    filas.setColor(QPalette::Highlight, filas.color(QPalette::Active, QPalette::Highlight));
    m_ui->DBGrid1->setPalette(filas);
}

void TCaptura::EnlazarEventos()
{
    CdsTmp.AfterOpen = [this] { CdsTmpAfterOpen(); };
    Bind(&Datos1, &TDataSource::DataChanged, this, &TCaptura::Datos1DataChange);
    Bind(m_ui->DBGrid1, &QAbstractItemView::doubleClicked, this, &TCaptura::DBGrid1DblClick);
    Bind(m_ui->CmbCampos, &QComboBox::activated, this, &TCaptura::CmbCamposClick);
    Bind(m_ui->edtBusqueda, &QLineEdit::textChanged, this, &TCaptura::edtBusquedaChange);
    Bind(m_ui->SpeedButton1, &QToolButton::clicked, this, &TCaptura::SpeedButton1Click);
    m_ui->edtBusqueda->installEventFilter(this);

    // The button closes the dialog as accepted, also after its handler has failed.
    Bind(m_ui->BitBtnAceptar, &QPushButton::clicked, this, &TCaptura::BitBtnAceptarClick);
    connect(m_ui->BitBtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TCaptura::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->edtBusqueda && event->type() == QEvent::KeyPress)
        edtBusquedaKeyPress();
    return TForm::eventFilter(watched, event);
}

// A condition that no row meets gives the columns, and with them the titles, without fetching the list.
void TCaptura::AbrirSinFilas(const QString& DataBaseName, const QStringList& Consulta)
{
    const QString texto = Consulta.join("\r\n") + "\r\n";
    CdsTmp.DataBaseName = DataBaseName;
    CdsTmp.SetCommandText(texto);

    if (IsBlank(FormatSettings().ShortDateFormat))
        FormatSettings().ShortDateFormat = "dd/MM/yyyy";

    TVRDBQbe& qbe = *m_ui->VRDBQbe1;
    qbe.SetDataset(CdsTmp);
    qbe.Tag = texto.contains("WHERE", Qt::CaseInsensitive) ? 1 : 0;
    qbe.FormatoFecha = FormatSettings().ShortDateFormat;
    qbe.ModoCaptura = true;
    qbe.Inicializar(false);
    qbe.Vquery(qbe.Tag == 0 ? " WHERE 1=0" : " AND 1=0");
}

void TCaptura::CdsTmpAfterOpen()
{
    if (gSlTitulos->size() == std::ssize(CdsTmp.Fields())) {
        for (qsizetype columna = 0; columna < gSlTitulos->size(); ++columna)
            CdsTmp.Fields()[columna]->DisplayLabel = gSlTitulos->at(columna);
    } else if (!gSlTitulos->isEmpty()) {
        ShowMessage("[Error en TITULOS][Falta definicion de titulos]");
    }
    m_ui->DBGrid1->LayOutColumns();
}

void TCaptura::FormShow()
{
    m_ui->VRDBQbe1->setAutoRaise(false);
    m_ui->LblVersion->setText(Now().toString("'Versión' yy'.0' yyyy"));

    m_ui->CmbCampos->clear();
    for (const TField* campo : CdsTmp.Fields())
        m_ui->CmbCampos->AddItem(gSlTitulos->value(m_ui->CmbCampos->count(), campo->FieldName()), campo->FieldName());
    m_ui->CmbCampos->setCurrentIndex(0);
    CmbCamposClick();
    m_ui->edtBusqueda->setFocus();

    if (FBoAbrir)
        m_ui->VRDBQbe1->Vquery({});
    else
        m_ui->VRDBQbe1->Click();
}
