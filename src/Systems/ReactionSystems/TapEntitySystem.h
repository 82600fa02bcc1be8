#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems {

// An entity that holds a down id and an up id at once is tapped: it carries Tapped
// (holding time 0) from this execute to the cleanup of the same frame. Neither the
// time between down and up, nor the way moved, nor the fingers are looked at.
class TapEntitySystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit TapEntitySystem(GameContext& gameContext);

    void Execute() override;
    void Cleanup() override;

private:
    Platform::Ecs::Group<GameEntity>& candidates_;
    Platform::Ecs::Group<GameEntity>& tapped_;
};

} // namespace Vorek::Systems::ReactionSystems
