/*
 * Resolves gestures that land on one entity in the same frame by removing the weaker events. It
 * wakes on a swipe, rub or multitap event, works down from the rub to the swipe, and leaves the
 * survivor for the systems that run later.
 */
#include "Systems/ReactionSystems/ReactionPrioritySystem.h"

#include "Extentions/ReactionExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems {

using Platform::Ecs::Added;

namespace {

// Cleans only when a process exists, so callers need not check for one first.
void EndMultitap(GameEntity& entity)
{
    if (::Extentions::ReactionExtentions::HasMultitapProcess(entity))
        ::Extentions::ReactionExtentions::CleanMultitapProcess(entity);
}

} // namespace

ReactionPrioritySystem::ReactionPrioritySystem(GameContext& gameContext)
    : ReactiveSystem(gameContext.CreateCollector(
          {Added(GameMatcher::SwipeEvent()), Added(GameMatcher::RubEvent()), Added(GameMatcher::MultitapEvent())}))
{
}

bool ReactionPrioritySystem::Filter(GameEntity& entity)
{
    return entity.hasSwipeEvent() || entity.hasRubEvent() || entity.hasMultitapEvent();
}

void ReactionPrioritySystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        if (entity->hasRubEvent()) {
            EndMultitap(*entity);
            if (entity->hasSwipeEvent()) entity->RemoveSwipeEvent();
            if (entity->hasTapped()) entity->RemoveTapped();
        }
        // After a rub the swipe is already gone, so this branch runs only for a swipe without a
        // rub. With a swipe, a tap and a multitap together, only the swipe stays.
        if (entity->hasSwipeEvent()) {
            EndMultitap(*entity);
            if (entity->hasTapped()) entity->RemoveTapped();
        }
    }
}

} // namespace Vorek::Systems::ReactionSystems
