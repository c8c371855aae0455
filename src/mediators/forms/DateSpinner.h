#pragma once

#include "VMNumericStepper.h"
#include "platform/container/Dialog.h"

/// Picks a day without a keyboard. A button's action reads the choice from `date`.
class DateSpinner : public Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are opened by mediators")
    Q_PROPERTY(VMNumericStepper* yearStepper READ yearStepper CONSTANT)
    Q_PROPERTY(VMNumericStepper* monthStepper READ monthStepper CONSTANT)
    Q_PROPERTY(VMNumericStepper* dayStepper READ dayStepper CONSTANT)

public:
    /// An invalid date stands for now, and an invalid bound for none.
    DateSpinner(QString title, Buttons buttons, const QDateTime& date, const QDateTime& minDate = {},
                const QDateTime& maxDate = {});

    /// At 00:00, once an arrow or a bound has moved it.
    QDateTime date() const { return m_date; }

    VMNumericStepper* yearStepper() { return &m_year; }
    VMNumericStepper* monthStepper() { return &m_month; }
    VMNumericStepper* dayStepper() { return &m_day; }

private:
    void setDateData();
    void yearDateChangeHandler(int year) { dateChangeHandler(year, m_month.value(), m_day.value()); }
    void monthDateChangeHandler(int month) { dateChangeHandler(m_year.value(), month, m_day.value()); }
    void dayDateChangeHandler(int day) { dateChangeHandler(m_year.value(), m_month.value(), day); }
    void dateChangeHandler(int year, int month, int day);

    QDateTime m_date;
    QDate m_minDate;
    QDate m_maxDate;
    VMNumericStepper m_year;
    VMNumericStepper m_month;
    VMNumericStepper m_day;
};
