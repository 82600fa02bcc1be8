#pragma once

// The factories of command entities that reactions and script actions groups hold
// in their RequestFactory component.

#include <cstdint>
#include <vector>

class Contexts;
class LogicConfigEntity;

namespace Vorek::ReactionConditionsEditor {
class IActionLogicNode;
}

class ActionsCommandFactory {
public:
    virtual ~ActionsCommandFactory() = default;
    // A new command entity for the process data with that UnsavableId.
    virtual LogicConfigEntity& CreateCommand(Contexts& contexts, std::uint64_t actionsExecutionProcessDataId) = 0;
    virtual void AddActionInitializer(const Vorek::ReactionConditionsEditor::IActionLogicNode& actionNode) = 0;
};

// Holds the action nodes whose components every new command receives.
class BaseReactionActionsCommandFactory : public ActionsCommandFactory {
public:
    // Creates a logicConfig entity flagged LogicCommand with the process data's
    // TriggeredObjectId and the ActionsExecutionProcessDataId, and lets every action
    // node stamp it, in the order they were added. Throws std::runtime_error
    // "Can't find actionsExecutionProcessData" when no logicConfig entity has that
    // UnsavableId.
    LogicConfigEntity& CreateCommand(Contexts& contexts, std::uint64_t actionsExecutionProcessDataId) override;
    // Adds the node once; a node added again keeps its first place.
    void AddActionInitializer(const Vorek::ReactionConditionsEditor::IActionLogicNode& actionNode) override;

    const std::vector<const Vorek::ReactionConditionsEditor::IActionLogicNode*>& actionInitializers() const
    {
        return actionInitializers_;
    }

private:
    std::vector<const Vorek::ReactionConditionsEditor::IActionLogicNode*> actionInitializers_;
};
