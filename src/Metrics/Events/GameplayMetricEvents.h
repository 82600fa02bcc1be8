#pragma once

// The analytics events of the play itself: mood points, reaction configs, questions,
// inscriptions and the syllable game.

#include "Metrics/Events/IMetricEvent.h"

#include <string>

enum class QuestionResponseType : int;

namespace Vorek::Metrics::Events {

// The mood points were cleared; each side is rounded to the nearest multiple of 50.
class PointsOnClearEvent final : public IMetricEvent {
public:
    PointsOnClearEvent(std::string plotId, float good, float bad);
    std::string GetName() const override { return "PointsOnClear"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string plotId;
    double good;
    double bad;
};

// A slow/fast reaction config ended in a branch.
class VorekSlowFastEndEvent final : public IMetricEvent {
public:
    VorekSlowFastEndEvent(std::string configName, std::string branch)
        : configName(std::move(configName)), branch(std::move(branch))
    {
    }
    std::string GetName() const override { return "VorekSlowFastEnd"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string configName;
    std::string branch;
};

// An inscription's end logic ran.
class InscriptionLogicEndEvent final : public IMetricEvent {
public:
    explicit InscriptionLogicEndEvent(std::string key) : key(std::move(key)) {}
    std::string GetName() const override { return "InscriptionLogicEnd"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string key;
};

// A question was answered.
class QuestionResponseEvent final : public IMetricEvent {
public:
    QuestionResponseEvent(std::string key, QuestionResponseType responseType)
        : key(std::move(key)), responseType(responseType)
    {
    }
    std::string GetName() const override { return "QuestionResponseEvent"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string key;
    QuestionResponseType responseType;
};

// A notification-shake pause config ended.
class VorekDreamEndTypeEvent final : public IMetricEvent {
public:
    enum class VorekDreamEndType : int { Shake = 0, Overdue = 1, InRange = 2, Early = 3 };
    static std::string TypeName(VorekDreamEndType type);

    VorekDreamEndTypeEvent(std::string configName, VorekDreamEndType endType)
        : configName(std::move(configName)), endType(endType)
    {
    }
    std::string GetName() const override { return "VorekDreamEndType"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string configName;
    VorekDreamEndType endType;
};

// The syllable game ended: the attempts used plus one when solved, -1 when failed.
class SyllableCompleteEvent final : public IMetricEvent {
public:
    SyllableCompleteEvent(std::string syllableKey, int count) : syllableKey(std::move(syllableKey)), count(count) {}
    std::string GetName() const override { return "SyllableComplete"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string syllableKey;
    int count;
};

// A hidden inscription ended: completed by itself, or by the player in a time
// rounded to whole seconds.
class HiddenInscriptions final : public IMetricEvent {
public:
    HiddenInscriptions(std::string key, bool selfComplete, float completeTime);
    std::string GetName() const override { return "HiddenInscriptionComplete"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string key;
    bool selfComplete;
    double completeTime;
};

// A toxic inscription ended; written as a hidden inscription is.
class ToxicInscriptionEvent final : public IMetricEvent {
public:
    ToxicInscriptionEvent(std::string key, bool selfComplete, float completeTime);
    std::string GetName() const override { return "ToxicInscriptionComplete"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string key;
    bool selfComplete;
    double completeTime;
};

} // namespace Vorek::Metrics::Events
