/*
 * Keeps one set of service settings for the process, read from environment variables on the first
 * call to Current unless Set has stored one before.
 */
#include "Platform/Analytics/Settings.h"

#include <cstdlib>
#include <optional>

namespace Vorek::Platform::Analytics {

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer, so an unset variable becomes an empty
    // string, just like one set to nothing.
    return value == nullptr ? std::string() : std::string(value);
}

std::optional<ServiceSettings>& Stored()
{
    static std::optional<ServiceSettings> settings;
    return settings;
}

} // namespace

ServiceSettings ServiceSettings::FromEnvironment()
{
    return {Environment("VOREK_ANALYTICS_APP_KEY"), Environment("VOREK_AD_UNIT_NETWORK_TWO"),
            Environment("VOREK_AD_UNIT_NETWORK_ONE_ANDROID"), Environment("VOREK_AD_UNIT_NETWORK_ONE_IOS")};
}

const ServiceSettings& ServiceSettings::Current()
{
    auto& stored = Stored();
    if (!stored) stored = FromEnvironment();
    return *stored;
}

void ServiceSettings::Set(ServiceSettings settings) { Stored() = std::move(settings); }

} // namespace Vorek::Platform::Analytics
