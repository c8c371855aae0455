/*
 * Splits a date over three steppers whose ranges depend on the bounds and on one another. A change
 * in any of them goes through dateChangeHandler, which makes a real date of the parts and has
 * setDateData fit the steppers to it.
 */
#include "DateSpinner.h"

#include "util/DateUtils.h"

DateSpinner::DateSpinner(QString title, Buttons buttons, const QDateTime& date, const QDateTime& minDate,
                         const QDateTime& maxDate)
    : Dialog("DateSpinnerView", std::move(title), std::move(buttons))
    , m_date(date.isValid() ? date : DateUtils::localTime())
    , m_minDate(minDate.isValid() ? DateUtils::dayOf(minDate) : QDate(1, 1, 1))
    , m_maxDate(maxDate.isValid() ? DateUtils::dayOf(maxDate) : QDate(3000, 12, 31))
{
    connect(&m_year, &VMNumericStepper::change, this, &DateSpinner::yearDateChangeHandler);
    connect(&m_month, &VMNumericStepper::change, this, &DateSpinner::monthDateChangeHandler);
    connect(&m_day, &VMNumericStepper::change, this, &DateSpinner::dayDateChangeHandler);
    setDateData();
}

void DateSpinner::setDateData()
{
    // Year, month and day are set in this order because each range depends on the values before
    // it. With a lower bound of 10 March 2024 and an upper one in 2025, the months of 2024 start
    // at 3 and the days of that March at 10.
    const QDate wanted = DateUtils::dayOf(m_date);
    m_year.setValue(wanted.year(), m_minDate.year(), m_maxDate.year());

    const bool isFirstYear = m_year.value() == m_year.minmum();
    const bool isLastYear = m_year.value() == m_year.maxmum();
    m_month.setValue(wanted.month(), isFirstYear ? m_minDate.month() : 1,
                     isLastYear ? m_maxDate.month() : 12);

    const bool isFirstMonth = isFirstYear && m_month.value() == m_month.minmum();
    const bool isLastMonth = isLastYear && m_month.value() == m_month.maxmum();
    m_day.setValue(wanted.day(), isFirstMonth ? m_minDate.day() : 1,
                   isLastMonth ? m_maxDate.day() : QDate(m_year.value(), m_month.value(), 1).daysInMonth());

    // A date that fits is left untouched and keeps its time of day.
    if (const QDate shown(m_year.value(), m_month.value(), m_day.value()); shown != wanted)
        m_date = shown.startOfDay();
}

void DateSpinner::dateChangeHandler(int year, int month, int day)
{
    // A day that the new month lacks carries over into the month after it.
    m_date = QDate(year, month, 1).addDays(day - 1).startOfDay();
    setDateData();
}
