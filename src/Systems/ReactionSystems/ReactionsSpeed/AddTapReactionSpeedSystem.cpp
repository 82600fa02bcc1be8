/*
 * Classifies taps while a multitap is still going on, using the same config lookup as the multitap
 * system. The filter requires a MultitapSpeed, and Execute then drops taps by their count.
 */
#include "Systems/ReactionSystems/ReactionsSpeed/AddTapReactionSpeedSystem.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems {

AddTapReactionSpeedSystem::AddTapReactionSpeedSystem(GameContext& gameContext, const ReactionsConfig& reactionsConfig)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::Tapped())), reactionsConfig_(reactionsConfig)
{
}

// A tap that the priority rules took away is no longer collected here.
bool AddTapReactionSpeedSystem::Filter(GameEntity& entity)
{
    return entity.hasTapped() && entity.hasMultitapSpeed() && !entity.isDestructed();
}

void AddTapReactionSpeedSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // A count of 2 or more goes on to the lookup. With a count of 1, or none, the entity keeps
        // whatever ReactionEventSpeed it had.
        if (!entity->hasMultitapCount() || entity->multitapCount().Value == 1) continue;
        entity->ReplaceReactionEventSpeed(reactionsConfig_.GetMultitapSpeedType(entity->multitapSpeed().MultitapSpeed));
    }
}

} // namespace Vorek::Systems::ReactionSystems
