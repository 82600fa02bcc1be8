/*
 * Resolves escape sequences in one pass from left to right. Unescape copies plain bytes as they
 * are and, at a backslash, picks a branch by the character after it; the helpers read hex digits,
 * handle surrogate halves and encode UTF-8. A malformed sequence leaves through Fail, which
 * throws, so the caller never gets a partial result.
 */
#include "Platform/Core/RegexText.h"

#include <utf8cpp/utf8.h>

#include <cstdint>
#include <iterator>

namespace Vorek::Platform::Core::Regex {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(std::uint32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

// A half of a surrogate pair on its own stands for no character: it is written as
// the replacement character, as a UTF-16 text turned into UTF-8 would show it.
void AppendUtf8(std::string& out, std::uint32_t code)
{
    // The replacement has to come before the append, which throws on a surrogate code.
    if (IsHighSurrogate(code) || IsLowSurrogate(code)) code = kReplacementCharacter;
    utf8::append(code, std::back_inserter(out));
}

[[noreturn]] void Fail(std::string_view text, std::size_t at, const std::string& what)
{
    throw RegexParseError("Cannot unescape \"" + std::string(text) + "\" at offset " + std::to_string(at) + ": " +
                          what + ".");
}

bool IsWordChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

// The value of the hex digits at `i`, which moves past them; `at` is the escape's offset.
std::uint32_t HexDigits(std::string_view text, std::size_t& i, int digits, std::size_t at)
{
    std::uint32_t code = 0;
    for (int d = 0; d < digits; ++d, ++i) {
        // Running out of text counts as a bad digit, so both cases end in the same error.
        const int value = i < text.size() ? HexValue(text[i]) : -1;
        if (value < 0) Fail(text, at, "insufficient hexadecimal digits");
        code = code * 16 + static_cast<std::uint32_t>(value);
    }
    return code;
}

} // namespace

std::string Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        // Keeps the offset of the backslash for error messages, since i moves on while the escape
        // is read.
        const std::size_t at = i;
        if (++i == text.size()) Fail(text, at, "illegal \\ at the end");
        const char e = text[i++];
        // A continue in a case goes on with the outer loop; only characters without a case reach
        // the octal and punctuation handling below the switch.
        switch (e) {
        case 'a': out.push_back('\a'); continue;
        case 'b': out.push_back('\b'); continue;
        case 'e': out.push_back('\x1B'); continue;
        case 'f': out.push_back('\f'); continue;
        case 'n': out.push_back('\n'); continue;
        case 'r': out.push_back('\r'); continue;
        case 't': out.push_back('\t'); continue;
        case 'v': out.push_back('\v'); continue;
        case 'x': AppendUtf8(out, HexDigits(text, i, 2, at)); continue;
        case 'u': {
            std::uint32_t code = HexDigits(text, i, 4, at);
            // \uD83D\uDE00: the two halves of a pair are one character.
            if (IsHighSurrogate(code) && i + 1 < text.size() && text[i] == '\\' && text[i + 1] == 'u') {
                std::size_t next = i + 2;
                const std::uint32_t low = HexDigits(text, next, 4, i);
                if (IsLowSurrogate(low)) {
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    i = next;
                }
            }
            AppendUtf8(out, code);
            continue;
        }
        case 'c': {
            if (i == text.size()) Fail(text, at, "missing control character");
            char letter = text[i++];
            if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
            // The letter's distance from '@' is the control code: C gives 3. The check below
            // accepts '@' (0) to '_' (31).
            const int code = letter - '@';
            if (code < 0 || code >= ' ') Fail(text, at, "unrecognized control character");
            out.push_back(static_cast<char>(code));
            continue;
        }
        default: break;
        }
        if (e >= '0' && e <= '7') {
            int code = e - '0';
            // Stops after three digits, so \1234 is octal 123 (83, the letter S) followed by a
            // plain 4.
            for (int d = 1; d < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++d, ++i)
                code = code * 8 + (text[i] - '0');
            // \777 is 511 and keeps 255, which is written as U+00FF in two bytes, not as one raw
            // byte.
            AppendUtf8(out, static_cast<std::uint32_t>(code & 0xFF));
            continue;
        }
        // Must come before the word test, which also accepts these bytes and would put a lone
        // piece of a UTF-8 character into the message.
        if (static_cast<unsigned char>(e) >= 0x80) Fail(text, at, "unrecognized escape of a non-ASCII character");
        if (IsWordChar(static_cast<unsigned char>(e))) Fail(text, at, std::string("unrecognized escape sequence \\") + e);
        out.push_back(e);
    }
    return out;
}

} // namespace Vorek::Platform::Core::Regex
