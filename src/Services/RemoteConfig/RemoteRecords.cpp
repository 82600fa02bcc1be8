/*
 * Reads the JSON texts of the banner records into typed values. ParseObject and Member refuse
 * malformed text and absent members, the readers then check kinds and ranges, and each refusal is
 * a std::invalid_argument, so callers need to handle one exception type for bad text.
 */
#include "Services/RemoteConfig/RemoteRecords.h"

#include "Platform/Core/Json.h"
#include "Platform/Core/PrintableText.h"

#include <stdexcept>
#include <string>

namespace {

nlohmann::json ParseObject(std::string_view text, std::string_view record)
{
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // parse_error derives from the library's general exception, so its handler has to stand
        // first to be reached.
        throw std::invalid_argument("JSON parse error: " + Vorek::Platform::Core::PrintableText(error.what()));
    } catch (const nlohmann::json::exception& error) {
        // A number out of range and the like: refused as the text it came in.
        throw std::invalid_argument("JSON error: " + Vorek::Platform::Core::PrintableText(error.what()));
    }
    // Text such as "[1]" is valid JSON but has no named members, so it is refused here.
    if (!json.is_object()) throw std::invalid_argument("the text is no " + std::string(record) + " object");
    return json;
}

// The result refers into `json`, which has to outlive it.
const nlohmann::json& Member(const nlohmann::json& json, const char* name, std::string_view record)
{
    const auto found = json.find(name);
    if (found == json.end())
        throw std::invalid_argument(std::string(record) + " has no member " + name);
    return *found;
}

[[noreturn]] void WrongKind(const char* name, const char* kind)
{
    throw std::invalid_argument(std::string(name) + " is not " + kind);
}

} // namespace

ActiveBannerData ActiveBannerData::FromJson(std::string_view text)
{
    const nlohmann::json json = ParseObject(text, "ActiveBannerData");
    const auto& available = Member(json, "AdsAvailable", "ActiveBannerData");
    const auto& provider = Member(json, "ProviderType", "ActiveBannerData");
    if (!available.is_boolean()) WrongKind("AdsAvailable", "a boolean");
    if (!provider.is_number_integer()) WrongKind("ProviderType", "an integer");
    // Read as 64 bits so the range check sees the full number: 4294967296 would wrap to 0 in a
    // 32-bit int.
    const auto value = provider.get<std::int64_t>();
    // The check covers only the two ends, so it relies on AdsProvider having no gaps, and a
    // provider added after NetworkTwo needs a new upper bound.
    if (value < static_cast<int>(AdsProvider::None) || value > static_cast<int>(AdsProvider::NetworkTwo))
        throw std::invalid_argument("ProviderType " + std::to_string(value) + " is no ad network");
    return {available.get<bool>(), static_cast<AdsProvider>(value)};
}

namespace Vorek::Ads {

std::shared_ptr<::BannerTimings> BannerTimingsFromJson(std::string_view text)
{
    const nlohmann::json json = ParseObject(text, "BannerTimings");
    const auto& newBannerTime = Member(json, "NewBannerTime", "BannerTimings");
    const auto& attempts = Member(json, "Attempts", "BannerTimings");
    if (!newBannerTime.is_number()) WrongKind("NewBannerTime", "a number");
    if (!attempts.is_array()) WrongKind("Attempts", "a list of numbers");
    auto timings = std::make_shared<::BannerTimings>();
    timings->NewBannerTime = newBannerTime.get<float>();
    // An empty list gives an empty vector, not a null pointer.
    timings->Attempts = std::make_shared<std::vector<float>>();
    for (const auto& attempt : attempts) {
        // One wrong element refuses the whole record: [5, "x"] throws, and the partly filled
        // timings are released.
        if (!attempt.is_number()) WrongKind("Attempts", "a list of numbers");
        timings->Attempts->push_back(attempt.get<float>());
    }
    return timings;
}

} // namespace Vorek::Ads
