// The notes button: shows the notes that users have left on the current record, and takes a new one.
#pragma once

#include <QToolButton>

class SClientDataSet;

class TVNotas : public QToolButton
{
    Q_OBJECT

public:
    explicit TVNotas(QWidget* parent = nullptr);

    /// Notes are kept by company, by `Forma` and by the record's number, which is the field `Campo` of `DataSet`.
    SClientDataSet* DataSet = nullptr;
    QString Forma;
    QString Campo;
    QString TituloForma;
    /// Signs the new notes.
    QString CodiUsua;

private:
    void ShowNotes();
};
