/*
 * Builds command entities from a list of action nodes. Nodes are registered through
 * AddActionInitializer; CreateCommand then looks up the process data, creates one entity, copies
 * the ids onto it and runs the nodes over it in turn. The factory holds plain pointers to the
 * nodes, so they must outlive it. A standard exception from a node goes to the engine's log and
 * not to the caller.
 */
#include "Logic/BaseReactionActionsCommandFactory.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ScriptNodes/HeldComponent.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/Graph.h"

#include <algorithm>
#include <exception>

namespace {

std::string NodeUid(const Vorek::ReactionConditionsEditor::IActionLogicNode* node)
{
    // The cast crosses from the logic interface to the graph node that carries the uid; a null
    // node or one of another class ends up as "?".
    if (const auto* graphNode = dynamic_cast<const Vorek::Platform::Graph::Node*>(node)) return graphNode->UID();
    return "?";
}

} // namespace

void BaseReactionActionsCommandFactory::LogNodeError(const Vorek::ReactionConditionsEditor::IActionLogicNode* node,
                                                     const char* failure) const
{
    Vorek::Platform::Engine::Debug::LogError(failure);
    Vorek::Platform::Engine::Debug::LogError("Error in reaction " + OwnerName() + " at node: " + NodeUid(node));
}

LogicConfigEntity* BaseReactionActionsCommandFactory::CreateCommand(Contexts& contexts,
                                                                    std::uint64_t actionsExecutionProcessDataId)
{
    LogicConfigContext& logicConfig = *contexts.logicConfig;
    LogicConfigEntity* processData = ContextsExtensions::GetEntityWithUnsavableId(logicConfig, actionsExecutionProcessDataId);
    if (processData == nullptr) {
        Vorek::Platform::Engine::Debug::LogError("Can't find actionsExecutionProcessData");
        return nullptr;
    }
    // One read of the column, where a has-then-get pair reads it twice.
    const auto* triggered =
        Vorek::Logic::HeldComponent<const ::TriggeredObjectId>(*processData, LogicConfigComponentsLookup::TriggeredObjectId);
    // 0 stands for process data without a triggered object; the command carries the component
    // either way.
    const std::uint64_t triggeredObjectId = triggered != nullptr ? triggered->Value : 0;

    LogicConfigEntity& command = logicConfig.CreateEntity();
    command.isLogicCommand(true);
    command.AddTriggeredObjectId(triggeredObjectId);
    command.AddActionsExecutionProcessDataId(actionsExecutionProcessDataId);
    for (const auto* actionNode : actionInitializers_) {
        // The try sits inside the loop so that a throwing node doesn't stop the later ones; what
        // it added before the throw is not rolled back.
        try {
            actionNode->InitializeAction(command);
        } catch (const std::exception& failure) {
            LogNodeError(actionNode, failure.what());
        }
    }
    return &command;
}

void BaseReactionActionsCommandFactory::AddActionInitializer(
    const Vorek::ReactionConditionsEditor::IActionLogicNode& actionNode)
{
    // Nodes are compared by address, so two distinct nodes with equal contents both stay.
    if (std::find(actionInitializers_.begin(), actionInitializers_.end(), &actionNode) == actionInitializers_.end())
        actionInitializers_.push_back(&actionNode);
}
