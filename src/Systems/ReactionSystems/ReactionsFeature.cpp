/*
 * Chains the gesture systems so that later stages find the components the earlier ones left on the
 * entities. Recognition comes first, then the priority among gestures, then speed classes and the
 * direct reactions, which therefore work on the events that survived the priority step.
 */
#include "Systems/ReactionSystems/ReactionsFeature.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Reactions/ReactionsConfig.h"
#include "Contexts/Contexts.h"
#include "Systems/ReactionSystems/MultiswipeSystems/MultiswipeFeature.h"
#include "Systems/ReactionSystems/MultitapSystems/MultitapFeature.h"
#include "Systems/ReactionSystems/ReactionPrioritySystem.h"
#include "Systems/ReactionSystems/ReactionsSpeed/AddReactionSpeedFeature.h"
#include "Systems/ReactionSystems/RubSystems/CalculateRubSpeed.h"
#include "Systems/ReactionSystems/RubSystems/RubReactionFeature.h"
#include "Systems/ReactionSystems/RubSystems/RubSpeedPathHoggerSystem.h"
#include "Systems/ReactionSystems/SetPointerEventToPointedEntitiesSystem.h"
#include "Systems/ReactionSystems/Swipe/SwipeFeature.h"
#include "Systems/ReactionSystems/TapEntitySystem.h"
#include "Systems/ReactionSystems/VorekReactionSpeedIndicator.h"
#include "Systems/ReactionSystems/VorekTouchReactionSystem.h"
#include "Systems/ShakeSystems/ShakeCounterSystem.h"

namespace Vorek::Systems::ReactionSystems {

ReactionsFeature::ReactionsFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig,
                                   const Configs::ReactionsLogicConfig&)
    : Feature("ReactionsFeature")
{
    GameContext& game = *contexts.game;
    InputContext& input = *contexts.input;
    Add<SetPointerEventToPointedEntitiesSystem>(game, input, *contexts.services);
    Add<TapEntitySystem>(game);
    // Multitaps are built from Tapped, so this follows the tap system.
    Add<MultitapFeature>(contexts, reactionsConfig);
    Add<Swipe::SwipeFeature>(contexts, reactionsConfig);
    Add<RubReactionFeature>(game, input);
    Add<CalculateRubSpeed>(game, input);
    Add<RubSpeedPathHoggerSystem>(game, reactionsConfig);
    // Looks for SwipeEvent, RubSpeed and RubPathData on the entity, hence its place behind the
    // swipe and rub systems.
    Add<MultiswipeSystems::MultiswipeFeature>(contexts, reactionsConfig);
    Add<ShakeSystems::ShakeCounterSystem>(contexts);
    // Must follow MultitapFeature to catch a MultitapEvent of the same frame. A swipe removed here
    // has already passed through the counter in MultiswipeFeature.
    Add<ReactionPrioritySystem>(game);
    Add<AddReactionSpeedFeature>(contexts, reactionsConfig);
    Add<VorekTouchReactionSystem>(contexts);
    Add<VorekReactionSpeedIndicator>(contexts);
}

} // namespace Vorek::Systems::ReactionSystems
