/*
 * Checks the calendar arithmetic and the fixed text form of a date and time. Values are built from
 * parts, from text or by adding seconds, then compared by their parts, by their text and by the
 * seconds between them. Dates at leap years, centuries and both ends of the calendar get the most
 * attention, because mistakes in day counting show up there. Malformed text yields an empty
 * result, while impossible parts or sums throw.
 */
#include "Platform/Core/DateTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace Vorek::Platform::Core {
namespace {

struct Parts {
    int year, month, day, hour, minute, second;
};

// Compares part by part, so a failure names the part that is wrong.
void ExpectParts(const DateTime& value, const Parts& parts)
{
    EXPECT_EQ(value.year(), parts.year);
    EXPECT_EQ(value.month(), parts.month);
    EXPECT_EQ(value.day(), parts.day);
    EXPECT_EQ(value.hour(), parts.hour);
    EXPECT_EQ(value.minute(), parts.minute);
    EXPECT_EQ(value.second(), parts.second);
}

TEST(DateTimeTest, InvariantTextRoundTripsThroughTheParts)
{
    // The first two rows are the ends of the calendar. The others sit on or just after leap days,
    // or on the last or first day of a year. Month comes before day, and each field is padded with
    // zeros.
    const struct {
        const char* text;
        Parts parts;
    } cases[] = {
        {"01/01/0001 00:00:00", {1, 1, 1, 0, 0, 0}},
        {"12/31/9999 23:59:59", {9999, 12, 31, 23, 59, 59}},
        {"02/29/2000 12:30:45", {2000, 2, 29, 12, 30, 45}},
        {"02/29/2024 23:00:09", {2024, 2, 29, 23, 0, 9}},
        {"03/01/1900 00:00:01", {1900, 3, 1, 0, 0, 1}},
        {"12/31/2023 07:08:09", {2023, 12, 31, 7, 8, 9}},
        {"01/01/2001 00:00:00", {2001, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::ParseInvariant(c.text);
        ASSERT_TRUE(parsed.has_value());
        ExpectParts(*parsed, c.parts);
        EXPECT_EQ(parsed->millisecond(), 0);
        // Writing the parsed value must give back the same text, so parsing has neither lost nor
        // normalised anything.
        EXPECT_EQ(parsed->ToInvariantString(), c.text);
        const Parts& p = c.parts;
        EXPECT_EQ(*parsed, DateTime::FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second));
    }
}

TEST(DateTimeTest, RejectsTextOfAnyOtherShape)
{
    // Each row breaks one rule of the format or the calendar. Parsing accepts exactly one shape
    // and does not trim, pad or roll over: day 30 of February is refused, not turned into the
    // first of March.
    const char* const cases[] = {
        "",
        "13/01/2020 00:00:00",   // month 13
        "00/10/2020 00:00:00",   // month 0
        "1/2/2020 3:04:05",      // fields not padded
        "01/02/2020 03:04:05Z",  // trailing junk
        "01/02/2020 03:04:05 ",  // trailing space
        " 01/02/2020 03:04:05",  // leading space
        "01/02/2020 03:04",      // no seconds
        "01/02/2020T03:04:05",   // wrong separator
        "01-02-2020 03:04:05",   // wrong separator
        "01/02/2020 03:04:5a",   // not a digit
        "+1/02/2020 03:04:05",   // sign
        "02/29/1900 00:00:00",   // 1900 is not a leap year
        "02/30/2000 00:00:00",   // no such day
        "04/31/2021 00:00:00",   // no such day
        "01/00/2021 00:00:00",   // day 0
        "01/01/0000 00:00:00",   // year 0
        "01/01/2021 24:00:00",   // hour 24
        "01/01/2021 12:60:00",   // minute 60
        "01/01/2021 12:00:60",   // second 60
        "01/01/2021 01:02:03 PM",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::ParseInvariant(text).has_value());
    }
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRules)
{
    // Years divisible by 4 are leap years, except centuries not divisible by 400: 1900 is common,
    // 2000 is leap.
    const struct {
        int year;
        bool leap;
    } cases[] = {{1600, true}, {1700, false}, {1900, false}, {2000, true},
                 {2023, false}, {2024, true}, {2100, false}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap);
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28);
        // Measures the year by the distance between two New Years, which ties the leap rule to the
        // day count itself. A leap year must give 366 * 86400 = 31622400 seconds, a whole number
        // that a double holds exactly, so plain equality is enough.
        const double yearLength =
            DateTime::FromParts(c.year + 1, 1, 1, 0, 0, 0).SecondsSince(DateTime::FromParts(c.year, 1, 1, 0, 0, 0));
        EXPECT_EQ(yearLength, (c.leap ? 366 : 365) * 86400.0);
    }
}

