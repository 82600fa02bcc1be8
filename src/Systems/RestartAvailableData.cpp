/*
 * Turns a JSON text into a restart flag and a local time. FromJson checks the two members and
 * gives the time text to ParseUtc, which tries the strict ISO reader before the invariant one;
 * ToLocalTime then converts the result. The ISO reader moves a cursor through the text with two
 * small helpers, and a failed step ends it with nullopt. No state is kept between calls, but the
 * local time depends on the machine's time zone.
 */
#include "Platform/Core/Json.h"
#include "Systems/RestartAvailableData.h"

#include <cctype>
#include <charconv>
#include <ctime>
#include <stdexcept>

namespace Vorek::Systems {

namespace {

using Platform::Core::DateTime;

// Reads exactly `width` digits at `pos`.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t width, int& value)
{
    if (pos + width > text.size()) return false;
    // Checking the digits first keeps out a minus sign, which from_chars would accept. The cast
    // matters because isdigit is undefined for negative char values.
    for (std::size_t i = pos; i < pos + width; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    std::from_chars(text.data() + pos, text.data() + pos + width, value);
    // The cursor moves only on success, past exactly the digits read.
    pos += width;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char wanted)
{
    if (pos >= text.size() || text[pos] != wanted) return false;
    ++pos;
    return true;
}

// "yyyy-MM-dd[T| ]HH:mm:ss[.f...][Z|+HH:mm|-HH:mm]", as UTC.
std::optional<DateTime> ParseIso(std::string_view text)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, day))
        return std::nullopt;
    if (pos >= text.size() || (text[pos] != 'T' && text[pos] != ' ')) return std::nullopt;
    ++pos;
    if (!ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, second))
        return std::nullopt;

    int millisecond = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const std::size_t start = pos;
        int scale = 100;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            // The first digit counts hundreds of milliseconds, so ".25" gives 200 + 50 = 250. From
            // the fourth digit on the scale is 0, so finer digits are accepted but cut off.
            millisecond += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
        // A dot must be followed by at least one digit.
        if (pos == start) return std::nullopt;
    }

    int offsetMinutes = 0;
    if (pos < text.size()) {
        if (text[pos] == 'Z') {
            ++pos;
        } else if (text[pos] == '+' || text[pos] == '-') {
            const int sign = text[pos] == '+' ? 1 : -1;
            ++pos;
            int offsetHours = 0, offsetMinute = 0;
            if (!ReadNumber(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
                !ReadNumber(text, pos, 2, offsetMinute))
                return std::nullopt;
            offsetMinutes = sign * (offsetHours * 60 + offsetMinute);
        }
    }
    // Text left over after the zone makes the whole time invalid.
    if (pos != text.size()) return std::nullopt;

    try {
        const DateTime local = DateTime::FromParts(year, month, day, hour, minute, second, millisecond);
        // The offset is how far the written time is ahead of UTC, so it is subtracted: 10:00 at
        // +02:00 has 120 offset minutes, loses 7200 seconds and becomes 08:00 UTC.
        return local.AddSeconds(-60.0 * offsetMinutes);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<DateTime> RestartAvailableData::ParseUtc(std::string_view text)
{
    // The fallback gets the whole text again, not the rest after a failed ISO attempt.
    if (auto iso = ParseIso(text)) return iso;
    return DateTime::ParseInvariant(text);
}

DateTime RestartAvailableData::ToLocalTime(const DateTime& utc)
{
    std::tm parts{};
    parts.tm_year = utc.year() - 1900;
    parts.tm_mon = utc.month() - 1;
    parts.tm_mday = utc.day();
    parts.tm_hour = utc.hour();
    parts.tm_min = utc.minute();
    parts.tm_sec = utc.second();
    // timegm reads the fields as UTC, where mktime would take them as local time and shift the
    // instant.
    const std::time_t instant = timegm(&parts);
    std::tm local{};
    localtime_r(&instant, &local);
    // tm has no field for milliseconds, so they are carried over from the input.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, utc.millisecond());
}

std::optional<RestartAvailableData> RestartAvailableData::FromJson(std::string_view text)
{
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next check.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    const auto available = json.find("RestartAvailable");
    const auto at = json.find("RestartAvailableAt");
    if (available == json.end() || !available->is_boolean() || at == json.end() || !at->is_string())
        return std::nullopt;

    const auto utc = ParseUtc(at->get_ref<const std::string&>());
    if (!utc) return std::nullopt;
    try {
        return RestartAvailableData{available->get<bool>(), ToLocalTime(*utc)};
    } catch (const std::out_of_range&) {
        // Local time at the very ends of the calendar.
        return std::nullopt;
    }
}

} // namespace Vorek::Systems
