/*
 * Assembles the multiswipe pipeline, whose entries share their state through components on the
 * entity: timer, count, stroke parts and completion flag.
 */
#include "Systems/ReactionSystems/MultiswipeSystems/MultiswipeFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/ReactionSystems/MultiswipeSystems/CalculateMultiswipeSpeed.h"
#include "Systems/ReactionSystems/MultiswipeSystems/MultiswipeCounterSystem.h"
#include "Systems/ReactionSystems/MultiswipeSystems/MultiswipeSystem.h"
#include "Systems/ReactionSystems/MultiswipeSystems/MultiswipeTimer.h"
#include "Systems/ReactionSystems/MultiswipeSystems/SetMultiswipeTimerSystem.h"

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

MultiswipeFeature::MultiswipeFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig)
    : Feature("MultiswipeFeature")
{
    // The timer is reset before MultiswipeTimer counts it down, so a swipe in the frame where the
    // wait would have run out still extends it.
    Add<SetMultiswipeTimerSystem>(*contexts.game, reactionsConfig);
    Add<MultiswipeCounterSystem>(*contexts.game);
    Add<CalculateMultiswipeSpeed>(*contexts.game);
    Add<MultiswipeTimer>(*contexts.game);
    // Placed after MultiswipeTimer to turn its completion flag into an event in the same frame.
    Add<MultiswipeSystem>(*contexts.game);
}

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
