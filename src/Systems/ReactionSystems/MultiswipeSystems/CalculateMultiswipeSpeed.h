#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

// A swipe copies its stroke's fast and slow parts (RubPathData) into
// MultiswipeRubPathData: the latest stroke's, not a sum. Cleanup: an entity with
// MultiswipeEvent loses the copy.
class CalculateMultiswipeSpeed final : public Platform::Ecs::ReactiveSystem<GameEntity>,
                                       public Platform::Ecs::ICleanupSystem {
public:
    explicit CalculateMultiswipeSpeed(GameContext& gameContext);

    void Cleanup() override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Platform::Ecs::Group<GameEntity>& events_;
};

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
