#pragma once

// The factories of command entities that reactions and script actions groups hold
// in their RequestFactory component.

#include <cstdint>
#include <string>
#include <vector>

class Contexts;
class LogicConfigEntity;

namespace Vorek::ReactionConditionsEditor {
class IActionLogicNode;
}

class ActionsCommandFactory {
public:
    virtual ~ActionsCommandFactory() = default;
    // A new command entity for the process data with that UnsavableId; null when
    // there is no such process data.
    virtual LogicConfigEntity* CreateCommand(Contexts& contexts, std::uint64_t actionsExecutionProcessDataId) = 0;
    virtual void AddActionInitializer(const Vorek::ReactionConditionsEditor::IActionLogicNode& actionNode) = 0;
};

// Holds the action nodes whose components every new command receives.
class BaseReactionActionsCommandFactory : public ActionsCommandFactory {
public:
    // Finds the process data (the logicConfig entity with that UnsavableId) first:
    // without one it logs "Can't find actionsExecutionProcessData" and creates
    // nothing. Otherwise creates a logicConfig entity flagged LogicCommand with the
    // process data's TriggeredObjectId and the ActionsExecutionProcessDataId, and
    // lets every action node stamp it, in the order they were added. A node that
    // fails is logged with the factory's owner and the node, and skipped; the
    // command keeps what the other nodes gave it.
    LogicConfigEntity* CreateCommand(Contexts& contexts, std::uint64_t actionsExecutionProcessDataId) override;
    // Adds the node once; a node added again keeps its first place.
    void AddActionInitializer(const Vorek::ReactionConditionsEditor::IActionLogicNode& actionNode) override;

    const std::vector<const Vorek::ReactionConditionsEditor::IActionLogicNode*>& actionInitializers() const
    {
        return actionInitializers_;
    }

protected:
    // Names the commands' owner in the log: the reaction, or the actions group.
    virtual std::string OwnerName() const { return "actions group"; }
    // "Error in reaction <owner> at node: <uid>", after the failure's own text.
    void LogNodeError(const Vorek::ReactionConditionsEditor::IActionLogicNode* node, const char* failure) const;

private:
    std::vector<const Vorek::ReactionConditionsEditor::IActionLogicNode*> actionInitializers_;
};
