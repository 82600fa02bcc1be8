/*
 * Closes a part of a stroke once RubSpeed has gathered enough distance, and adds it to the fast or
 * slow count in RubPathData. CalculateRubSpeed then fills the next part from 0.
 */
#include "Systems/ReactionSystems/RubSystems/RubSpeedPathHoggerSystem.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems {

RubSpeedPathHoggerSystem::RubSpeedPathHoggerSystem(GameContext& gameContext, const ReactionsConfig& reactionsConfig)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::RubSpeed())), config_(reactionsConfig)
{
}

bool RubSpeedPathHoggerSystem::Filter(GameEntity& entity) { return entity.hasRubSpeed(); }

void RubSpeedPathHoggerSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const auto& speed = entity->rubSpeed();
        // Without time passed there is no speed to judge yet.
        if (speed.Distance < config_.rubPartDistance || !(speed.Time > 0.0f)) continue;
        const bool fast = speed.Value >= config_.rubFastSpeedEdge;
        // An entity without RubPathData starts from 0 parts of both kinds.
        const int fastParts = entity->hasRubPathData() ? entity->rubPathData().FastParts : 0;
        const int slowParts = entity->hasRubPathData() ? entity->rubPathData().SlowParts : 0;
        entity->ReplaceRubPathData(fast ? fastParts + 1 : fastParts, fast ? slowParts : slowParts + 1);
        // Distance beyond the edge is not carried over into the next part. If this replacement
        // gets the entity collected again, its Time of 0 makes the loop skip it.
        entity->ReplaceRubSpeed(0.0f, 0.0f, 0.0f);
    }
}

} // namespace Vorek::Systems::ReactionSystems
