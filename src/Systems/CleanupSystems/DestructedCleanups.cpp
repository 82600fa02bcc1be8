#include "Systems/CleanupSystems/DestructedCleanups.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"

#include <vector>

namespace Vorek::Systems {

namespace {

void DestroyAll(const Platform::Ecs::EntitySet<GameEntity>& liveSet)
{
    // Destroying an entity takes it out of the index's live set: walk a copy.
    const std::vector<GameEntity*> entities = liveSet.ToVector();
    for (GameEntity* entity : entities) entity->Destroy();
}

} // namespace

CleanupBodyPartChilds::CleanupBodyPartChilds(GameContext& gameContext)
    : GroupCleanupSystem(gameContext.GetGroup(
          GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::Destructed(), &GameMatcher::UnsavableId()}))),
      gameContext_(gameContext)
{
}

void CleanupBodyPartChilds::Clean(GameEntity& entity)
{
    // Re-parenting takes a child out of the live set being read: walk a copy.
    const std::vector<GameEntity*> children =
        EcsExtentions::GameContextBodyPartExtintions::GetUnsavableChilds(entity, gameContext_).ToVector();
    for (GameEntity* child : children) {
        if (!child->isIsCorrectParentId()) child->ReplaceUnsavableParentId(0);
        if (child->isAdditionalBodyPart()) child->isRebindAdditionaBodyPart(true);
    }
}

CleanupComponentsLoockup::CleanupComponentsLoockup(GameContext& gameContext)
    : gameContext_(gameContext),
      destructed_(
          gameContext.GetGroup(GameMatcher::AllOf({&GameMatcher::Destructed(), &GameMatcher::UnsavableId()})))
{
}

void CleanupComponentsLoockup::Cleanup()
{
    ids_.clear();
    for (GameEntity* entity : destructed_.GetEntities()) ids_.push_back(entity->unsavableId().Value);
    for (const std::uint64_t id : ids_) {
        DestroyAll(ContextsExtensions::GetEntitiesWithEventReactionLoockupReactionObjId(gameContext_, id));
        // Read after the first batch is gone, so a lookup that names the entity both
        // ways is destroyed once.
        DestroyAll(ContextsExtensions::GetEntitiesWithEventReactionLoockupTrackableObjId(gameContext_, id));
    }
}

CleanupDestructedDependencies::CleanupDestructedDependencies(Contexts& contexts)
    : Feature("CleanupDestructedDependencies")
{
    Add<CleanupBodyPartChilds>(*contexts.game);
    Add<CleanupComponentsLoockup>(*contexts.game);
}

CleanupDestructed::CleanupDestructed(GameContext& gameContext)
    : GroupCleanupSystem(gameContext.GetGroup(GameMatcher::Destructed()))
{
}

void CleanupDestructed::Clean(GameEntity& entity) { entity.Destroy(); }

} // namespace Vorek::Systems
