#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorek::Platform::Core {

// A local date and time of day, to the millisecond, on the proleptic Gregorian
// calendar from 01/01/0001 00:00:00 to 12/31/9999 23:59:59.999. The value carries no
// time zone: it is what the local clock read, and it is never converted.
// Values order and compare by the moment they stand for.
class DateTime {
public:
    // Midnight at the start of 01/01/0001.
    constexpr DateTime() = default;

    // Throws std::out_of_range when a part leaves its range or the day does not exist.
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);

    // Reads exactly "MM/dd/yyyy HH:mm:ss": every field zero-padded to its width, a
    // 24-hour clock, nothing before or after. Text of any other shape, or naming a
    // date or time that does not exist, gives nullopt.
    static std::optional<DateTime> ParseInvariant(std::string_view text);

    static bool IsLeapYear(int year);
    // Throws std::out_of_range for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;

    // Rounds to the nearest millisecond. Throws std::out_of_range when the result
    // would leave the calendar, or when seconds is not finite.
    DateTime AddSeconds(double seconds) const;
    // How many seconds this moment lies after other; negative when it lies before.
    double SecondsSince(const DateTime& other) const;

    // Writes "MM/dd/yyyy HH:mm:ss"; the milliseconds are left out.
    std::string ToInvariantString() const;

    bool operator==(const DateTime&) const = default;
    std::strong_ordering operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(std::int64_t milliseconds) : milliseconds_(milliseconds) {}

    struct Date {
        int year;
        int month;
        int day;
    };
    Date ToDate() const;

    // Since midnight at the start of 01/01/0001.
    std::int64_t milliseconds_ = 0;
};

}  // namespace Vorek::Platform::Core
