/*
 * Turns each queued-text command into one sequence for the HUD animator: Execute checks the parts,
 * looks up the animator, writes the localized texts into the parts and passes on that same list.
 * CommandName serves the error messages alone.
 */
#include "Systems/LogicSystems/Actions/ShowHudQueueTextActionSystem.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITextHud/UITextHudAnimator.h"
#include "Services/UITextHud/UITextHudServices.h"

#include <string>

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

namespace {

// Names the command by its triggered object's id when it has one, and falls back on the entity's
// own ToString otherwise.
std::string CommandName(const LogicConfigEntity& command)
{
    return command.hasTriggeredObjectId() ? "command of triggered object " +
                                                std::to_string(command.triggeredObjectId().Value)
                                          : "command " + command.ToString();
}

} // namespace

ShowHudQueueTextActionSystem::ShowHudQueueTextActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::ShowHudQueueTextAction()})))
{
}

void ShowHudQueueTextActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const auto parts = command->showHudQueueTextAction().Parts;
        if (!parts || parts->empty()) {
            Debug::LogError("ShowHudQueueTextAction without parts is skipped: " + CommandName(*command));
            continue;
        }
        ::UITextHudAnimator* animator = Services::UITextHud::FindAnimator(contexts_);
        if (animator == nullptr) {
            Debug::LogError("No UITextHudAnimator to show the hud animation: " + CommandName(*command));
            continue;
        }
        // The texts have to be in the parts before SetAnimation gets the list. A null part is
        // passed over here but stays in the list that is handed on.
        for (const auto& part : *parts)
            if (part) part->LocalizedText = Services::UITextHud::Localize(contexts_, part->LocalKey);
        animator->SetAnimation(parts);
    }
}

} // namespace Vorek::Systems::LogicSystems
