#include "QueryDialog.h"
#include "ui_QueryDialog.h"

#include "platform/controls/CodeCombo.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Text.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

struct Choice {
    Comparison Test;
    const char* Text;
    bool ForText;
    bool ForOthers;
};

constexpr Choice Choices[] = {
    {Comparison::Contains, "contiene", true, false},   {Comparison::StartsWith, "empieza por", true, false},
    {Comparison::Equal, "igual a", true, true},        {Comparison::NotEqual, "distinto de", true, true},
    {Comparison::Less, "menor que", false, true},      {Comparison::AtMost, "hasta", false, true},
    {Comparison::Greater, "mayor que", false, true},   {Comparison::AtLeast, "desde", false, true},
    {Comparison::Between, "entre", false, true},       {Comparison::IsEmpty, "está vacío", true, true},
    {Comparison::IsFilled, "tiene valor", true, true},
};

Comparison Chosen(const QComboBox& combo)
{
    return static_cast<Comparison>(combo.currentData().toInt());
}

bool TakesValue(Comparison test)
{
    return test != Comparison::IsEmpty && test != Comparison::IsFilled;
}

} // namespace

QueryDialog::QueryDialog(const QList<Column>& columns, QString dateFormat, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::QueryDialog>())
    , m_dateFormat(std::move(dateFormat))
{
    m_ui->setupUi(this);
    for (const Column& column : columns)
        AddLine(column);
    m_ui->Lineas->setRowStretch(static_cast<int>(columns.size()), 1);
    resize(width(), std::min(height(), m_ui->PnlLineas->sizeHint().height() + 110));
    if (!m_lines.isEmpty())
        m_lines.first().Value->setFocus();

    m_ui->Botones->button(QDialogButtonBox::Reset)->setText("Limpiar");
    Bind(m_ui->Botones, &QDialogButtonBox::accepted, this, &QueryDialog::Apply);
    connect(m_ui->Botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->Botones->button(QDialogButtonBox::Reset), &QPushButton::clicked, this, [this] { Show({}); });
}

QueryDialog::~QueryDialog() = default;

void QueryDialog::AddLine(const Column& column)
{
    const Line line{column, new TVrCmbCodigo, new QLineEdit, new QLineEdit};
    line.Test->setObjectName("Cmb" + column.Def.Name.toUpper());
    line.Value->setObjectName("Edt" + column.Def.Name.toUpper());
    line.Until->setObjectName("EdtHasta" + column.Def.Name.toUpper());
    line.Until->setPlaceholderText("y");

    auto* label = new QLabel(column.Label);
    label->setTextFormat(Qt::PlainText);
    auto* values = new QHBoxLayout;
    values->addWidget(line.Value);
    values->addWidget(line.Until);
    const int row = static_cast<int>(m_lines.size());
    m_ui->Lineas->addWidget(label, row, 0);
    m_ui->Lineas->addWidget(line.Test, row, 1);
    m_ui->Lineas->addLayout(values, row, 2);

    connect(line.Test, &QComboBox::currentIndexChanged, this, [line] {
        line.Value->setEnabled(TakesValue(Chosen(*line.Test)));
        line.Until->setVisible(Chosen(*line.Test) == Comparison::Between);
    });
    for (const Choice& choice : Choices) {
        if (column.Def.IsText() ? choice.ForText : choice.ForOthers)
            line.Test->addItem(choice.Text, static_cast<int>(choice.Test));
    }
    m_lines.append(line);
}

void QueryDialog::Show(const QList<Condition>& conditions)
{
    for (const Line& line : std::as_const(m_lines)) {
        const auto found = std::ranges::find(conditions, line.Source.Def.Name, &Condition::Column);
        const bool present = found != conditions.end();
        line.Test->setCurrentIndex(present ? line.Test->findData(static_cast<int>(found->Test)) : 0);
        line.Value->setText(present ? ValueToStr(found->Value) : QString());
        line.Until->setText(present ? ValueToStr(found->Until) : QString());
    }
}

std::optional<Condition> QueryDialog::Read(const Line& line) const
{
    Condition condition{line.Source.Def.Name, Chosen(*line.Test)};
    if (!TakesValue(condition.Test))
        return condition;
    const bool range = condition.Test == Comparison::Between;
    if (IsBlank(line.Value->text()) && (!range || IsBlank(line.Until->text())))
        return std::nullopt;
    condition.Value = ReadValue(line.Source, *line.Value);
    if (range)
        condition.Until = ReadValue(line.Source, *line.Until);
    return condition;
}

QVariant QueryDialog::ReadValue(const Column& column, QLineEdit& edit) const
{
    try {
        if (IsBlank(edit.text()))
            throw EConvertError("escriba los dos extremos del rango.");
        return column.Def.Type == ftDateTime ? StrToDateTime(edit.text(), m_dateFormat)
                                             : column.Def.Parse(Trim(edit.text()));
    } catch (const EConvertError& error) {
        m_ui->ScBLineas->ensureWidgetVisible(&edit);
        edit.setFocus();
        edit.selectAll();
        throw EConvertError(column.Label + ": " + error.Message());
    }
}

void QueryDialog::Apply()
{
    QList<Condition> conditions;
    for (const Line& line : std::as_const(m_lines)) {
        if (const auto condition = Read(line))
            conditions.append(*condition);
    }
    OnApply(conditions);
    accept();
}
