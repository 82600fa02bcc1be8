#include "Logic/BaseReactionActionsCommandFactory.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"

#include <algorithm>
#include <stdexcept>

LogicConfigEntity& BaseReactionActionsCommandFactory::CreateCommand(Contexts& contexts,
                                                                    std::uint64_t actionsExecutionProcessDataId)
{
    LogicConfigContext& logicConfig = *contexts.logicConfig;
    LogicConfigEntity* processData = ContextsExtensions::GetEntityWithUnsavableId(logicConfig, actionsExecutionProcessDataId);
    if (processData == nullptr) throw std::runtime_error("Can't find actionsExecutionProcessData");
    const std::uint64_t triggeredObjectId = processData->triggeredObjectId().Value;

    LogicConfigEntity& command = logicConfig.CreateEntity();
    command.isLogicCommand(true);
    command.AddTriggeredObjectId(triggeredObjectId);
    command.AddActionsExecutionProcessDataId(actionsExecutionProcessDataId);
    for (const auto* actionNode : actionInitializers_) actionNode->InitializeAction(command);
    return command;
}

void BaseReactionActionsCommandFactory::AddActionInitializer(
    const Vorek::ReactionConditionsEditor::IActionLogicNode& actionNode)
{
    if (std::find(actionInitializers_.begin(), actionInitializers_.end(), &actionNode) == actionInitializers_.end())
        actionInitializers_.push_back(&actionNode);
}
