#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::PostGameEventSystems {

// Puts an entity's view at Position plus its PositionDeltaModifier (zero without
// one) whenever the position, the offset or the view changes. It runs after the
// generated view events, so the offset wins over their plain Position.
class ViewPositionDeltaModifierSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ViewPositionDeltaModifierSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Systems::PostGameEventSystems
