#pragma once

// The deployment values of the messaging bot and the store pages. They are settings read
// from the environment at start, empty by default, never in the source and never logged:
//
//   VOREK_BOT_API_HOST          host name of the bot HTTP API (a port may follow: host:port)
//   VOREK_BOT_TOKEN             ten digits, a colon, 35 letters, digits, "_" or "-"
//   VOREK_BOT_FEEDBACK_CHAT     a minus sign and 13 digits
//   VOREK_BOT_BUG_REPORT_CHAT   a minus sign and 13 digits
//   VOREK_STORE_URL_ANDROID     https address of the game's Android store page
//   VOREK_STORE_URL_OTHER       https address of the game's page on the other store
//   VOREK_BOT_TIMEOUT_SECONDS   time-out of one bot request (30 by default)
//
// A missing or malformed bot setting turns the bot requests off; each bad setting gets
// one log line naming it, never its value.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Views::Grades {

struct BotSettings {
    std::string apiHost;
    std::string token;
    std::string feedbackChat;
    std::string bugReportChat;
    std::string storeUrlAndroid;
    std::string storeUrlOther;
    float timeoutSeconds = 30.0f;

    // One line per missing or malformed setting, naming it.
    std::vector<std::string> problems;

    // Whether bot requests can be made at all (host, token and both chats are good).
    bool botEnabled() const { return botEnabled_; }

    using Lookup = std::function<std::optional<std::string>(const char* name)>;
    static BotSettings Read(const Lookup& lookup);
    static BotSettings FromEnvironment();

    static bool IsHost(std::string_view text);
    static bool IsToken(std::string_view text);
    static bool IsChatId(std::string_view text);
    static bool IsStoreUrl(std::string_view text);

private:
    bool botEnabled_ = false;
};

} // namespace Vorek::Views::Grades
