/*
 * Produces the text pieces that the events paste into their JSON templates. Callers convert each
 * value first, with Escaped, Number or Flag, and Format then only substitutes, without checking
 * that the result is valid JSON.
 */
#include "Metrics/Events/MetricJson.h"
#include "Platform/Core/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace Vorek::Metrics::Events::MetricJson {

std::string Escaped(std::string_view text)
{
    // The JSON library does the escaping by writing a whole string literal; a"b becomes "a\"b".
    // Non-ASCII characters stay as UTF-8.
    const std::string quoted =
        nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Drops the enclosing quotes, which are present even for empty text, so the length never goes
    // below zero.
    return quoted.substr(1, quoted.size() - 2);
}

std::string Number(double value)
{
    if (!std::isfinite(value)) return "null";
    // Negative zero also compares equal here, so "-0" is never written.
    if (value == 0.0) return "0";
    std::array<char, 64> buffer{};
    // Whole digits up to 15 places, then the exponent form, as the services show numbers.
    const double magnitude = std::fabs(value);
    const auto format =
        magnitude >= 1e15 || magnitude < 1e-5 ? std::chars_format::scientific : std::chars_format::fixed;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string Flag(bool value) { return value ? "True" : "False"; }

// Makes one pass over the pattern and never rescans inserted text, so a value that itself contains
// {1} stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string> values)
{
    const std::vector<std::string> arguments(values);
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
            pattern[i + 2] == '}') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
            // A placeholder with no matching value is copied literally.
            if (index < arguments.size()) {
                out += arguments[index];
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace Vorek::Metrics::Events::MetricJson
