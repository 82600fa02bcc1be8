/*
 * Removes ReactionEventSpeed at cleanup, so a later gesture on the entity does not inherit the
 * class.
 */
#include "Systems/ReactionSystems/ReactionsSpeed/CleanupReactionSpeedSystem.h"

#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems {

CleanupReactionSpeedSystem::CleanupReactionSpeedSystem(GameContext& gameContext)
    : GroupCleanupSystem(gameContext.GetGroup(GameMatcher::ReactionEventSpeed()))
{
}

// The group matches on this component, so its presence is not checked again.
void CleanupReactionSpeedSystem::Clean(GameEntity& entity) { entity.RemoveReactionEventSpeed(); }

} // namespace Vorek::Systems::ReactionSystems
