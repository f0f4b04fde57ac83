/*
 * Checks the calendar type by its tick count, its text form and its arithmetic, each at the edges:
 * leap days, year ends and the first and last moments it can hold.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

TEST(DateTime, CountsTicksFromYearOneAndReadsItsOwnText) {
    // 719,162 days of 864,000,000,000 ticks, at 100 nanoseconds a tick.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    for (const char* text : {"0001-01-01T00:00:00", "2028-02-29T23:59:07", "9999-12-31T23:59:59"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    EXPECT_EQ(DateTime::Parse("2030-03-04"), DateTime(2030, 3, 4));
    EXPECT_EQ(DateTime::Parse("2030-03-04 05:06:07"), DateTime(2030, 3, 4, 5, 6, 7));
    // Among these are a leap day in a common year, a year zero and an hour of 24.
    for (const char* text : {"", "2030-02-29", "0000-01-01", "2030-03-04T24:00:00", "03/04/2030", "2030-03-0x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ArithmeticCrossesMonthsAndStopsAtTheEndsOfTheCalendar) {
    const DateTime eve(2031, 12, 31, 23, 30);
    EXPECT_EQ(eve.AddHours(1).date(), DateTime(2032, 1, 1));
    EXPECT_EQ(eve.AddDays(60).ToDateString(), "2032-02-29");
    // Minus 47 hours is cut toward zero, to one whole day.
    EXPECT_EQ((eve - eve.AddHours(47)).days(), -1);
    EXPECT_DOUBLE_EQ((eve.AddSeconds(0.25) - eve).totalSeconds(), 0.25);
    // Sums beyond the calendar stop at its ends instead of overflowing.
    EXPECT_EQ(eve.AddDays(-1e30), DateTime());
    EXPECT_EQ(eve.AddDays(1e30).ToString(), "9999-12-31T23:59:59");
}
