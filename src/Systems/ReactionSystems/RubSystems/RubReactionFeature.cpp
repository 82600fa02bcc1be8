/*
 * Registers the rub systems in the order their data flows: the point, the distance measured from
 * it, and the event made from the reversals.
 */
#include "Systems/ReactionSystems/RubSystems/RubReactionFeature.h"

#include "Systems/ReactionSystems/RubSystems/RubDistanceCalculateSystem.h"
#include "Systems/ReactionSystems/RubSystems/RubDistanceCountingPointSystem.h"
#include "Systems/ReactionSystems/RubSystems/RubSystem.h"

namespace Vorek::Systems::ReactionSystems {

RubReactionFeature::RubReactionFeature(GameContext& gameContext, InputContext& inputContext)
    : Feature("RubReactionFeature")
{
    Add<RubDistanceCountingPointSystem>(inputContext, gameContext);
    Add<RubDistanceCalculateSystem>(gameContext, inputContext);
    // Comes last so that a reversal made in the frame of the lift is still in the count.
    Add<RubSystem>(gameContext, inputContext);
}

} // namespace Vorek::Systems::ReactionSystems
