#include "Metrics/Events/StoryMetricEvents.h"

#include "Components/EnumNames.h"
#include "Components/FieldTypes.h"
#include "Platform/Core/EnumNames.h"
#include "Tools/Math/RoundTools.h"

#include <nlohmann/json.hpp>

namespace Vorek::Metrics::Events {

namespace {

using Json = nlohmann::ordered_json;

// The texts come from the story's own names; the JSON library quotes them, so a
// name can never change the shape of the parameters.
std::string Text(const Json& json) { return json.dump(); }

} // namespace

StartMainGraphEvent::StartMainGraphEvent(std::string name, const Platform::Core::DateTime& startTime,
                                         const Platform::Core::DateTime& now)
    : Name(std::move(name)),
      TimeSinceStart2(Tools::Math::RoundTools::RoundToNearestMultiplier(now.SecondsSince(startTime) / 60.0, 60.0))
{
}

std::string StartMainGraphEvent::GetParams() const
{
    return Text(Json{{Name, Json{{"timeSinceStart", TimeSinceStart2}}}});
}

std::vector<BeaconParam> StartMainGraphEvent::GetBeaconParams() const
{
    return {{"name", Name}, {"timeSinceStart", TimeSinceStart2}};
}

VorekReactionEvent::VorekReactionEvent(std::string plot, GestureType gesture, ReactionSpeedType speed)
    : plotId(std::move(plot)), gestureType(gesture), speedType(speed)
{
}

std::string VorekReactionEvent::Gesture() const
{
    return std::string(Platform::Core::EnumName(gestureType)) + "_" + std::string(Platform::Core::EnumName(speedType));
}

std::string VorekReactionEvent::GetParams() const
{
    return Text(Json{{plotId, Gesture()}, {"allPlots", Gesture()}});
}

std::vector<BeaconParam> VorekReactionEvent::GetBeaconParams() const
{
    return {{"plotId", plotId}, {"gesture", Gesture()}};
}

std::string QuestionBranchEvent::GetParams() const { return Text(Json{{plotId, branch}, {"common", branch}}); }

std::vector<BeaconParam> QuestionBranchEvent::GetBeaconParams() const
{
    return {{"plotId", plotId}, {"branch", branch}};
}

std::string CounterBranchSelectorEvent::GetParams() const { return Text(Json{{plotId, Json{{counterTag, maxKey}}}}); }

std::vector<BeaconParam> CounterBranchSelectorEvent::GetBeaconParams() const
{
    return {{"plotId", plotId}, {"counterTag", counterTag}, {"maxKey", maxKey}};
}

VorekMoodSelectorEvent::VorekMoodSelectorEvent(std::string plot, bool good, float love, float shark)
    : plotId(std::move(plot)), isGood(good),
      goodPoints(Tools::Math::RoundTools::RoundToNearestMultiplier(static_cast<double>(love), 100.0)),
      badPoints(Tools::Math::RoundTools::RoundToNearestMultiplier(static_cast<double>(shark), 100.0))
{
}

std::string VorekMoodSelectorEvent::GetParams() const
{
    const char* key = isGood ? "good" : "bad";
    const double points = isGood ? goodPoints : badPoints;
    return Text(Json{{plotId, Json{{key, points}}}, {key, points}});
}

std::vector<BeaconParam> VorekMoodSelectorEvent::GetBeaconParams() const
{
    if (isGood) return {{"plotId", plotId}, {"goodPoints", goodPoints}};
    return {{"plotId", plotId}, {"badPoints", badPoints}};
}

} // namespace Vorek::Metrics::Events
