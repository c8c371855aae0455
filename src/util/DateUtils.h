#pragma once

#include "platform/amf/Value.h"

/// The hotel's business date, the server's clock, and dates as the device's time zone sees them.
/// An invalid date-time is none, and none gives none.
class DateUtils {
public:
    static QDateTime bizDate();
    /// Keeps the day and drops the time.
    static void setBizDate(const QDateTime& date);

    static void setLastTimestamp(double epochMilliseconds);
    /// The server's clock at its last answer, or the device's clock when there is none.
    static QDateTime serverTime();
    static QDateTime localTime();

    /// Plain milliseconds, with no regard for daylight saving.
    static QDateTime addWeeks(const QDateTime& date, double weeks) { return addDays(date, weeks * 7); }
    static QDateTime addDays(const QDateTime& date, double days) { return addHours(date, days * 24); }
    static QDateTime addHours(const QDateTime& date, double hrs) { return addMinutes(date, hrs * 60); }
    static QDateTime addMinutes(const QDateTime& date, double mins) { return addSeconds(date, mins * 60); }
    static QDateTime addSeconds(const QDateTime& date, double secs);

    static QDate dayOf(const QDateTime& date) { return date.toLocalTime().date(); }
    static QDateTime cutDateTime(const QDateTime& date) { return dayOf(date).startOfDay(); }
    static QDateTime getFisrtDayOfMonth(const QDateTime& date);

    /// 0 when either is none.
    static double dayDifference(const QDateTime& startDate, const QDateTime& endDate);
    static double hourDifference(const QDateTime& startDate, const QDateTime& endDate);
    /// 1, 0 or -1 by calendar day.
    static int dateCompare(const QDateTime& datea, const QDateTime& dateb);

    /// Takes a date-time or a date text; anything else gives the empty text. In the pattern, JJ is the hour
    /// and NN the minute.
    static QString format(const amf::Value& date, QString formatString = "YYYY-MM-DD JJ:NN:SS");
    static QString formatDate(const amf::Value& date) { return format(date, "YYYY-MM-DD"); }
    static QDateTime parseDateString(const QString& str);
    static QString getWeekDayByString(const QString& ds);
};
