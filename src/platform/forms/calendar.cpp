#include "platform/forms/calendar.h"

#include "platform/forms/tool_window.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace orvela {
namespace {

constexpr auto title = "Kalendář";

void buildCalendar(QDialog& window)
{
    auto* months = new QCalendarWidget;
    months->setLocale(QLocale(QLocale::Czech));
    months->setFirstDayOfWeek(Qt::Monday);

    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(months);
    layout->addWidget(new QLabel("Dnes je " + QDate::currentDate().toString("dd.MM.yyyy")));
    months->setFocus();
}

} // namespace

void showCalendar()
{
    showToolWindow(title, buildCalendar);
}

void hideCalendar()
{
    hideToolWindow(title);
}

} // namespace orvela
