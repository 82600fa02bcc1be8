#pragma once

#include "Systems/CleanupSystems/GroupCleanupSystem.h"

class GameContext;
class GameEntity;

namespace Vorek::Systems::ReactionSystems {

// A gesture's speed class lives until the cleanup of its frame.
class CleanupReactionSpeedSystem final : public GroupCleanupSystem<GameEntity> {
public:
    explicit CleanupReactionSpeedSystem(GameContext& gameContext);

protected:
    void Clean(GameEntity& entity) override;
};

} // namespace Vorek::Systems::ReactionSystems
