/*
 * Each command becomes a new timer entity; nothing is counted down here, and the action's values
 * are handed to the entity once.
 */
#include "Systems/LogicSystems/Actions/SetGameLogicEventTimerActionSystem.h"

#include "Contexts/Contexts.h"
#include "Extentions/TagExtentions.h"

namespace Vorek::Systems::LogicSystems {

SetGameLogicEventTimerActionSystem::SetGameLogicEventTimerActionSystem(Contexts& contexts)
    : game_(*contexts.game),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::SetGameLogicEventTimerAction()})))
{
}

void SetGameLogicEventTimerActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const SetGameLogicEventTimerActionComponent& action = command->setGameLogicEventTimerAction();
        GameEntity& timer = game_.CreateEntity();
        timer.AddGameEventTimer(action.Timer, action.LogicEvent);
        // Marked savable so that a timer still running is part of the save.
        timer.isSavableEntity(true);
        // The two tags are independent: either, both or neither may be set, and an empty one
        // leaves its current holder alone.
        if (!action.ProcessingTag.empty())
            Extentions::TagExtentions::TakeOverActionProcessingTag(game_, timer, action.ProcessingTag);
        if (!action.TagId.empty()) Extentions::TagExtentions::TakeOverTag(game_, timer, action.TagId);
    }
}

} // namespace Vorek::Systems::LogicSystems
