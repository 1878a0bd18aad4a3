// The row of buttons that moves through a data source and inserts, edits, saves and deletes its records.
#pragma once

#include <QToolBar>

#include <functional>

class TDataSource;

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

class TVNavegador : public QToolBar
{
    Q_OBJECT

public:
    explicit TVNavegador(QWidget* parent = nullptr);

    /// Makes the buttons from the first to `lastButton`. Call it once.
    void BindTo(TDataSource& source, TNavigateBtn lastButton = nbRefresh);

    /// Runs after a button has done its work.
    std::function<void(TNavigateBtn)> OnClick;

private:
    void Press(TNavigateBtn button);
    bool IsAvailable(TNavigateBtn button) const;
    void UpdateButtons();

    TDataSource* m_source = nullptr;
    QList<QAction*> m_buttons;
};
