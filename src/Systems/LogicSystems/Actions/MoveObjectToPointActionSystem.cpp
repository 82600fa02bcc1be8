/*
 * Execute walks the commands that carry both the execution mark and a move action, resolves each
 * target and writes a MoveTo on it; no position changes here.
 */
#include "Systems/LogicSystems/Actions/MoveObjectToPointActionSystem.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/Actions/EntityActionTargets.h"

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

MoveObjectToPointActionSystem::MoveObjectToPointActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::MoveObjectToPointAction()})))
{
}

void MoveObjectToPointActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const auto& action = command->moveObjectToPointAction();
        GameEntity* target = ResolveActionTarget(contexts_, *command, action.TargetInfo);
        // One missing target costs only its own move.
        if (target == nullptr) {
            Debug::LogError("Null move target: " + action.TargetInfo.GetTargetName());
            continue;
        }
        // The current position is the start of the move, so a target without one is passed over,
        // with no log line.
        if (!target->hasPosition()) continue;
        // Replace covers a target that already has a MoveTo: the new one starts from where it
        // stands now.
        target->ReplaceMoveTo(target->position().Value, action.Point, action.Speed);
    }
}

} // namespace Vorek::Systems::LogicSystems
