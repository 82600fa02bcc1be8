#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems {

// A multitap whose wait ran out emits MultitapEvent with its count when it
// collected more than one tap, and loses its count and timer. Cleanup: every
// completed process ends (ReactionExtentions::CleanMultitapProcess), so the event
// and the final speed live for that one frame.
class MultitapSystem final : public Platform::Ecs::ReactiveSystem<GameEntity>, public Platform::Ecs::ICleanupSystem {
public:
    explicit MultitapSystem(GameContext& gameContext);

    void Cleanup() override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Platform::Ecs::Group<GameEntity>& completed_;
};

} // namespace Vorek::Systems::ReactionSystems
