/*
 * Builds a tool bar from a table of commands and runs the chosen one on the source's current
 * dataset. A TNavigateBtn value is the index into both Buttons and m_buttons, so the enum and the
 * table must keep the same order. The source's DataChanged and StateChanged signals lead to
 * UpdateButtons, which enables each action as IsAvailable decides; the moves in the table check no
 * range themselves. BindTo must come before anything else, since the other methods use the source
 * unchecked.
 */
#include "Navigator.h"

#include "Icons.h"
#include "platform/data/DataSource.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Guard.h"

namespace {

struct Button {
    const char* Name;
    const char* Text;
    Icon Glyph;
    // Separated by "; "; the first one appears in the tool tip.
    const char* Keys;
    // Lambdas without captures convert to plain function pointers, which lets the table be
    // constexpr.
    void (*Work)(TDataSet&);
};

// In the order of TNavigateBtn. The moves take Alt because the edits keep Home, End and the arrows for themselves.
constexpr Button Buttons[] = {
    {"nbFirst", "&Primero", Icon::First, "Alt+Home", [](TDataSet& data) { data.First(); }},
    {"nbPrior", "&Anterior", Icon::Prior, "Alt+Left", [](TDataSet& data) { data.MoveTo(data.CurrentRow() - 1); }},
    {"nbNext", "&Siguiente", Icon::Next, "Alt+Right", [](TDataSet& data) { data.MoveTo(data.CurrentRow() + 1); }},
    {"nbLast", "Ú&ltimo", Icon::Last, "Alt+End", [](TDataSet& data) { data.MoveTo(data.RecordCount() - 1); }},
    {"nbInsert", "&Insertar", Icon::Insert, "Ctrl+N; Ins", [](TDataSet& data) { data.Insert(); }},
    {"nbDelete", "&Eliminar", Icon::Delete, "F8; Ctrl+Del",
     [](TDataSet& data) { ConfirmLoss("¿Desea eliminar el registro?") ? data.Delete() : void(); }},
    {"nbEdit", "&Modificar", Icon::Edit, "F2", [](TDataSet& data) { data.Edit(); }},
    {"nbPost", "&Guardar", Icon::Accept, "Ctrl+S", [](TDataSet& data) { data.Post(); }},
    {"nbCancel", "&Cancelar", Icon::Cancel, "Esc", [](TDataSet& data) { data.Cancel(); }},
    {"nbRefresh", "Actuali&zar", Icon::Refresh, "F5", [](TDataSet& data) { data.Refresh(); }},
};

} // namespace

TVNavegador::TVNavegador(QWidget* parent)
    : QToolBar(parent)
{
    setIconSize({18, 18});
    setStyleSheet("QToolBar { border: none; }");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TVNavegador::BindTo(TDataSource& source, TNavigateBtn lastButton)
{
    m_source = &source;
    // The last button is included: nbLast, with the value 3, makes four buttons and no separator.
    for (int index = nbFirst; index <= lastButton; ++index) {
        const Button& button = Buttons[index];
        if (index == nbInsert || index == nbPost || index == nbRefresh)
            addSeparator();
        QAction* action = addAction(button.Text);
        action->setObjectName(button.Name);
        action->setShortcuts(QKeySequence::listFromString(button.Keys));
        // Holding the key down repeats the single steps alone, so that a held key cannot insert or
        // delete again and again.
        action->setAutoRepeat(index == nbPrior || index == nbNext);
        // Comes after the shortcuts are set, because it reads them for the tool tip.
        Decorate(*action, button.Glyph);
        Bind(action, &QAction::triggered, this, [this, index] { Press(static_cast<TNavigateBtn>(index)); });
        m_buttons.append(action);
    }
    connect(&source, &TDataSource::DataChanged, this, &TVNavegador::UpdateButtons);
    connect(&source, &TDataSource::StateChanged, this, &TVNavegador::UpdateButtons);
    UpdateButtons();
}

void TVNavegador::Press(TNavigateBtn button)
{
    // When the work throws, OnClick does not run.
    Buttons[button].Work(*m_source->DataSet());
    if (OnClick)
        OnClick(button);
}

bool TVNavegador::IsAvailable(TNavigateBtn button) const
{
    const TDataSet* data = m_source->DataSet();
    const bool browsing = m_source->State() == dsBrowse;
    switch (button) {
    case nbFirst:
    case nbPrior:
        return browsing && data->CurrentRow() > 0;
    case nbNext:
    case nbLast:
        // With three records and the current row at 2, 2 < 2 fails, so Next and Last are off while
        // First and Prior stay on.
        return browsing && data->CurrentRow() < data->RecordCount() - 1;
    case nbInsert:
        return browsing;
    case nbDelete:
    case nbEdit:
        return browsing && !data->IsEmpty();
    case nbPost:
    case nbCancel:
        return m_source->IsEditing();
    case nbRefresh:
        return data && !data->IsEditing();
    }
    // Each button returns above; a new one needs its own case.
    Q_UNREACHABLE();
}

void TVNavegador::UpdateButtons()
{
    for (int index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setEnabled(IsAvailable(static_cast<TNavigateBtn>(index)));
}
