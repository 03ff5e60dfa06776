/*
 * Checks calendar arithmetic, formatting, exact and lenient parsing, and conversion between zones
 * against known dates. Tests that depend on the zone or the present time replace them with scoped
 * objects, which put the old ones back at the end of their block.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace Engine {
namespace {

// The backslashes make T and Z plain letters of the output instead of parts of the format.
constexpr std::string_view Iso = R"(yyyy-MM-dd\THH:mm:ss\Z)";

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 15, 4, 5);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    // 2025 has no 29 February, so the day is pulled back to the 28th.
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 15, 4, 5));
    EXPECT_EQ(leapDay.StartOfWeek(DayOfWeek::Monday), DateTime(2024, 2, 26));
    // The week starts on the very day asked for, so only the time of day is dropped.
    EXPECT_EQ(leapDay.StartOfWeek(DayOfWeek::Thursday), leapDay.Date());
    EXPECT_EQ(leapDay.ToString("yy/M/d h:mm tt"), "24/2/29 3:04 PM");
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    // Sums beyond the calendar stop at its last or first moment instead of overflowing, while the
    // constructor throws on a date that does not exist.
    EXPECT_EQ(leapDay.AddDays(1e300).ToString(Iso), "9999-12-31T23:59:59Z");
    EXPECT_EQ(leapDay.AddDays(-1e300), DateTime::MinValue());
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ExactParsingRefusesAnythingElse) {
    EXPECT_EQ(DateTime::ParseExact("2020-01-02T03:04:05Z", Iso), DateTime(2020, 1, 2, 3, 4, 5));
    for (const char* text : {"", "2020-1-02T03:04:05Z", "2020-01-02T03:04:05", "2020-01-02T03:04:05Z ",
                             "2020-13-02T03:04:05Z", "2020-01-02T24:00:00Z", "0000-01-02T03:04:05Z"})
        EXPECT_FALSE(DateTime::ParseExact(text, Iso)) << text;
}

TEST(DateTime, LenientParsingReadsCommonFormsAndAppliesZones) {
    const ScopedTimeZone zone("Asia/Tokyo");
    // Text without a zone is taken as local time. Tokyo is 9 hours ahead, so 06:04Z and
    // 01:04-05:00 both mean 15:04 there.
    for (const char* text : {"2020-01-13T15:04:00", " 2020/1/13  15:04 ", "01/13/2020 3:04:00 PM", "13.01.2020 15:04",
                             "2020-01-13T06:04:00.000Z", "2020-01-13T01:04:00-05:00", "20200113T060400Z"})
        EXPECT_EQ(DateTime::Parse(text), DateTime(2020, 1, 13, 15, 4, 0)) << text;
    for (const char* text : {"", "soon", "2020-02-30", "2020-01-13T", "2020-01-13 15:04 +99", "2020-01-13x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, LocalTimesSubtractByTheWallClockYetConvertBackExactly) {
    const ScopedTimeZone zone("Europe/Berlin");
    const DateTime saturday(2025, 10, 25, 4, 0, 0, DateTimeKind::Local);
    const DateTime sunday = saturday.AddDays(1);
    EXPECT_EQ((sunday - saturday).TotalHours(), 24);
    // Berlin's clocks go back an hour that night: 04:00 is 02:00 UTC on Saturday but 03:00 UTC on
    // Sunday.
    EXPECT_EQ((sunday.ToUniversalTime() - saturday.ToUniversalTime()).TotalHours(), 25);
    for (const int hour : {0, 1}) {
        const DateTime utc(2025, 10, 26, hour, 30, 0, DateTimeKind::Utc);
        // 00:30 and 01:30 UTC both read 02:30 in Berlin. They compare equal by the clock, so a
        // local time must also remember which of the two it is to convert back exactly.
        EXPECT_EQ(utc.ToLocalTime(), DateTime(2025, 10, 26, 2, 30, 0));
        EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    }
}

TEST(Clock, TimeAndZoneCanBeReplacedForAWhile) {
    {
        const ScopedTimeSource source([] { return DateTime(2001, 7, 1, 12, 0, 0); });
        const ScopedTimeZone zone("America/New_York");
        // New York is 4 hours behind UTC in July.
        EXPECT_EQ(Clock::Now(), DateTime(2001, 7, 1, 8, 0, 0));
        EXPECT_THROW(ScopedTimeZone("Middle/Earth"), std::invalid_argument);
    }
    EXPECT_GT(Clock::UtcNow().Year(), 2001);
}

}  // namespace
}  // namespace Engine
