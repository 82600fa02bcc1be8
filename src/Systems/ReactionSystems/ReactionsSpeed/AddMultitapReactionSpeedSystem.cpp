/*
 * Turns the MultitapSpeed of an entity that gained a MultitapEvent into a speed class through
 * ReactionsConfig, and leaves it in ReactionEventSpeed for the rest of the frame.
 */
#include "Systems/ReactionSystems/ReactionsSpeed/AddMultitapReactionSpeedSystem.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems {

AddMultitapReactionSpeedSystem::AddMultitapReactionSpeedSystem(GameContext& gameContext,
                                                               const ReactionsConfig& reactionsConfig)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::MultitapEvent())), reactionsConfig_(reactionsConfig)
{
}

bool AddMultitapReactionSpeedSystem::Filter(GameEntity& entity)
{
    // The event may be gone between collection and execution. Execute reads multitapSpeed()
    // without a check of its own and relies on this test.
    return entity.hasMultitapEvent() && entity.hasMultitapSpeed() && !entity.isDestructed();
}

void AddMultitapReactionSpeedSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities)
        entity->ReplaceReactionEventSpeed(reactionsConfig_.GetMultitapSpeedType(entity->multitapSpeed().MultitapSpeed));
}

} // namespace Vorek::Systems::ReactionSystems
