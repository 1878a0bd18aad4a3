// Searching the look-up dialog's rows and accepting one.
#include "DLLUFORM.h"
#include "ui_DLLUFORM.h"

#include "platform/controls/LookupButton.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Text.h"

#include <QScopedValueRollback>

namespace {

/// While a field is written from a list, its events see its Tag raised by this much.
constexpr int MarcaDeCaptura = 1000;

bool ErrorDeConfiguracion(const QString& mensaje)
{
    ShowMessage(mensaje);
    return false;
}

} // namespace

void TCaptura::BitBtnAceptarClick()
{
    FValores.clear();
    for (qsizetype linea = 0; linea < FVariables.size(); ++linea) {
        if (!TomarVariable(linea))
            return;
    }
}

bool TCaptura::TomarVariable(qsizetype linea)
{
    const QString variable = Trim(FVariables[linea]).toUpper();
    if (variable.isEmpty())
        return ErrorDeConfiguracion(QString("[Error en VARIABLES][Linea (%1) vacia ]").arg(linea + 1));
    if (FDataSet && !CdsTmp.FindField(variable))
        return ErrorDeConfiguracion("[Error en VARIABLES][no existe variable <" + variable + "> en Query ]");
    const QString valor = CdsTmp.FieldByName(variable).AsString();
    FValores.append(valor);
    if (!FDataSet)
        return true;

    const QString destino = Trim(FDestino.value(linea)).toUpper();
    if (destino.isEmpty())
        return ErrorDeConfiguracion(QString("[Error en DESTINO][Linea (%1) vacia ]").arg(linea + 1));
    if (FDataSet->IsEditing()) {
        TomarLookUpValue();
        TField& campo = FDataSet->FieldByName(destino);
        const QScopedValueRollback marca(campo.Tag, campo.Tag + MarcaDeCaptura);
        campo.SetAsString(valor);
    }
    return true;
}

void TCaptura::TomarLookUpValue()
{
    if (gVpfCampo->LookUpField.isEmpty())
        gVpfCampo->LookUpValue.clear();
    else if (const TField* campo = CdsTmp.FindField(Trim(gVpfCampo->LookUpField)))
        gVpfCampo->LookUpValue = campo->AsString();
    else
        ShowError(QString(" Error de parametrización de componente [%1] campo LookUpField [%2] no encontrado en query "
                          "de consulta ")
                      .arg(gVpfCampo->objectName(), gVpfCampo->LookUpField));
}

void TCaptura::Datos1DataChange()
{
    m_ui->BitBtnAceptar->setEnabled(!CdsTmp.IsEmpty());
}

void TCaptura::DBGrid1DblClick()
{
    if (CdsTmp.IsEmpty())
        return;
    BitBtnAceptarClick();
    reject();
    gBoDobleClic = true;
}

void TCaptura::CmbCamposClick()
{
    gStBusqueda.clear();
    m_ui->edtBusqueda->clear();
    m_ui->edtValor->clear();
}

void TCaptura::edtBusquedaKeyPress()
{
    gStBusqueda = m_ui->edtBusqueda->text();
}

void TCaptura::edtBusquedaChange()
{
    const QString texto = m_ui->edtBusqueda->text();
    const TField* columna = CdsTmp.FindField(m_ui->CmbCampos->Code());
    if (texto.isEmpty() || !columna)
        return;
    try {
        if (const QVariant buscado = columna->Def.Parse(texto); !buscado.isNull())
            CdsTmp.Locate(columna->FieldName(), buscado, loCaseInsensitive | loPartialKey);
    } catch (const EConvertError&) {
        m_ui->edtBusqueda->setText(gStBusqueda);
        m_ui->edtValor->clear();
    }
}

void TCaptura::SpeedButton1Click()
{
    gStBusqueda = m_ui->edtBusqueda->text();
    m_ui->edtBusqueda->setText(m_ui->edtValor->text());
}
