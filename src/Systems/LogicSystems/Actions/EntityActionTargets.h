#pragma once

// The target of a command's action: resolved against the process data of the run
// that made the command (none when the command carries no process data id).

#include "Contexts/Contexts.h"
#include "LogicConfig/LogicConfigEntity.h"

namespace Vorek::Systems::LogicSystems {

inline GameEntity* ResolveActionTarget(Contexts& contexts, const LogicConfigEntity& command,
                                       const ActionTargetInfo& target)
{
    const std::uint64_t processDataId =
        command.hasActionsExecutionProcessDataId() ? command.actionsExecutionProcessDataId().Value : 0;
    return target.GetEntity(*contexts.logicConfig, *contexts.game, processDataId);
}

} // namespace Vorek::Systems::LogicSystems
