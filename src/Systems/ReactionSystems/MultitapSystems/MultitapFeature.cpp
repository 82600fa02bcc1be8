/*
 * Puts the multitap steps into the order in which their data flows: a tap sets timer and count,
 * the count feeds the mean interval, and an expired timer leads to the event.
 */
#include "Systems/ReactionSystems/MultitapSystems/MultitapFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/ReactionSystems/MultitapSystems/CalculateMultitapSpeed.h"
#include "Systems/ReactionSystems/MultitapSystems/MultitapCounterSystem.h"
#include "Systems/ReactionSystems/MultitapSystems/MultitapSystem.h"
#include "Systems/ReactionSystems/MultitapSystems/MultitapTimer.h"
#include "Systems/ReactionSystems/MultitapSystems/SetMultitapTimerSystem.h"

namespace Vorek::Systems::ReactionSystems {

MultitapFeature::MultitapFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig)
    : Feature("MultitapFeature")
{
    Add<SetMultitapTimerSystem>(*contexts.game, reactionsConfig);
    Add<MultitapCounterSystem>(*contexts.game);
    Add<CalculateMultitapSpeed>(*contexts.game, reactionsConfig);
    // Counting down after the reset lets a tap that arrives in the last frame of the wait keep the
    // multitap going.
    Add<MultitapTimer>(*contexts.game);
    Add<MultitapSystem>(*contexts.game);
}

} // namespace Vorek::Systems::ReactionSystems
