/*
 * Opens the date spinner with a preset and bounds, taps at most one arrow, and compares the date
 * it returns and its three labels with the expected day. The cases share one session, so each
 * popup is closed before the next one opens.
 */
#include "support/AppTest.h"

#include "mediators/forms/DateSpinner.h"

namespace {

class DateSpinning : public AppTest {};

// An empty text gives an invalid QDateTime, which the cases use for a preset or bound left out.
QDateTime at(const char* text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

TEST_F(DateSpinning, CarriesIntoTheNextMonthAndStaysWithinItsBounds)
{
    // Days that a month lacks carry over: 31 January 2024 plus a month is 31 February, two days
    // past the 29th, hence 2 March.
    const struct {
        const char* preset;
        const char* arrow;
        const char* result;
        const char* minDate = "";
        const char* maxDate = "";
    } cases[]{
        {"2024-01-31", "monthStepper/nexButton", "2024-03-02"},
        {"2023-01-31", "monthStepper/nexButton", "2023-03-03"},
        {"2024-02-29", "yearStepper/nexButton", "2025-03-01"},
        {"2000-02-28", "dayStepper/nexButton", "2000-02-29"},
        {"2100-02-28", "dayStepper/nexButton", "2100-02-28"},
        {"2024-12-05", "monthStepper/nexButton", "2024-12-05"},
        {"3000-06-05T08:15", "yearStepper/nexButton", "3000-06-05"},
        {"0002-06-05", "yearStepper/preButton", "0001-06-05"},
        {"2024-06-05", "monthStepper/preButton", "2024-05-10", "2024-05-10"},
        {"2025-01-02", "monthStepper/nexButton", "2025-02-02", "2024-05-10"},
        {"2024-06-25", "monthStepper/nexButton", "2024-07-20", "", "2024-07-20"},
        {"2023-03-01T08:15", nullptr, "2024-05-10", "2024-05-10"},
        {"2024-05-10T08:15", nullptr, "2024-05-10T08:15", "2024-05-10T12:00"},
        {"", nullptr, "2024-03-05T12:00"},
    };
    start();
    for (const auto& [preset, arrow, result, minDate, maxDate] : cases) {
        SCOPED_TRACE(preset);
        const auto* spinner = beans().viewManager.addPopUp<DateSpinner>("开始", Dialog::Buttons{{"确定"}},
                                                                        at(preset), at(minDate), at(maxDate));
        settle();
        // Without an arrow the preset alone is tested. One of 08:15 passes a minimum of 12:00 on
        // the same day, so bounds compare days and not times.
        if (arrow)
            tap(arrow);
        EXPECT_EQ(spinner->date(), at(result));
        EXPECT_EQ(QDate(text("yearStepper/curLabel").toInt(), text("monthStepper/curLabel").toInt(),
                        text("dayStepper/curLabel").toInt()),
                  at(result).date());
        tap("DateSpinner/确定");
    }
}

} // namespace
