/*
 * Gives the targets of text-changing commands their new text, resolving each target first and
 * localizing the string only once one is found.
 */
#include "Systems/LogicSystems/Actions/ChangeTextActionSystem.h"

#include "Contexts/Contexts.h"
#include "Services/UITextHud/UITextHudServices.h"

namespace Vorek::Systems::LogicSystems {

ChangeTextActionSystem::ChangeTextActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::ChangeTextAction()})))
{
}

void ChangeTextActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const ChangeTextAction& action = command->changeTextAction();
        // A command without a process data id resolves its target with 0, meaning no run.
        const std::uint64_t processDataId =
            command->hasActionsExecutionProcessDataId() ? command->actionsExecutionProcessDataId().Value : 0;
        GameEntity* target = action.TargetInfo.GetEntity(*contexts_.logicConfig, *contexts_.game, processDataId);
        if (target == nullptr) continue;
        // Replaced rather than edited in place, so that collectors watching Text are told of the
        // change.
        target->ReplaceText(Services::UITextHud::Localize(contexts_, action.NewText));
    }
}

} // namespace Vorek::Systems::LogicSystems
