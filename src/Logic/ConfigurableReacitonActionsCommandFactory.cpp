/*
 * Adds the components of one reaction's record to the command made by the base factory. The base
 * runs first, so the record is applied to an entity the action nodes have already stamped.
 */
#include "Logic/ConfigurableReacitonActionsCommandFactory.h"

#include "Configs/Logic/ReactionConfig.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"

#include <exception>

LogicConfigEntity* ConfigurableReacitonActionsCommandFactory::CreateCommand(Contexts& contexts,
                                                                            std::uint64_t actionsExecutionProcessDataId)
{
    LogicConfigEntity* command = BaseReactionActionsCommandFactory::CreateCommand(contexts, actionsExecutionProcessDataId);
    // A null command means the base has already logged the missing process data.
    if (command == nullptr || !reactionConfig_) return command;
    // A standard exception still lets the command out, with whatever the record added before it.
    try {
        reactionConfig_->AddReactionComponents(*command);
    } catch (const std::exception& failure) {
        Vorek::Platform::Engine::Debug::LogError(failure.what());
        Vorek::Platform::Engine::Debug::LogError("Error in reaction " + OwnerName() + " while adding its components");
    }
    return command;
}

std::string ConfigurableReacitonActionsCommandFactory::OwnerName() const
{
    return reactionConfig_ ? reactionConfig_->Name : std::string();
}
