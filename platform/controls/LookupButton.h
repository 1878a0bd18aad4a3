// A look-up button: it carries what a look-up dialog needs to list a query and to fill fields from the chosen row.
#pragma once

#include <QToolButton>

class TDataSet;

class TVPField : public QToolButton
{
    Q_OBJECT

public:
    explicit TVPField(QWidget* parent = nullptr);

    /// Has what was typed handed over first, unless it is for one of the fields that the list is about to fill.
    void CollectEdits() const;

    /// 0 lists all rows at once; any other value asks for conditions first.
    int Tag = 0;
    QString DataBaseName;
    QString Titulo;
    QStringList Consulta;
    /// One for each column of the query, or none.
    QStringList Titulos;

    /// The column `Variables[i]` of the chosen row goes into the field `Destino[i]` of `DataSet`, and to `Valores[i]`.
    QStringList Variables;
    QStringList Destino;
    QStringList Valores;
    TDataSet* DataSet = nullptr;

    /// A further column, whose value goes to `LookUpValue`.
    QString LookUpField;
    QString LookUpValue;
};
