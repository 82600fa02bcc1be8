/*
 * Takes the settings through a lookup function and accepts only values of the expected form. Read
 * passes each name to a local helper that stores a good value or adds a line to problems, and the
 * four required bot values together decide botEnabled_. FromEnvironment is Read with the process
 * environment as the lookup, so another source can be put in its place. The checks judge the form
 * alone: whether a host or chat exists is not asked.
 */
#include "Views/Grades/BotSettings.h"

#include <cctype>
#include <cstdlib>

namespace Vorek::Views::Grades {

namespace {

// Plain ASCII ranges: unlike std::isdigit, they do not depend on the locale and are defined for
// negative char values.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsHostLabel(std::string_view label)
{
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label) {
        if (!IsAlnum(c) && c != '-') return false;
    }
    return true;
}

} // namespace

bool BotSettings::IsHost(std::string_view text)
{
    // The port is checked first and cut off, leaving the name. At most five digits reach atoi, so
    // it cannot overflow: 99999 still fits an int and is then refused as above 65535.
    if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        const std::string_view port = text.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port) {
            if (!IsDigit(c)) return false;
        }
        if (std::atoi(std::string(port).c_str()) > 65535) return false;
        text = text.substr(0, colon);
    }
    if (text.empty() || text.size() > 253) return false;
    // Checks one label per turn, the last running to the end of the text. "a..b" and "a.b." each
    // yield an empty label and are refused.
    for (std::size_t start = 0;;) {
        const auto dot = text.find('.', start);
        if (!IsHostLabel(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
            return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool BotSettings::IsToken(std::string_view text)
{
    // 10 digits + 1 colon + 35 characters = 46. The length is tested first, so that text[10] is in
    // range.
    if (text.size() != 46 || text[10] != ':') return false;
    for (std::size_t i = 0; i < 10; ++i) {
        if (!IsDigit(text[i])) return false;
    }
    for (char c : text.substr(11)) {
        if (!IsAlnum(c) && c != '_' && c != '-') return false;
    }
    return true;
}

bool BotSettings::IsChatId(std::string_view text)
{
    if (text.size() != 14 || text[0] != '-') return false;
    for (char c : text.substr(1)) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

bool BotSettings::IsStoreUrl(std::string_view text)
{
    constexpr std::string_view scheme = "https://";
    if (text.substr(0, scheme.size()) != scheme || text.size() == scheme.size() || text.size() > 2048) return false;
    // As unsigned char, the bytes of non-ASCII characters are 0x80 or more and fall to the upper
    // test.
    for (unsigned char c : text) {
        if (c <= ' ' || c >= 0x7f || c == '"' || c == '<' || c == '>' || c == '\\') return false;
    }
    return true;
}

BotSettings BotSettings::Read(const Lookup& lookup)
{
    BotSettings settings;
    bool bot = true;
    // A bad value leaves its field as it was, empty, and is reported without being quoted. Just
    // the entries with forBot set turn the bot off; a bad store address does not.
    auto take = [&](const char* name, std::string& into, bool (*valid)(std::string_view), bool forBot) {
        const auto value = lookup(name);
        if (!value || value->empty()) {
            settings.problems.push_back(std::string("Setting ").append(name).append(" is missing"));
        } else if (!valid(*value)) {
            settings.problems.push_back(std::string("Setting ").append(name).append(" is malformed"));
        } else {
            into = *value;
            return;
        }
        if (forBot) bot = false;
    };
    take("VOREK_BOT_API_HOST", settings.apiHost, &IsHost, true);
    take("VOREK_BOT_TOKEN", settings.token, &IsToken, true);
    take("VOREK_BOT_FEEDBACK_CHAT", settings.feedbackChat, &IsChatId, true);
    take("VOREK_BOT_BUG_REPORT_CHAT", settings.bugReportChat, &IsChatId, true);
    take("VOREK_STORE_URL_ANDROID", settings.storeUrlAndroid, &IsStoreUrl, false);
    take("VOREK_STORE_URL_OTHER", settings.storeUrlOther, &IsStoreUrl, false);
    if (const auto timeout = lookup("VOREK_BOT_TIMEOUT_SECONDS"); timeout && !timeout->empty()) {
        char* end = nullptr;
        const float seconds = std::strtof(timeout->c_str(), &end);
        // The end test refuses trailing text such as "30s"; the range refuses zero, infinity and
        // NaN, which fails every comparison. A refused value leaves the default.
        if (end != nullptr && *end == '\0' && seconds > 0.0f && seconds <= 600.0f) {
            settings.timeoutSeconds = seconds;
        } else {
            settings.problems.emplace_back("Setting VOREK_BOT_TIMEOUT_SECONDS is malformed");
        }
    }
    settings.botEnabled_ = bot;
    return settings;
}

BotSettings BotSettings::FromEnvironment()
{
    // Copies the value, since the buffer of getenv can change later. Read treats unset and empty
    // alike.
    return Read([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

} // namespace Vorek::Views::Grades
