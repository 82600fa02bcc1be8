#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

// A multiswipe whose wait ran out emits MultiswipeEvent (count, Up) when it
// collected more than one swipe, whatever their directions, and loses its count
// and timer. Cleanup: every completed process ends
// (ReactionExtentions::CleanMultiswipeProcess).
class MultiswipeSystem final : public Platform::Ecs::ReactiveSystem<GameEntity>, public Platform::Ecs::ICleanupSystem {
public:
    explicit MultiswipeSystem(GameContext& gameContext);

    void Cleanup() override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Platform::Ecs::Group<GameEntity>& completed_;
};

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
