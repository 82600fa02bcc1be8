/*
 * Registers the systems that write ReactionEventSpeed, followed by the one that removes it. The
 * tap and multitap systems need the config to judge an interval, while the rub and swipe system
 * works from parts that were already judged.
 */
#include "Systems/ReactionSystems/ReactionsSpeed/AddReactionSpeedFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/ReactionSystems/ReactionsSpeed/AddMultiswipeReactionSpeedSystem.h"
#include "Systems/ReactionSystems/ReactionsSpeed/AddMultitapReactionSpeedSystem.h"
#include "Systems/ReactionSystems/ReactionsSpeed/AddRubbedSwipedReactionSpeedSystem.h"
#include "Systems/ReactionSystems/ReactionsSpeed/AddTapReactionSpeedSystem.h"
#include "Systems/ReactionSystems/ReactionsSpeed/CleanupReactionSpeedSystem.h"

namespace Vorek::Systems::ReactionSystems {

AddReactionSpeedFeature::AddReactionSpeedFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig)
    : Feature("AddReactionSpeedFeature")
{
    // The tap, multitap and rub systems write by replacing, so if an entity passes several
    // filters, the last of them to run decides its class.
    Add<AddTapReactionSpeedSystem>(*contexts.game, reactionsConfig);
    Add<AddMultitapReactionSpeedSystem>(*contexts.game, reactionsConfig);
    Add<AddRubbedSwipedReactionSpeedSystem>(*contexts.game);
    Add<AddMultiswipeReactionSpeedSystem>(*contexts.game);
    Add<CleanupReactionSpeedSystem>(*contexts.game);
}

} // namespace Vorek::Systems::ReactionSystems
