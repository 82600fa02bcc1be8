/*
 * Guards the process-wide service with one mutex and converts defaults and flag texts. Current and
 * Install both take that mutex before touching the shared pointer, and Current returns a copy of
 * it, so a caller's service outlives its replacement for as long as the caller holds it. The text
 * helpers share no state.
 */
#include "Platform/RemoteConfig/RemoteConfig.h"

#include "Platform/RemoteConfig/Headless.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <sstream>

namespace Vorek::Platform::RemoteConfig {

namespace {

std::shared_ptr<IRemoteConfig> DefaultService()
{
    return std::make_shared<HeadlessRemoteConfig>(HeadlessRemoteConfig::Stepping::AtNextDrain);
}

std::mutex& InstalledMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IRemoteConfig>& Installed()
{
    static std::shared_ptr<IRemoteConfig> service = DefaultService();
    return service;
}

} // namespace

std::string_view LastFetchStatusName(LastFetchStatus status)
{
    switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

std::string_view ConfigErrorName(ConfigError error)
{
    switch (error) {
    case ConfigError::None: return "None";
    case ConfigError::Unknown: return "Unknown";
    case ConfigError::StreamError: return "StreamError";
    case ConfigError::MessageInvalid: return "MessageInvalid";
    case ConfigError::NotFetched: return "NotFetched";
    case ConfigError::Unavailable: return "Unavailable";
    }
    return "Unknown";
}

std::shared_ptr<IRemoteConfig> IRemoteConfig::Current()
{
    std::lock_guard lock(InstalledMutex());
    return Installed();
}

void IRemoteConfig::Install(std::shared_ptr<IRemoteConfig> service)
{
    std::lock_guard lock(InstalledMutex());
    // The old service may be destroyed here with the mutex held, so its destructor must not call
    // Current or Install: the mutex is not recursive.
    Installed() = service ? std::move(service) : DefaultService();
}

std::string DefaultValueText(const DefaultValue& value)
{
    struct Visitor {
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const
        {
            std::ostringstream text;
            // Keeps the decimal point a "." whatever the global locale. The stream's default of
            // six significant digits applies: 2.0 gives "2" and 1234567.0 gives "1.23457e+06".
            text.imbue(std::locale::classic());
            text << number;
            return text.str();
        }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Visitor{}, value);
}

bool ReadsAsTrue(std::string_view text)
{
    static constexpr std::array<std::string_view, 6> truths{"1", "true", "t", "yes", "y", "on"};
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole text must match: "YES" is true, while " yes", "2" and empty text are false.
    return std::find(truths.begin(), truths.end(), lower) != truths.end();
}

} // namespace Vorek::Platform::RemoteConfig
