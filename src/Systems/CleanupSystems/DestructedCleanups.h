#pragma once

// Destroying the entities flagged Destructed, and what must go with them while
// they still exist.

#include "Feature.h"
#include "Systems/CleanupSystems/GroupCleanupSystem.h"

#include <cstdint>
#include <vector>

class Contexts;
class GameContext;
class GameEntity;

namespace Vorek::Systems {

// For every destructed body part with an UnsavableId: its children whose parent
// link is not marked correct (IsCorrectParentId) get UnsavableParentId 0, and its
// additional body-part children are flagged RebindAdditionaBodyPart.
class CleanupBodyPartChilds final : public GroupCleanupSystem<GameEntity> {
public:
    explicit CleanupBodyPartChilds(GameContext& gameContext);

protected:
    void Clean(GameEntity& entity) override;

private:
    GameContext& gameContext_;
};

// For every destructed entity with an UnsavableId: destroys the reaction lookups
// (EventReactionLoockup) that refer to it as the reaction object or as the
// tracked object. The ids are read before anything is destroyed, so a destructed
// lookup that goes as another entity's dependency still takes its own along.
class CleanupComponentsLoockup final : public Platform::Ecs::ICleanupSystem {
public:
    explicit CleanupComponentsLoockup(GameContext& gameContext);

    void Cleanup() override;

private:
    GameContext& gameContext_;
    Platform::Ecs::Group<GameEntity>& destructed_;
    std::vector<std::uint64_t> ids_;
};

// The cleanups that need the destructed entities to exist; they run before
// CleanupDestructed.
class CleanupDestructedDependencies final : public Feature {
public:
    explicit CleanupDestructedDependencies(Contexts& contexts);
};

// Destroys every game entity flagged Destructed.
class CleanupDestructed final : public GroupCleanupSystem<GameEntity> {
public:
    explicit CleanupDestructed(GameContext& gameContext);

protected:
    void Clean(GameEntity& entity) override;
};

} // namespace Vorek::Systems
