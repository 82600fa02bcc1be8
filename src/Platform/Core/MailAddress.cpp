/*
 * Splits trimmed text into an optional display name and an address, then checks each part with
 * small character-level predicates. A closing angle bracket at the end selects the named form;
 * otherwise the whole text must be an address. The predicates look at views into the caller's
 * text, and strings are built only once every check has passed.
 */
#include "Platform/Core/MailAddress.h"

#include <cstring>

namespace Vorek::Platform::Core {

namespace {

bool IsAtext(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    if (static_cast<unsigned char>(c) >= 0x80) return true; // UTF-8 letters of international addresses
    // strchr also finds the terminating null of its list, so a null character has to be ruled out
    // first.
    return c != '\0' && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// atoms separated by single dots, none empty
bool IsDotAtom(std::string_view text)
{
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    char previous = '\0';
    for (char c : text) {
        if (c == '.') {
            if (previous == '.') return false;
        } else if (!IsAtext(c)) {
            return false;
        }
        previous = c;
    }
    return true;
}

bool IsQuotedString(std::string_view text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            // Skips the escaped character, which must come before the closing quote: in "a\" the
            // backslash takes that quote, so the text is rejected.
            if (++i + 1 >= text.size()) return false;
        } else if (c == '"' || c == '\r' || c == '\n') {
            return false;
        }
    }
    return true;
}

bool IsDomainLiteral(std::string_view text)
{
    if (text.size() < 3 || text.front() != '[' || text.back() != ']') return false;
    for (char c : text.substr(1, text.size() - 2)) {
        if (c == '[' || c == ']' || c == '\\' || c == ' ' || static_cast<unsigned char>(c) < 0x21) return false;
    }
    return true;
}

bool IsAddress(std::string_view text)
{
    // Splitting at the last @ lets a quoted local part hold one itself: "a@b"@example.org has the
    // domain example.org.
    const auto at = text.rfind('@');
    if (at == std::string_view::npos) return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    return (IsDotAtom(local) || IsQuotedString(local)) && (IsDotAtom(domain) || IsDomainLiteral(domain));
}

bool IsDisplayName(std::string_view text)
{
    if (text.empty()) return true;
    if (text.front() == '"') return IsQuotedString(text);
    for (char c : text) {
        if (c == '<' || c == '>' || c == '"' || c == '\r' || c == '\n' || c == '@' || c == ',' || c == ';')
            return false;
    }
    return true;
}

} // namespace

std::optional<MailAddress> MailAddress::TryParse(std::string_view text)
{
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (text.back() == '>') {
        const auto open = text.rfind('<');
        if (open == std::string_view::npos) return std::nullopt;
        // The address is not trimmed, so a space just inside the brackets makes IsAddress fail.
        const std::string_view address = text.substr(open + 1, text.size() - open - 2);
        std::string_view name = Trim(text.substr(0, open));
        if (!IsAddress(address) || !IsDisplayName(name)) return std::nullopt;
        // Only the outer quotes are dropped; backslash escapes inside the name stay as written.
        if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
        return MailAddress{std::string(name), std::string(address)};
    }
    if (!IsAddress(text)) return std::nullopt;
    return MailAddress{{}, std::string(text)};
}

} // namespace Vorek::Platform::Core
