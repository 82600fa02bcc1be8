/*
 * Registers the two swipe systems, the one that sets the swiping flag ahead of the one that turns
 * a finger lift into a swipe event.
 */
#include "Systems/ReactionSystems/Swipe/SwipeFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/ReactionSystems/Swipe/StartSwipeSystem.h"
#include "Systems/ReactionSystems/Swipe/SwipeSystem.h"

namespace Vorek::Systems::ReactionSystems::Swipe {

SwipeFeature::SwipeFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig) : Feature("SwipeFeature")
{
    Add<StartSwipeSystem>(*contexts.game, *contexts.input, reactionsConfig);
    Add<SwipeSystem>(*contexts.game, *contexts.input);
}

} // namespace Vorek::Systems::ReactionSystems::Swipe
