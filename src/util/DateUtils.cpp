#include "DateUtils.h"

#include "platform/device/Clock.h"

namespace {

QDateTime businessDate;
QDateTime lastTimestamp;

} // namespace

QDateTime DateUtils::bizDate()
{
    return businessDate;
}

void DateUtils::setBizDate(const QDateTime& date)
{
    businessDate = cutDateTime(date);
}

void DateUtils::setLastTimestamp(double epochMilliseconds)
{
    lastTimestamp = epochMilliseconds == 0 ? QDateTime() : amf::Value(epochMilliseconds).toDateTime();
}

QDateTime DateUtils::serverTime()
{
    return lastTimestamp.isValid() ? lastTimestamp.toLocalTime() : localTime();
}

QDateTime DateUtils::localTime()
{
    return Clock::current().now();
}

QDateTime DateUtils::addSeconds(const QDateTime& date, double secs)
{
    return date.addMSecs(qRound64(secs * 1000));
}

QDateTime DateUtils::getFisrtDayOfMonth(const QDateTime& date)
{
    return QDate(dayOf(date).year(), dayOf(date).month(), 1).startOfDay();
}

double DateUtils::dayDifference(const QDateTime& startDate, const QDateTime& endDate)
{
    return hourDifference(cutDateTime(startDate), cutDateTime(endDate)) / 24;
}

double DateUtils::hourDifference(const QDateTime& startDate, const QDateTime& endDate)
{
    return double(startDate.msecsTo(endDate)) / 3'600'000;
}

int DateUtils::dateCompare(const QDateTime& datea, const QDateTime& dateb)
{
    return int(std::clamp<qint64>(dayOf(dateb).daysTo(dayOf(datea)), -1, 1));
}

QString DateUtils::format(const amf::Value& date, QString formatString)
{
    const bool isDate = date.kind() == amf::Value::Kind::Date || date.kind() == amf::Value::Kind::Text;
    const QDateTime local = isDate ? date.toDateTime().toLocalTime() : QDateTime();
    if (!local.isValid())
        return "";

    const std::pair<QLatin1StringView, int> runs[]{
        {QLatin1StringView("YYYY"), local.date().year()}, {QLatin1StringView("MM"), local.date().month()},
        {QLatin1StringView("DD"), local.date().day()},    {QLatin1StringView("JJ"), local.time().hour()},
        {QLatin1StringView("NN"), local.time().minute()}, {QLatin1StringView("SS"), local.time().second()}};
    for (const auto& [run, value] : runs)
        formatString.replace(run, QString::number(value).rightJustified(run.size(), '0'));
    return formatString;
}

QDateTime DateUtils::parseDateString(const QString& str)
{
    return amf::Value(str).toDateTime();
}

QString DateUtils::getWeekDayByString(const QString& ds)
{
    static const QStringList names{"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    const QDate day = dayOf(parseDateString(ds));
    return day.isValid() ? names[day.dayOfWeek() % 7] : QString();
}
