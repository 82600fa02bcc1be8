/*
 * Clears the HUD of its texts on command; the work sits in a static method, so it can also be
 * called without a command.
 */
#include "Systems/LogicSystems/Actions/ClearHudAnimationActionSystem.h"

#include "Contexts/Contexts.h"

namespace Vorek::Systems::LogicSystems {

ClearHudAnimationActionSystem::ClearHudAnimationActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::ClearHudAnimationAction()})))
{
}

void ClearHudAnimationActionSystem::Execute()
{
    // The command is only a flag and carries no data. With two of them, the second walk skips the
    // texts the first one cleared.
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        (void)command;
        ExecuteAction(contexts_);
    }
}

void ClearHudAnimationActionSystem::ExecuteAction(Contexts& contexts)
{
    for (GameEntity* text : contexts.game->GetGroup(GameMatcher::UIText()).GetEntities()) {
        // Being Destructed is not enough to skip a text: one that still holds a tag has to give it
        // up.
        if (Cleared(*text)) continue;
        text->isDestructed(true);
        if (text->hasTag()) text->RemoveTag();
        if (text->hasActionProcessingTag()) text->RemoveActionProcessingTag();
    }
}

} // namespace Vorek::Systems::LogicSystems
