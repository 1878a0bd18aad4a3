// The dialog of the query by example: a line for each column, with the comparisons that its type allows.
#pragma once

#include "Condition.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;

namespace Ui {
class QueryDialog;
}

class QueryDialog : public QDialog
{
public:
    struct Column {
        FieldDef Def;
        QString Label;
    };

    QueryDialog(const QList<Column>& columns, QString dateFormat, QWidget* parent);
    ~QueryDialog() override;

    /// Runs the query. The dialog stays open when it raises.
    std::function<void(const QList<Condition>&)> OnApply;

    void Show(const QList<Condition>& conditions);

private:
    struct Line {
        Column Source;
        QComboBox* Test;
        QLineEdit* Value;
        QLineEdit* Until;
    };

    void AddLine(const Column& column);
    std::optional<Condition> Read(const Line& line) const;
    QVariant ReadValue(const Column& column, QLineEdit& edit) const;
    void Apply();

    const std::unique_ptr<Ui::QueryDialog> m_ui;
    const QString m_dateFormat;
    QList<Line> m_lines;
};
