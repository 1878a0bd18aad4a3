#include "QueryByExample.h"

#include "QueryDialog.h"
#include "platform/controls/Icons.h"
#include "platform/data/ClientDataSet.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Guard.h"

TVRDBQbe::TVRDBQbe(QWidget* parent)
    : QToolButton(parent)
{
    setIcon(IconOf(Icon::Query));
    Bind(this, &QToolButton::clicked, this, &TVRDBQbe::Click);
}

void TVRDBQbe::Inicializar(bool open)
{
    m_query = m_dataSet->CommandText();
    m_conditions.clear();
    if (open)
        Vquery({});
}

void TVRDBQbe::Restrict(const Condition& condition)
{
    m_restriction = {condition};
    Compose({});
}

void TVRDBQbe::Vquery(const QString& suffix)
{
    Compose(suffix);
    m_dataSet->Refresh();
}

void TVRDBQbe::Compose(const QString& suffix)
{
    QString text = m_query + suffix;
    const WhereClause where = ToWhereClause(m_restriction + m_conditions, SQLUpperCase);
    // Outside the query, a condition can name any column of the result, be it an alias or one that two tables have.
    if (!where.Text.isEmpty())
        text = QString("SELECT * FROM (%1) Q WHERE %2").arg(text, where.Text);

    const QStringList key = m_dataSet->KeyFields();
    m_dataSet->SetCommandText(key.isEmpty() ? text : text + " ORDER BY " + key.join(", "));
    m_dataSet->SetParams(where.Values);
}

void TVRDBQbe::Click()
{
    QList<QueryDialog::Column> columns;
    for (const TField* field : m_dataSet->Fields()) {
        const bool restricted = !m_restriction.isEmpty() && SameName(m_restriction.first().Column, field->FieldName());
        if (!field->IsCalculated() && field->Def.Type != ftBlob && !restricted &&
            !ExcluirCampos.contains(field->FieldName(), Qt::CaseInsensitive))
            columns.append({field->Def, field->DisplayLabel});
    }

    QueryDialog dialog(columns, FormatoFecha.isEmpty() ? FormatSettings().ShortDateFormat : FormatoFecha, this);
    dialog.setWindowTitle(ModoCaptura ? "Buscar en la lista" : "Consulta por ejemplo");
    dialog.Show(m_conditions);
    dialog.OnApply = [this](const QList<Condition>& conditions) { Apply(conditions); };
    dialog.exec();
}

void TVRDBQbe::Apply(const QList<Condition>& conditions)
{
    const QList<Condition> earlier = std::exchange(m_conditions, conditions);
    try {
        Vquery({});
    } catch (const std::exception&) {
        m_conditions = earlier;
        Compose({});
        throw;
    }
}
