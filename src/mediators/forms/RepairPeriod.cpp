/*
 * Keeps a start day and an end day, and lets the user change either through one date spinner that
 * both buttons share. A confirmed day comes back through the member function handed to
 * askForDay(), and changed() then refreshes both texts.
 */
#include "RepairPeriod.h"

#include "util/DateUtils.h"

RepairPeriod::RepairPeriod(Showing& showing)
    : m_showing(showing)
{}

void RepairPeriod::reset(const QDateTime& start)
{
    m_begin = DateUtils::dayOf(start);
    m_end = m_begin.addDays(1);
    emit changed();
}

bool RepairPeriod::check() const
{
    return m_showing.require(m_begin.isValid() && m_end.isValid(), "请选择有效开始日期和结束日期")
           && m_showing.require(m_begin < m_end, "开始日期不能大于等于结束日期");
}

void RepairPeriod::begDate_triggererHandler()
{
    askForDay("开始", begDate(), &RepairPeriod::begDateSpinner_ok_triggeredHandler);
}

void RepairPeriod::endDate_triggererHandler()
{
    askForDay("结束", endDate(), &RepairPeriod::endDateSpinner_ok_triggeredHandler);
}

void RepairPeriod::askForDay(const QString& title, const QDateTime& preset, void (RepairPeriod::*take)(QDate))
{
    if (dateSpinner)
        dateSpinner->close(); // two fingers can reach both buttons at once
    const auto ok = [this, take] { (this->*take)(DateUtils::dayOf(dateSpinner->date())); };
    dateSpinner =
        m_showing.open<DateSpinner>(title, Dialog::Buttons{{"取消"}, {"确定", ok}}, preset, begDate());
}

void RepairPeriod::begDateSpinner_ok_triggeredHandler(QDate day)
{
    m_begin = day;
    // The end moves only when the new start reaches it. With 3 to 5 May, a start of 4 May keeps
    // the end, while 5 May pushes it to 6 May.
    m_end = std::max(m_end, day.addDays(1));
    emit changed();
}

void RepairPeriod::endDateSpinner_ok_triggeredHandler(QDate day)
{
    // An end equal to the start can be stored here; check() is what turns it down.
    m_end = day;
    emit changed();
}
