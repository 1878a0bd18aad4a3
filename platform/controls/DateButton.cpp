#include "DateButton.h"

#include "Icons.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Guard.h"

#include <QCalendarWidget>
#include <QMenu>
#include <QWidgetAction>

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
    // A menu is the pop-up that keeps itself on the screen and closes on Escape or on a click outside.
    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);

    auto* calendar = new QCalendarWidget;
    calendar->setLocale(locale().language() == QLocale::Spanish ? locale() : QLocale("es_CO"));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate((Field().IsNull() ? Now() : Field().AsDateTime()).date());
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
