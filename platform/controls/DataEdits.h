// The data-bound controls that are typed into. Typing starts the edit; the text goes to the field when the user leaves
// the control or saves. A text that the field refuses stays in the control, with the focus, until it is mended or
// Escape takes it back.
#pragma once

#include "DataControl.h"

#include <QLineEdit>
#include <QPlainTextEdit>

class DataEditor : public DataControl
{
public:
    /// Runs when the user leaves the control, and at a save while it has the focus.
    std::function<void()> OnExit;

    /// Stands for typing `text`, also where the user cannot type.
    void SetText(const QString& text);
    /// Hands what was typed to the field now. Raises when the field refuses it.
    void Commit();

protected:
    using DataControl::DataControl;

    virtual QString Text() const = 0;
    virtual void ShowText(const QString& text) = 0;

    void OnBound() override;
    void OnDataChanged(const TField* changed) override;

    /// To be called when the user has changed the text.
    void Typed();
    /// To be called with each of the widget's events; true when the widget must not get it.
    bool Intercept(QEvent& event);

private:
    bool InterceptKey(QKeyEvent& key);
    void ShowField();
    void Leave();
    void LoseFocus();

    bool m_pending = false;
    bool m_showing = false;
};

class TDBEdit : public QLineEdit, public DataEditor
{
    Q_OBJECT

public:
    explicit TDBEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override { return Intercept(*event) || QLineEdit::event(event); }
    QString Text() const override { return text(); }
    void ShowText(const QString& text) override;
    void OnBound() override;
};

class TDBMemo : public QPlainTextEdit, public DataEditor
{
    Q_OBJECT

public:
    explicit TDBMemo(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override { return Intercept(*event) || QPlainTextEdit::event(event); }
    QString Text() const override { return toPlainText(); }
    void ShowText(const QString& text) override { setPlainText(text); }

private:
    void DropExcess();
};
