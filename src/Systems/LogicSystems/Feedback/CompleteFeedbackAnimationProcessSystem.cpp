/*
 * Runs the completion logic that a feedback entity carries, then takes the component off so that
 * the next completion can be added and collected again. The logic may change or destroy entities
 * while it runs, so the component is tested both before and after the call.
 */
#include "Systems/LogicSystems/Feedback/CompleteFeedbackAnimationProcessSystem.h"

#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Services/UITutorialPointers/ICompleteFeedbackLogic.h"

#include <memory>

namespace Vorek::Systems::LogicSystems::Feedback {

CompleteFeedbackAnimationProcessSystem::CompleteFeedbackAnimationProcessSystem(GameContext& game)
    : ReactiveSystem(game.CreateCollector(GameMatcher::TouchFeedbackAnimationComplete()))
{
}

bool CompleteFeedbackAnimationProcessSystem::Filter(GameEntity& entity)
{
    return entity.hasTouchFeedbackAnimationComplete();
}

void CompleteFeedbackAnimationProcessSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // Logic run for an earlier entity in this list may already have removed the component from
        // this one.
        if (!entity->hasTouchFeedbackAnimationComplete()) continue;
        // Held: the logic may replace the component while it runs.
        const std::shared_ptr<::ICompleteFeedbackLogic> logic = entity->touchFeedbackAnimationComplete().Value;
        if (logic) logic->Execute();
        // The logic may have destroyed the entity or removed the component itself, so removal is
        // limited to a live entity that still has it.
        if (entity->isEnabled() && entity->hasTouchFeedbackAnimationComplete()) entity->RemoveTouchFeedbackAnimationComplete();
    }
}

} // namespace Vorek::Systems::LogicSystems::Feedback
