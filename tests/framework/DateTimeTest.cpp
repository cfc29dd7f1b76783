/*
 * Checks DateTime's text form, calendar arithmetic and Unix conversions against fixed dates.
 */
#include "framework/DateTime.h"

#include <gtest/gtest.h>

using Corvane::DateTime;

namespace {

TEST(DateTimeTest, InvariantTextRoundTripsAndRejectsGarbage) {
    auto t = DateTime::FromParts(2026, 12, 26, 7, 5, 9);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ToInvariantString(), "12/26/2026 07:05:09");
    EXPECT_EQ(DateTime::ParseInvariant("12/26/2026 07:05:09"), t);
    // Covers a month of 13, 30 February, a missing time and a single trailing character: the whole
    // text must match.
    for (const char* bad : {"", "13/01/2026 00:00:00", "02/30/2025 00:00:00", "12/26/2026", "12/26/2026 07:05:09x", "garbage"})
        EXPECT_FALSE(DateTime::ParseInvariant(bad)) << bad;
}

TEST(DateTimeTest, CalendarFieldsAndUnixTime) {
    auto leap = *DateTime::FromParts(2024, 2, 29, 23, 59, 59);
    EXPECT_EQ(leap.AddSeconds(1).ToInvariantString(), "03/01/2024 00:00:00");
    EXPECT_EQ(leap.Date().ToInvariantString(), "02/29/2024 00:00:00");
    // 29 February does not exist in 2025, so the day is cut to 28 and does not spill into March.
    EXPECT_EQ(leap.AddYears(1).ToInvariantString(), "02/28/2025 23:59:59");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToInvariantString(), "01/01/1970 00:00:00");
    // 86,400,000 ms are exactly one day, hence 2 January.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(86'400'000).Day(), 2);
    EXPECT_EQ(DateTime::FromParts(2026, 12, 26)->DayOfWeek(), 6);  // a Saturday
    EXPECT_EQ(DateTime::FromParts(2026, 12, 31)->DayOfYear(), 365);
}

}  // namespace
