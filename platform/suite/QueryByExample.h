// The query-by-example button: lets the user narrow a dataset's query by conditions on its columns.
#pragma once

#include "Condition.h"

#include <QToolButton>

class SClientDataSet;

class TVRDBQbe : public QToolButton
{
    Q_OBJECT

public:
    explicit TVRDBQbe(QWidget* parent = nullptr);

    int Tag = 0;
    /// Texts match without regard to letter case.
    bool SQLUpperCase = false;
    /// Columns that the dialog does not offer.
    QStringList ExcluirCampos;
    /// How dates are typed; the short date format when empty.
    QString FormatoFecha;
    /// The dataset is a list to pick from, which the dialog's caption says.
    bool ModoCaptura = false;

    void SetDataset(SClientDataSet& dataSet) { m_dataSet = &dataSet; }
    /// Takes the dataset's command text as the query to narrow, and forgets the user's conditions.
    void Inicializar(bool open);
    /// A condition that holds from now on, whatever the user asks. The dataset has it at its next opening.
    void Restrict(const Condition& condition);
    bool HasConditions() const { return !m_conditions.isEmpty(); }

    /// Runs the query with `suffix`, SQL of the program's own, appended.
    void Vquery(const QString& suffix);
    /// Opens the dialog and runs the query with the conditions that the user accepts.
    void Click();

private:
    void Compose(const QString& suffix);
    void Apply(const QList<Condition>& conditions);

    SClientDataSet* m_dataSet = nullptr;
    QString m_query;
    QList<Condition> m_restriction;
    QList<Condition> m_conditions;
};
