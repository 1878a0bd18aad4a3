// The data-bound controls that are typed into. Typing starts the edit. The user is in one of them at most, and only
// that one can hold text which its field has not taken. It hands the text over before another control takes input and
// before a save, wherever the focus has been meanwhile: a menu, a pop-up or another window. A text that the field
// refuses stays in the control, with the focus, until it is mended or Escape takes it back.
#pragma once

#include "DataControl.h"
#include "Memo.h"

#include <QLineEdit>

class DataEditor : public DataControl
{
public:
    ~DataEditor() override;

    /// Runs when the user leaves the control, and at a save while the user is in it.
    std::function<void()> OnExit;

    /// Stands for typing `text` and handing it over, also where the user cannot type.
    void SetText(const QString& text) { Field().SetAsString(text); }

    /// The text typed for `field` that it has not taken yet, if there is any.
    static std::optional<QString> TypedFor(const TField& field);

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
    enum class Content {
        OfField,
        Typed,
        Refused, ///< typed, and the focus is on its way back to it
    };

    static void FollowFocus();
    static bool TurnTo(DataEditor* next);
    void HandOver();
    void CallBack();
    void ShowField();

    static inline DataEditor* s_inUse = nullptr;
    Content m_content = Content::OfField;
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

class TDBMemo : public TMemo, public DataEditor
{
    Q_OBJECT

public:
    explicit TDBMemo(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override { return Intercept(*event) || TMemo::event(event); }
    QString Text() const override { return toPlainText(); }
    void ShowText(const QString& text) override { setPlainText(text); }

private:
    void DropExcess();
};
