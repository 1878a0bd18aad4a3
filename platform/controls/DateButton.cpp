#include "DateButton.h"

#include "DataEdits.h"
#include "Icons.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Guard.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidgetAction>

namespace {

class Calendar : public QCalendarWidget
{
public:
    Calendar()
    {
        setDateEditEnabled(false);
        focusProxy()->installEventFilter(this);
        // Enter chooses the marked day, which must therefore be one on the page.
        connect(this, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
            const QDate marked = selectedDate();
            setSelectedDate(marked.addMonths(12 * (year - marked.year()) + month - marked.month()));
        });
    }

protected:
    // Digits typed over the days are a year.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool digit = watched == focusProxy() && event->type() == QEvent::KeyPress &&
                           static_cast<QKeyEvent*>(event)->text().toInt() > 0;
        auto* year = digit ? findChild<QToolButton*>("qt_calendar_yearbutton") : nullptr;
        if (!year)
            return QCalendarWidget::eventFilter(watched, event);
        year->click();
        return !focusProxy()->hasFocus() && QCoreApplication::sendEvent(focusWidget(), event);
    }

    // The year's edit passes on the Enter that confirms it, and the pop-up would close on it.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            QCalendarWidget::keyPressEvent(event);
    }
};

/// The day typed for `field`, or else the one that it has, or else today.
QDate FirstDay(const TField& field)
{
    try {
        if (const auto typed = DataEditor::TypedFor(field))
            return StrToDateTime(*typed).date();
    } catch (const EConvertError&) {
        // The calendar is there to mend such a text.
    }
    return (field.IsNull() ? Now() : field.AsDateTime()).date();
}

} // namespace

TVrFecha::TVrFecha(QWidget* parent)
    : QToolButton(parent)
    , DataControl(static_cast<QWidget&>(*this))
{
    setIcon(IconOf(Icon::Calendar));
    setToolTip("Elegir la fecha en el calendario");
    Bind(this, &QToolButton::clicked, this, &TVrFecha::OpenCalendar);
}

void TVrFecha::OnDataChanged(const TField*)
{
    setEnabled(CanModify());
}

void TVrFecha::OpenCalendar()
{
    if (!DataEditor::TypedFor(Field()))
        Source().DataSet()->UpdateRecord();

    // A menu is the pop-up that keeps itself on the screen and closes on Escape or on a click outside.
    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);

    auto* calendar = new Calendar;
    calendar->setLocale(locale().language() == QLocale::Spanish ? locale() : QLocale("es_CO"));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(FirstDay(Field()));
    const auto choose = [this, popup](QDate day) {
        popup->close();
        Write(WallClock(day));
    };
    Bind(calendar, &QCalendarWidget::clicked, this, choose);
    Bind(calendar, &QCalendarWidget::activated, this, choose);

    auto* holder = new QWidgetAction(popup);
    holder->setDefaultWidget(calendar);
    popup->addAction(holder);
    popup->popup(mapToGlobal(rect().bottomLeft()));
    calendar->setFocus();
}
