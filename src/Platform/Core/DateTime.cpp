/*
 * Converts between calendar parts, fixed-width text and a single count of milliseconds since
 * 01/01/0001. Parts and text pass ValidParts before ToMilliseconds turns them into the count;
 * ToDate runs the other way, from the count to year, month and day. The time of day comes straight
 * from remainders of the count. Each way of making a value keeps the count between 0 and
 * kMaxMilliseconds, so the divisions never meet a negative number.
 */
#include "Platform/Core/DateTime.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace Vorek::Platform::Core {

namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr std::int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
constexpr std::int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

// Day counts of whole calendar cycles.
constexpr int kDaysPer400Years = 146097;
// 100 years of 365 days and 24 leap days. Four of these fall one day short of the 400-year cycle,
// whose last year is a leap year: 4 * 36524 + 1 = 146097.
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
constexpr int kDaysPerYear = 365;

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// Days of a common year before each month, and in all of it.
constexpr std::array<int, 13> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// Days from 01/01/0001 to the first of January of the year.
constexpr std::int64_t DaysBeforeYear(int year)
{
    const std::int64_t y = year - 1;
    // Counts the leap days of the finished years only. For 2001, y is 2000: 730000 + 500 - 20 + 5
    // = 730485 days.
    return y * kDaysPerYear + y / 4 - y / 100 + y / 400;
}

// One millisecond before the year 10000 would begin.
constexpr std::int64_t kMaxMilliseconds = (DaysBeforeYear(kMaxYear + 1)) * kMillisecondsPerDay - 1;

bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int MonthLength(int year, int month)
{
    // The month indexes the table, so callers must have checked that it is 1 to 12.
    const int length = kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1];
    return month == 2 && IsLeap(year) ? length + 1 : length;
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // The order matters: the month is known to be in range before MonthLength looks it up.
    return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= MonthLength(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
           second < 60 && millisecond >= 0 && millisecond < 1000;
}

// Assumes ValidParts.
std::int64_t ToMilliseconds(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    std::int64_t days = DaysBeforeYear(year) + kDaysBeforeMonth[month - 1] + (day - 1);
    // The table is that of a common year, so from March on a leap year adds its extra day: March 1
    // lies 59 + 1 = 60 days after January 1.
    if (month > 2 && IsLeap(year)) ++days;
    return days * kMillisecondsPerDay + hour * kMillisecondsPerHour + minute * kMillisecondsPerMinute +
           second * kMillisecondsPerSecond + millisecond;
}

