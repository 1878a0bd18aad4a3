// The look-up dialog: lists the rows of a look-up button's query and writes the chosen one into the button's dataset.
#pragma once

#include "platform/controls/Form.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"

class TVPField;

namespace Ui {
class Captura;
}

/// Runs the look-up of a button. True when the user accepted a row.
bool LlamarCaptura(TVPField& Campo);
/// `Valores` gets the accepted row's values, and stays as it is when there are none. Needs `gVpfCampo`.
bool AbrirCaptura(const QString& DataBaseName, TDataSet* DataSet, const QStringList& Consulta,
                  const QStringList& Variables, const QStringList& Destino, QStringList& Valores,
                  const QStringList& Titulos, const QString& Titulo);

class TCaptura : public TForm
{
public:
    TCaptura();
    ~TCaptura() override;

    SClientDataSet CdsTmp{{.Name = "CdsTmp", .ProviderName = "DtsPTemporal"}};
    TDataSource Datos1{&CdsTmp};

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend bool LlamarCaptura(TVPField&);
    friend bool AbrirCaptura(const QString&, TDataSet*, const QStringList&, const QStringList&, const QStringList&,
                             QStringList&, const QStringList&, const QString&);

    void Decorar();
    void EnlazarEventos();
    void AbrirSinFilas(const QString& DataBaseName, const QStringList& Consulta);
    void CdsTmpAfterOpen();

    void BitBtnAceptarClick();
    /// False after the message of a badly configured button.
    bool TomarVariable(qsizetype linea);
    void TomarLookUpValue();
    void Datos1DataChange();
    void DBGrid1DblClick();
    void CmbCamposClick();
    void edtBusquedaKeyPress();
    void edtBusquedaChange();
    void SpeedButton1Click();

    const std::unique_ptr<Ui::Captura> m_ui;
    /// List all rows at once, instead of asking for conditions first.
    bool FBoAbrir = true;
    QStringList FValores;
    QStringList FVariables;
    QStringList FDestino;
    TDataSet* FDataSet = nullptr;

    /// The user accepted by double-click, which closes the dialog as cancelled.
    bool gBoDobleClic = false;
    const QStringList* gSlTitulos = nullptr;
    /// The button being served.
    TVPField* gVpfCampo = nullptr;
    /// The incremental text to go back to when the column cannot take the new one.
    QString gStBusqueda;
};

extern TCaptura* Captura;
