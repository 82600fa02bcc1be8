/*
 * Groups the two systems that make up touch feedback: one follows the fingers, the other finishes
 * clips that have ended.
 */
#include "Systems/LogicSystems/Feedback/VorekFeedbackFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/LogicSystems/Feedback/CompleteFeedbackAnimationProcessSystem.h"
#include "Systems/LogicSystems/Feedback/FeedbackControlSystem.h"

namespace Vorek::Systems::LogicSystems {

VorekFeedbackFeature::VorekFeedbackFeature(Contexts& contexts, const Configs::TutorialPointerViews* views,
                                           const ReactionsConfig* reactionsConfig)
    : Feature("VorekFeedbackFeature")
{
    // Added first so that Touched is up to date for this frame when the completion logic decides
    // whether a clip plays again.
    Add<Feedback::FeedbackControlSystem>(contexts, views, reactionsConfig);
    Add<Feedback::CompleteFeedbackAnimationProcessSystem>(*contexts.game);
}

} // namespace Vorek::Systems::LogicSystems
