#pragma once

// Text helpers of the regular-expression library.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vorek::Platform::Core::Regex {

// A malformed escape sequence; the message names it and its place.
class RegexParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// `text` (UTF-8) with its escape sequences turned into the characters they stand for:
// \a \b \e \f \n \r \t \v, \0 to \777 (one to three octal digits, the low byte kept),
// \xhh, \uhhhh (written as UTF-8), \cX (the control character of a letter), and a
// backslash before any other character that is not a letter, digit or underscore
// stands for that character. Fails with RegexParseError on a backslash at the end,
// an unrecognised escape (a backslash before another letter, digit or underscore, or
// a non-ASCII character), or too few hex digits.
std::string Unescape(std::string_view text);

} // namespace Vorek::Platform::Core::Regex
