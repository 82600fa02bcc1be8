#pragma once

#include "Game/GameEntity.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;

namespace Vorek::Systems::LogicSystems::MoodSystem {

// Counts executed gesture combos towards Vorek's chorea: every one, of any gesture,
// speed and mood, adds 1 to the CurrentActions of each VorekState entity with a
// VorekChoreaCondition. When the count reaches ChoreaCountActions exactly, a command
// for that entity on this system's lane carries TriggerVorekChoreaAction, and the
// condition goes, so that later combos count nothing. A count of 0 or less is never
// reached.
class VorekChoreaSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit VorekChoreaSystem(Contexts& contexts);

    // The lane of the chorea commands.
    int hash() const;

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& counters_;
    std::vector<GameEntity*> buffer_;
};

} // namespace Vorek::Systems::LogicSystems::MoodSystem
