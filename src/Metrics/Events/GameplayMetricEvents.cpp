/*
 * Builds the payloads of the play events, a JSON text for the events service and typed parameters
 * for Beacon. Many templates write the same value twice, once under the story's own key and once
 * under a fixed key such as "common", so it can be read for one item or across all of them. Points
 * and completion times are rounded in the constructors, so both payloads carry the same rounded
 * value. The two inscription events share their payload helpers and differ in name only.
 */
#include "Metrics/Events/GameplayMetricEvents.h"

#include "Components/EnumNames.h"
#include "Components/FieldTypes.h"
#include "Metrics/Events/MetricJson.h"
#include "Platform/Core/EnumNames.h"
#include "Tools/Math/RoundTools.h"

namespace Vorek::Metrics::Events {

using namespace MetricJson;
using Tools::Math::RoundTools;

namespace {

// Shared by the hidden and the toxic inscription, so a change here alters both events. Key "k1"
// completed in 12 seconds gives {"k1": {"completeTime":12}, "completeTime":12}.
std::string InscriptionParams(const std::string& key, bool selfComplete, double completeTime)
{
    // A self-completed inscription has no player time to report, so completeTime is ignored and
    // both entries hold the word "incomplete".
    if (selfComplete) return Format(R"({"{0}": "incomplete", "allIncomplete":"incomplete"})", {Escaped(key)});
    return Format(R"({"{0}": {"completeTime":{1}}, "completeTime":{1}})", {Escaped(key), Number(completeTime)});
}

std::vector<BeaconParam> InscriptionBeaconParams(const std::string& key, bool selfComplete, double completeTime)
{
    // The mark is the lower-case string "true", not the "True" that Flag writes. The parameter
    // sets differ too: either incomplete or completedInTime is present, never both.
    if (selfComplete) return {{"key", key}, {"incomplete", std::string("true")}};
    return {{"key", key}, {"completedInTime", completeTime}};
}

double RoundedTime(float completeTime) { return RoundTools::RoundToNearestMultiplier(static_cast<double>(completeTime), 1.0); }

} // namespace

// Good 130 and bad 20 are stored as 150 and 0, and the unrounded points are not kept.
PointsOnClearEvent::PointsOnClearEvent(std::string plot, float goodPoints, float badPoints)
    : plotId(std::move(plot)), good(RoundTools::RoundToNearestMultiplier(static_cast<double>(goodPoints), 50.0)),
      bad(RoundTools::RoundToNearestMultiplier(static_cast<double>(badPoints), 50.0))
{
}

std::string PointsOnClearEvent::GetParams() const
{
    return Format(R"({"{0}" : {"good": {1}, "bad": {2}}, "good": {1}, "bad": {2}})",
                  {Escaped(plotId), Number(good), Number(bad)});
}

std::vector<BeaconParam> PointsOnClearEvent::GetBeaconParams() const
{
    return {{"plotId", plotId}, {"bad", bad}, {"good", good}};
}

std::string VorekSlowFastEndEvent::GetParams() const
{
    return Format(R"({"{0}": "{1}", "common": "{1}"})", {Escaped(configName), Escaped(branch)});
}

std::vector<BeaconParam> VorekSlowFastEndEvent::GetBeaconParams() const
{
    return {{"configName", configName}, {"branch", branch}};
}

std::string InscriptionLogicEndEvent::GetParams() const { return Format(R"({"keys":"{0}"})", {Escaped(key)}); }

std::vector<BeaconParam> InscriptionLogicEndEvent::GetBeaconParams() const { return {{"key", key}}; }

std::string QuestionResponseEvent::GetParams() const
{
    // The key is escaped but the answer's name goes in as EnumName gives it, so the names of
    // QuestionResponseType must need no JSON escaping.
    return Format(R"({"{0}": "{1}"})", {Escaped(key), std::string(Platform::Core::EnumName(responseType))});
}

std::vector<BeaconParam> QuestionResponseEvent::GetBeaconParams() const
{
    return {{"key", key}, {"responseType", std::string(Platform::Core::EnumName(responseType))}};
}

std::string VorekDreamEndTypeEvent::TypeName(VorekDreamEndType type)
{
    switch (type) {
    case VorekDreamEndType::Shake: return "Shake";
    case VorekDreamEndType::Overdue: return "Overdue";
    case VorekDreamEndType::InRange: return "InRange";
    case VorekDreamEndType::Early: return "Early";
    }
    // A value outside the four cases is written as its number, so 7 becomes "7". Either way the
    // result holds nothing that needs escaping, which lets GetParams paste it directly.
    return std::to_string(static_cast<int>(type));
}

std::string VorekDreamEndTypeEvent::GetParams() const
{
    return Format(R"({"{0}" : "{1}", "common": "{1}"})", {Escaped(configName), TypeName(endType)});
}

std::vector<BeaconParam> VorekDreamEndTypeEvent::GetBeaconParams() const
{
    return {{"endType", TypeName(endType)}, {"configName", configName}};
}

std::string SyllableCompleteEvent::GetParams() const
{
    // The count stands without quotes as a JSON number, so a failed game with key "s" gives {
    // "s":-1, "allPlots":-1}.
    return Format(R"({ "{0}":{1}, "allPlots":{1}})", {Escaped(syllableKey), Number(static_cast<std::int64_t>(count))});
}

std::vector<BeaconParam> SyllableCompleteEvent::GetBeaconParams() const
{
    return {{"syllableKey", syllableKey}, {"count", static_cast<std::int64_t>(count)}};
}

// The time is rounded even when selfComplete is true, though neither payload then includes it.
HiddenInscriptions::HiddenInscriptions(std::string k, bool self, float time)
    : key(std::move(k)), selfComplete(self), completeTime(RoundedTime(time))
{
}

std::string HiddenInscriptions::GetParams() const { return InscriptionParams(key, selfComplete, completeTime); }

std::vector<BeaconParam> HiddenInscriptions::GetBeaconParams() const
{
    return InscriptionBeaconParams(key, selfComplete, completeTime);
}

ToxicInscriptionEvent::ToxicInscriptionEvent(std::string k, bool self, float time)
    : key(std::move(k)), selfComplete(self), completeTime(RoundedTime(time))
{
}

std::string ToxicInscriptionEvent::GetParams() const { return InscriptionParams(key, selfComplete, completeTime); }

std::vector<BeaconParam> ToxicInscriptionEvent::GetBeaconParams() const
{
    return InscriptionBeaconParams(key, selfComplete, completeTime);
}

} // namespace Vorek::Metrics::Events
