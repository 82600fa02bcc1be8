#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;

namespace Vorek::Systems::LogicSystems::MoodSystem {

// Rewards an executed gesture combo by Vorek's mood: with LyricMood or AggroMood on
// the VorekState entity, a slow combo adds the mood points' LyricVorek to Love and a
// fast one their AggroVorek to Shark, each as a ChangeMoodParamCommand with a
// PlayMoodSoundCommand beside it. Other speeds, no mood flag, no VorekState entity or
// no mood points change nothing. The gesture does not matter.
class HandleVorekReactionsSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit HandleVorekReactionsSystem(Contexts& contexts);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::LogicSystems::MoodSystem
