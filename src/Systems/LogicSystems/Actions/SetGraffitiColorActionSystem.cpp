/*
 * Execute resolves the target of each colour command and writes the action's colour on it at once,
 * with no fade.
 */
#include "Systems/LogicSystems/Actions/SetGraffitiColorActionSystem.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/Actions/EntityActionTargets.h"

namespace Vorek::Systems::LogicSystems {

SetGraffitiColorActionSystem::SetGraffitiColorActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::SetGraffitiColorAction()})))
{
}

void SetGraffitiColorActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const auto& action = command->setGraffitiColorAction();
        GameEntity* target = ResolveActionTarget(contexts_, *command, action.Target);
        // A missing target ends only its own command; the loop goes on with the rest.
        if (target == nullptr) {
            Platform::Engine::Debug::LogError("Null target");
            continue;
        }
        // The target needs no particular component first. When two commands name the same target,
        // the later one's colour stays.
        target->ReplaceColor(action.Color);
    }
}

} // namespace Vorek::Systems::LogicSystems
