/*
 * Tests the formatting, the server's dates and the date arithmetic of DateUtils. The expected
 * texts take local time to be eight hours ahead of UTC, until the last test sets a zone of its
 * own.
 */
#include "util/DateUtils.h"

#include "support/Printers.h"
#include "support/TestClock.h"

namespace {

QDateTime at(const QString& text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm");
}

} // namespace

TEST(Dates, AreFormattedInLocalTimeAndOnlyWhenTheyAreDates)
{
    // 17:05:09 UTC on 6 March is 01:05:09 on the 7th, eight hours ahead.
    EXPECT_EQ(DateUtils::format(QDateTime(QDate(2015, 3, 6), QTime(17, 5, 9), Qt::UTC)),
              "2015-03-07 01:05:09");
    EXPECT_EQ(DateUtils::format("2015-03-07 08:05:09", "MM月DD日 JJ:NN"), "03月07日 08:05");
    EXPECT_EQ(DateUtils::format("2015-03-07", "YYYYMMDDJJ"), "2015030700");
    // The bare number would be a valid time in milliseconds, but only a date or a text that reads
    // as one is formatted. 30 February does not roll over into March.
    for (const amf::Value& other :
         amf::List{{}, "", "soon", "2015-02-30", 1425686709000.0, amf::Value::date(1e300)})
        EXPECT_EQ(DateUtils::format(other), "") << testing::PrintToString(other);
    EXPECT_EQ(DateUtils::getWeekDayByString("2015-03-08"), "星期天");
}

TEST(Dates, TheBusinessDateIsTheLocalDayOfWhatTheServerSent)
{
    // 00:30 on the 7th is 16:30 UTC on the 6th, so taking the day before converting to local time
    // would give the wrong one.
    DateUtils::setBizDate(at("2015-03-07 00:30").toUTC());
    EXPECT_EQ(DateUtils::bizDate(), at("2015-03-07 00:00"));
    DateUtils::setBizDate({});
    EXPECT_FALSE(DateUtils::bizDate().isValid());
}

TEST(Dates, TheDeviceStandsInForAServerThatGaveNoTime)
{
    TestClock clock;
    for (const double none : {0.0, std::nan(""), 1e300}) {
        // A good timestamp is set anew in each pass, so that the unusable one has something to
        // replace.
        DateUtils::setLastTimestamp(1425686709000);
        EXPECT_EQ(DateUtils::serverTime().toMSecsSinceEpoch(), 1425686709000);
        DateUtils::setLastTimestamp(none);
        EXPECT_EQ(DateUtils::serverTime(), clock.now());
    }
}

TEST(Dates, DifferencesGoByCalendarDaysOrByHours)
{
    const QDateTime evening = at("2015-03-07 23:00");
    const QDateTime night = at("2015-03-08 01:00");
    // Two hours apart, yet midnight lies between them. In UTC both fall on 7 March, so the count
    // must go by local days.
    EXPECT_EQ(DateUtils::dayDifference(evening, night.toUTC()), 1);
    // The result is the second time less the first, hence negative here.
    EXPECT_EQ(DateUtils::hourDifference(night, evening), -2);
    EXPECT_EQ(DateUtils::dateCompare(night.addDays(40), evening), 1);
    EXPECT_EQ(DateUtils::dateCompare(evening, night), -1);
    EXPECT_EQ(DateUtils::dateCompare(night, night.addSecs(3600)), 0);
    EXPECT_EQ(DateUtils::getFisrtDayOfMonth(night), at("2015-03-01 00:00"));

    EXPECT_EQ(DateUtils::dayDifference({}, night), 0);
    for (const QDateTime& none :
         {DateUtils::addDays({}, 1), DateUtils::cutDateTime({}), DateUtils::getFisrtDayOfMonth({})})
        EXPECT_FALSE(none.isValid());
}

TEST(Dates, ADayIsTwentyFourHoursAlsoWhenTheClocksChange)
{
    // In this zone the clocks go forward on the second Sunday in March, which is 8 March 2015.
    // Noon plus 24 hours therefore reads 13:00.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(DateUtils::format(DateUtils::addDays(at("2015-03-07 12:00"), 1)), "2015-03-08 13:00:00");
}