// Reads the digits of text[at, at + width), or returns -1 on anything but a digit.
int ReadNumber(std::string_view text, std::size_t at, std::size_t width)
{
    // The caller makes sure the text is long enough. Signs and blanks are refused like any other
    // character, so -1 can only mean a failure.
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

void WriteNumber(std::string& out, std::size_t at, std::size_t width, int value)
{
    // Fills from the last digit backwards, which pads with zeros: 7 in a width of 2 gives "07".
    // Digits beyond the width would be dropped.
    for (std::size_t i = at + width; i > at; --i) {
        out[i - 1] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    if (!ValidParts(year, month, day, hour, minute, second, millisecond))
        throw std::out_of_range("DateTime::FromParts: the parts do not name a moment of years 1 to 9999");
    return DateTime(ToMilliseconds(year, month, day, hour, minute, second, millisecond));
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text)
{
    // MM/dd/yyyy HH:mm:ss
    // 0123456789012345678
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const int month = ReadNumber(text, 0, 2);
    const int day = ReadNumber(text, 3, 2);
    const int year = ReadNumber(text, 6, 4);
    const int hour = ReadNumber(text, 11, 2);
    const int minute = ReadNumber(text, 14, 2);
    const int second = ReadNumber(text, 17, 2);
    // A field that is not all digits reads as -1, which no range admits.
    if (!ValidParts(year, month, day, hour, minute, second, 0)) return std::nullopt;
    return DateTime(ToMilliseconds(year, month, day, hour, minute, second, 0));
}

bool DateTime::IsLeapYear(int year) { return IsLeap(year); }

int DateTime::DaysInMonth(int year, int month)
{
    // Checked here because MonthLength would read outside its table; the year takes part in the
    // leap rule only and may be any number.
    if (month < 1 || month > 12) throw std::out_of_range("DateTime::DaysInMonth: the month is not 1 to 12");
    return MonthLength(year, month);
}

DateTime::Date DateTime::ToDate() const
{
    int days = static_cast<int>(milliseconds_ / kMillisecondsPerDay);

    // Peel off whole 400-, 100-, 4- and 1-year cycles. The last day of a 400-year
    // cycle, and of a 4-year cycle, would count a fourth short cycle, so those stop at 3.
    const int cycles400 = days / kDaysPer400Years;
    days -= cycles400 * kDaysPer400Years;
    // For 12/31/2000, day 730484, four 400-year cycles leave 146096 days. That divides into 4
    // centuries, held at 3, leaving 36524; 24 four-year cycles leave 1460, which gives 4 years,
    // held at 3, leaving 365. The year is 1600 + 300 + 96 + 3 + 1 = 2000, and 365 is the last day
    // of a leap year counted from 0.
    int cycles100 = days / kDaysPer100Years;
    if (cycles100 == 4) cycles100 = 3;
    days -= cycles100 * kDaysPer100Years;
    const int cycles4 = days / kDaysPer4Years;
    days -= cycles4 * kDaysPer4Years;
    int years = days / kDaysPerYear;
    if (years == 4) years = 3;
    days -= years * kDaysPerYear;

    const int year = cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1;
    // Moves on while the day reaches the start of the next month, which the leap day shifts from
    // March on; hence month >= 2 in the loop but month > 2 for the start of the month found. Day
    // 59 of a leap year stays below 60, so it is February, and 59 - 31 + 1 gives the 29th.
    int month = 1;
    while (month < 12 && days >= kDaysBeforeMonth[month] + (month >= 2 && IsLeap(year) ? 1 : 0)) ++month;
    const int monthStart = kDaysBeforeMonth[month - 1] + (month > 2 && IsLeap(year) ? 1 : 0);
    return {year, month, days - monthStart + 1};
}

int DateTime::year() const { return ToDate().year; }
int DateTime::month() const { return ToDate().month; }
int DateTime::day() const { return ToDate().day; }
int DateTime::hour() const { return static_cast<int>(milliseconds_ % kMillisecondsPerDay / kMillisecondsPerHour); }
int DateTime::minute() const
{
    return static_cast<int>(milliseconds_ % kMillisecondsPerHour / kMillisecondsPerMinute);
}
int DateTime::second() const
{
    return static_cast<int>(milliseconds_ % kMillisecondsPerMinute / kMillisecondsPerSecond);
}
int DateTime::millisecond() const { return static_cast<int>(milliseconds_ % kMillisecondsPerSecond); }

DateTime DateTime::AddSeconds(double seconds) const
{
    const double delta = std::round(seconds * static_cast<double>(kMillisecondsPerSecond));
    // Every moment of the calendar fits a double exactly, so the bounds check is exact.
    const double result = static_cast<double>(milliseconds_) + delta;
    // Negated so that NaN fails as well. Passing it also bounds delta, so the cast to a whole
    // number below cannot overflow.
    if (!(result >= 0.0 && result <= static_cast<double>(kMaxMilliseconds)))
        throw std::out_of_range("DateTime::AddSeconds: the result leaves years 1 to 9999");
    return DateTime(milliseconds_ + static_cast<std::int64_t>(delta));
}

double DateTime::SecondsSince(const DateTime& other) const
{
    // Subtracts as whole numbers first, so the only rounding is that of the division: 1500
    // milliseconds apart gives 1.5.
    return static_cast<double>(milliseconds_ - other.milliseconds_) / static_cast<double>(kMillisecondsPerSecond);
}

std::string DateTime::ToInvariantString() const
{
    const Date date = ToDate();
    // The separators stay as they stand here and only digits are overwritten, at the offsets
    // ParseInvariant reads. Parsing the text gives back the same moment without its milliseconds.
    std::string text = "00/00/0000 00:00:00";
    WriteNumber(text, 0, 2, date.month);
    WriteNumber(text, 3, 2, date.day);
    WriteNumber(text, 6, 4, date.year);
    WriteNumber(text, 11, 2, hour());
    WriteNumber(text, 14, 2, minute());
    WriteNumber(text, 17, 2, second());
    return text;
}

}  // namespace Vorek::Platform::Core
