#include "Notes.h"
#include "ui_Notes.h"

#include "platform/controls/Icons.h"
#include "platform/data/ClientDataSet.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Text.h"

#include <QScopeGuard>

namespace {

class NotesDialog : public QDialog
{
public:
    NotesDialog(TVNotas& button, int record)
        : QDialog(&button)
        , m_button(button)
        , m_record(record)
    {
        m_ui.setupUi(this);
        setWindowTitle(QString("Notas - %1 - Registro %2").arg(button.TituloForma).arg(record));
        Bind(m_ui.BtnAgregar, &QPushButton::clicked, this, &NotesDialog::Add);
        connect(m_ui.BtnCerrar, &QPushButton::clicked, this, &QDialog::reject);
        connect(m_ui.MemNueva, &QPlainTextEdit::textChanged, this, [this] { m_ui.BtnAgregar->setEnabled(HasDraft()); });
        m_ui.MemNueva->setFocus();

        m_notes.SMainTable = "GN_NOTAS";
        m_notes.Reopen({{"P_COD_EMPR", Application.Tag}, {"P_NOM_FORM", button.Forma}, {"P_RMT_REGI", record}});
        List();
    }

    void reject() override
    {
        const Answer answer = HasDraft() ? MessageDlg(MessageKind::YesNoCancel, "¿Desea guardar la nota?") : Answer::No;
        if (answer == Answer::No || (answer == Answer::Yes && Guarded([this] { Add(); })))
            QDialog::reject();
    }

private:
    bool HasDraft() const { return !IsBlank(m_ui.MemNueva->toPlainText()); }

    void List()
    {
        m_ui.MemNotas->clear();
        m_notes.ForEach([this] {
            m_ui.MemNotas->appendHtml(
                QString("<p style='white-space: pre-wrap'><b>%1 · %2</b><br>%3<br></p>")
                    .arg(m_time.AsString(), m_user.AsString().toHtmlEscaped(), m_text.AsString().toHtmlEscaped()));
        });
    }

    void Add()
    {
        m_notes.Insert();
        const auto dropIfRefused = qScopeGuard([this] { m_notes.Cancel(); });
        m_user.SetValue(m_button.CodiUsua);
        m_time.SetValue(Now());
        m_status.SetValue("A");
        m_company.SetValue(Application.Tag);
        m_form.SetValue(m_button.Forma);
        m_owner.SetValue(m_record);
        m_text.SetValue(Trim(m_ui.MemNueva->toPlainText()));
        Post();
        m_ui.MemNueva->clear();
        m_ui.MemNueva->setFocus();
        List();
    }

    void Post()
    {
        try {
            m_notes.Post();
        } catch (const EUnknownOutcome&) {
            // The user is about to be told to look whether the note is there.
            m_notes.Cancel();
            Guarded([this] { m_notes.Refresh(); });
            List();
            throw;
        }
    }

    Ui::Notes m_ui;
    const TVNotas& m_button;
    const int m_record;

    SClientDataSet m_notes{{.Name = "CdsNotas",
                            .ProviderName = "DtsPGnNotas",
                            .RemoteServer = m_button.DataSet->RemoteServer,
                            .Params = {"P_COD_EMPR", "P_NOM_FORM", "P_RMT_REGI"}}};
    TStringField m_user{m_notes, "ACT_USUA", 8};
    TDateTimeField m_time{m_notes, "ACT_HORA"};
    TStringField m_status{m_notes, "ACT_ESTA", 1, {}, foFixedChar};
    TSmallintField m_company{m_notes, "COD_EMPR", {}, foKey};
    TStringField m_form{m_notes, "NOM_FORM", 40, {}, foKey};
    TIntegerField m_owner{m_notes, "RMT_REGI", {}, foKey};
    TIntegerField m_number{m_notes, "RMT_NOTA", {}, foKey};
    TMemoField m_text{m_notes, "TEX_NOTA"};
};

} // namespace

TVNotas::TVNotas(QWidget* parent)
    : QToolButton(parent)
{
    setIcon(IconOf(Icon::Notes));
    setToolTip("Notas del registro");
    Bind(this, &QToolButton::clicked, this, &TVNotas::ShowNotes);
}

void TVNotas::ShowNotes()
{
    if (DataSet->IsEmpty() || DataSet->State() == dsInsert)
        throw Exception("Las notas se escriben sobre un registro ya guardado.");
    DataSet->UpdateRecord();
    NotesDialog(*this, DataSet->FieldByName(Campo).AsInteger()).exec();
}
