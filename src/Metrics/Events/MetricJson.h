#pragma once

// The pieces of the events service's JSON texts. Each event writes a fixed
// template in which {0}, {1} and {2} stand for its values; a value pasted inside
// quotes is escaped there, so a quote, a backslash or a line feed in a story name
// cannot change the shape of the text, and plain values give the template exactly.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Vorek::Metrics::Events::MetricJson {

// `text` escaped for use between JSON quotes (without the quotes); bytes that are
// not UTF-8 become U+FFFD.
std::string Escaped(std::string_view text);
// The plain decimal form of a number: 3500, 34.5, 1E+20; a value that is not a
// finite number is written null.
std::string Number(double value);
std::string Number(std::int64_t value);
// "True" or "False".
std::string Flag(bool value);
// The template with each {i} replaced by the i-th value as given. Other braces stay.
std::string Format(std::string_view pattern, std::initializer_list<std::string> values);

} // namespace Vorek::Metrics::Events::MetricJson