TEST(DateTimeTest, DayCountMatchesTheKnownEpochOffset)
{
    // 01/01/1970 lies 719162 days after 01/01/0001 on the proleptic Gregorian calendar.
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1, 0, 0, 0).SecondsSince(DateTime{}), 719162.0 * 86400.0);
}

TEST(DateTimeTest, DaysAdvanceOneByOneAroundEveryKindOfYearBoundary)
{
    // Each span starts on the first of January and walks day by day, crossing common,
    // leap, century and 400-year boundaries and reaching both ends of the calendar.
    const struct {
        int firstYear;
        int years;
    } spans[] = {{1, 5}, {1596, 8}, {1696, 8}, {1896, 8}, {1996, 8}, {2096, 8}, {2396, 8}, {9995, 5}};
    for (const auto& span : spans) {
        SCOPED_TRACE(span.firstYear);
        // Starting at noon, steps of exactly 86400 s must end at noon on every day; the final text
        // checks that hour.
        DateTime value = DateTime::FromParts(span.firstYear, 1, 1, 12, 0, 0);
        Parts expected{span.firstYear, 1, 1, 12, 0, 0};
        const int endYear = span.firstYear + span.years;
        while (true) {
            ASSERT_EQ(value.year(), expected.year);
            ASSERT_EQ(value.month(), expected.month);
            ASSERT_EQ(value.day(), expected.day);
            // The expected date is counted up by hand from the month lengths, apart from the day
            // arithmetic inside the value it is compared with.
            if (++expected.day > DateTime::DaysInMonth(expected.year, expected.month)) {
                expected.day = 1;
                if (++expected.month > 12) {
                    expected.month = 1;
                    ++expected.year;
                }
            }
            // Leaves before the value is moved on. In the last span the next day would fall in
            // year 10000, which is out of range and would throw.
            if (expected.year == endYear) break;
            value = value.AddSeconds(86400.0);
        }
        // Adding 10000 and cutting the first digit pads the year to four digits: 5 becomes 10005
        // and then 0005, while 9999 becomes 19999 and then 9999.
        EXPECT_EQ(value.ToInvariantString(), "12/31/" + std::to_string(endYear - 1 + 10000).substr(1) + " 12:00:00");
    }
}

TEST(DateTimeTest, AddSecondsCarriesAcrossBoundariesAndRoundsToMilliseconds)
{
    const DateTime newYear = DateTime::FromParts(2020, 1, 1, 0, 0, 0);

    // Going back half a second crosses second, minute, hour, day, month and year at once.
    const DateTime before = newYear.AddSeconds(-0.5);
    ExpectParts(before, {2019, 12, 31, 23, 59, 59});
    EXPECT_EQ(before.millisecond(), 500);
    EXPECT_LT(before, newYear);
    // The text drops the 500 milliseconds and does not round up to midnight.
    EXPECT_EQ(before.ToInvariantString(), "12/31/2019 23:59:59");

    // 0.4 ms rounds to nothing and 0.6 ms to a full millisecond.
    EXPECT_EQ(newYear.AddSeconds(0.0004), newYear);
    EXPECT_EQ(newYear.AddSeconds(0.0006).millisecond(), 1);
    // 59 days after the first of January is the 29th of February in a leap year, as 31 days of
    // January and 28 more lead to it. 3661.25 s is one hour, one minute, one second and 250 ms.
    EXPECT_EQ(newYear.AddSeconds(59.0 * 86400.0 + 3661.25), DateTime::FromParts(2020, 2, 29, 1, 1, 1, 250));
    EXPECT_DOUBLE_EQ(newYear.AddSeconds(1234.567).SecondsSince(newYear), 1234.567);
}

TEST(DateTimeTest, OutOfRangeInputThrows)
{
    EXPECT_THROW(DateTime::FromParts(2021, 2, 29, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(2021, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(10000, 1, 1, 0, 0, 0), std::out_of_range);
    // A default value is the very start of the calendar, so one millisecond less is already out of
    // range. The next check does the same at the upper end, one millisecond past the last moment
    // of 9999.
    EXPECT_THROW(DateTime{}.AddSeconds(-0.001), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).AddSeconds(0.001), std::out_of_range);
    // NaN compares false with both limits, so it must be refused explicitly or by a check that
    // only accepts values inside the range.
    EXPECT_THROW(DateTime{}.AddSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
}

}  // namespace
}  // namespace Vorek::Platform::Core
