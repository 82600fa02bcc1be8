/*
 * Builds the payloads of the story engine's events, a JSON text for the events service and typed
 * parameters for Beacon. Script times and mood points are rounded once, in the constructors, so
 * both services see the same figures. Plot ids, tags and branch names serve as JSON keys or values
 * and are therefore escaped in the text, but go to Beacon unchanged.
 */
#include "Metrics/Events/StoryMetricEvents.h"

#include "Metrics/Events/MetricJson.h"

#include "Components/EnumNames.h"
#include "Components/FieldTypes.h"
#include "Platform/Core/EnumNames.h"
#include "Tools/Math/RoundTools.h"

namespace Vorek::Metrics::Events {

using namespace MetricJson;

// The difference in seconds is turned into minutes before rounding: 6000 seconds are 100 minutes,
// stored as 120, and 1500 seconds are 25 minutes, stored as 0.
StartMainGraphEvent::StartMainGraphEvent(std::string name, const Platform::Core::DateTime& startTime,
                                         const Platform::Core::DateTime& now)
    : Name(std::move(name)),
      TimeSinceStart2(Tools::Math::RoundTools::RoundToNearestMultiplier(now.SecondsSince(startTime) / 60.0, 60.0))
{
}

std::string StartMainGraphEvent::GetParams() const
{
    return Format(R"({"{0}": {"timeSinceStart":{1}}})", {Escaped(Name), Number(TimeSinceStart2)});
}

std::vector<BeaconParam> StartMainGraphEvent::GetBeaconParams() const
{
    return {{"name", Name}, {"timeSinceStart", TimeSinceStart2}};
}

VorekReactionEvent::VorekReactionEvent(std::string plot, GestureType gesture, ReactionSpeedType speed)
    : plotId(std::move(plot)), gestureType(gesture), speedType(speed)
{
}

// Both payloads take the combined name from here, so the two services cannot get different
// spellings.
std::string VorekReactionEvent::Gesture() const
{
    return std::string(Platform::Core::EnumName(gestureType)) + "_" + std::string(Platform::Core::EnumName(speedType));
}

std::string VorekReactionEvent::GetParams() const
{
    // The gesture is written under the plot's id and again under "allPlots", the entry that does
    // not depend on the plot.
    return Format(R"({"{0}": "{1}", "allPlots":"{1}"})", {Escaped(plotId), Escaped(Gesture())});
}

std::vector<BeaconParam> VorekReactionEvent::GetBeaconParams() const
{
    return {{"plotId", plotId}, {"gesture", Gesture()}};
}

std::string QuestionBranchEvent::GetParams() const
{
    return Format(R"({"{0}": "{1}", "common": "{1}"})", {Escaped(plotId), Escaped(branch)});
}

std::vector<BeaconParam> QuestionBranchEvent::GetBeaconParams() const
{
    return {{"plotId", plotId}, {"branch", branch}};
}

std::string CounterBranchSelectorEvent::GetParams() const
{
    // Nests the chosen key under the counter tag within the plot: plot "p", tag "t" and key "k"
    // give {"p":{"t": "k"}}. There is no second copy under a fixed key here.
    return Format(R"({"{0}":{"{1}": "{2}"}})", {Escaped(plotId), Escaped(counterTag), Escaped(maxKey)});
}

std::vector<BeaconParam> CounterBranchSelectorEvent::GetBeaconParams() const
{
    return {{"plotId", plotId}, {"counterTag", counterTag}, {"maxKey", maxKey}};
}

// Love becomes the good points and shark the bad ones. Both are rounded and stored, 260 as 300,
// but the payloads send only the side that isGood selects.
VorekMoodSelectorEvent::VorekMoodSelectorEvent(std::string plot, bool good, float love, float shark)
    : plotId(std::move(plot)), isGood(good),
      goodPoints(Tools::Math::RoundTools::RoundToNearestMultiplier(static_cast<double>(love), 100.0)),
      badPoints(Tools::Math::RoundTools::RoundToNearestMultiplier(static_cast<double>(shark), 100.0))
{
}

std::string VorekMoodSelectorEvent::GetParams() const
{
    if (isGood) return Format(R"({"{0}": {"good": {1}}, "good": {1}})", {Escaped(plotId), Number(goodPoints)});
    return Format(R"({"{0}": {"bad": {1}}, "bad": {1}})", {Escaped(plotId), Number(badPoints)});
}

std::vector<BeaconParam> VorekMoodSelectorEvent::GetBeaconParams() const
{
    if (isGood) return {{"plotId", plotId}, {"goodPoints", goodPoints}};
    return {{"plotId", plotId}, {"badPoints", badPoints}};
}

} // namespace Vorek::Metrics::Events
