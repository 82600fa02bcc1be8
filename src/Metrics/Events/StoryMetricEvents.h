#pragma once

// The analytics events the story engine sends: a script start, a reaction of
// Vorek's, and the branches the script selectors choose.

#include "Metrics/Events/IMetricEvent.h"
#include "Platform/Core/DateTime.h"

#include <string>

enum class GestureType : int;
enum class ReactionSpeedType : int;

namespace Vorek::Metrics::Events {

// A story script starts: its name and the minutes since the first script of the
// game started, rounded to the nearest multiple of 60.
class StartMainGraphEvent final : public IMetricEvent {
public:
    StartMainGraphEvent(std::string name, const Platform::Core::DateTime& startTime, const Platform::Core::DateTime& now);
    std::string GetName() const override { return "StartMainGraph"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string Name;
    double TimeSinceStart2 = 0;
};

// A combo, tap, swipe or rub reaction condition of Vorek's holds.
class VorekReactionEvent final : public IMetricEvent {
public:
    VorekReactionEvent(std::string plotId, GestureType gestureType, ReactionSpeedType speedType);
    std::string GetName() const override { return "VorekReaction"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;
    // The gesture's name, "_" and the speed's name: "Rub_Slow".
    std::string Gesture() const;

    std::string plotId;
    GestureType gestureType;
    ReactionSpeedType speedType;
};

// A question selector chose its branch.
class QuestionBranchEvent final : public IMetricEvent {
public:
    QuestionBranchEvent(std::string plotId, std::string branch) : plotId(std::move(plotId)), branch(std::move(branch)) {}
    std::string GetName() const override { return "QuestionBranchEvent"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string plotId;
    std::string branch;
};

// A counter selector chose the counter with the greatest value.
class CounterBranchSelectorEvent final : public IMetricEvent {
public:
    CounterBranchSelectorEvent(std::string plotId, std::string counterTag, std::string maxKey)
        : plotId(std::move(plotId)), counterTag(std::move(counterTag)), maxKey(std::move(maxKey))
    {
    }
    std::string GetName() const override { return "CounterBranchEvent"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string plotId;
    std::string counterTag;
    std::string maxKey;
};

// A mood selector chose by Vorek's love and shark; the points are rounded to the
// nearest multiple of 100.
class VorekMoodSelectorEvent final : public IMetricEvent {
public:
    VorekMoodSelectorEvent(std::string plotId, bool isGood, float goodPoints, float badPoints);
    std::string GetName() const override { return "VorekMoodSelector"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string plotId;
    bool isGood;
    double goodPoints;
    double badPoints;
};

} // namespace Vorek::Metrics::Events
