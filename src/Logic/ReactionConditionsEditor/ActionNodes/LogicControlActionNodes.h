#pragma once

// The command-style nodes that give the story graphs their own state: pulls,
// counters, plot conditions, tagged entities, completed branches, event iterators,
// logic groups and the store link. Each builds its command once from its fields.

#include "Components/FieldTypes.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor::Sounds {

// "IsRemoveAction", "Action", "Target" (a tag).
class AddActionToPullActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    bool IsRemoveAction = false;
    std::string Action;
    std::string Target;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "CounterTag", "CounterParam", "Value".
class ChangeCounterSelectorActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::string CounterTag;
    std::string CounterParam;
    int Value = 0;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "Param" ("@name" of a plot condition parameter), "Value".
class ChangePlotLogicConditionActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::shared_ptr<const Configs::EditorConstants::PlotLogicConditionParam> Param;
    bool Value = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "Tag", "IsEvent".
class CreateTaggedEntityActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::string Tag;
    bool IsEvent = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "FiredTag" (default "fired"), "NotFiredTag" (default "not_fired"), "ActionName",
// "PullTag".
class CustomActionsFiredConditionActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::string FiredTag = "fired";
    std::string NotFiredTag = "not_fired";
    std::string ActionName;
    std::string PullTag;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "PullEmptyTag" (default "pull_complete"), "PullNotEmptyTag" (default
// "pull_incomplete"), "PullTag".
class CustomActionsPullEmptyConditionActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::string PullEmptyTag = "pull_complete";
    std::string PullNotEmptyTag = "pull_incomplete";
    std::string PullTag;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "PullTag".
class FireRandomEventFromPullActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::string PullTag;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields of its own.
class MoveToStoreActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "MoveToStore"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "Branch" (Love or Shark).
class SetBranchCompleteActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    GameCompleteStateBranch Branch = GameCompleteStateBranch::Love;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

} // namespace Vorek::ReactionConditionsEditor::Sounds

// "Tag".
class ChangeActionsCounterActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Change counter: " + Tag; }
    std::string Tag;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "Actions", "Tag".
class SetActionsCounterActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Set actions counter: " + Tag; }
    int Actions = 0;
    std::string Tag;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "IteratorTagId", "MarkAs", "Events" (a list of texts, at least one).
class IterateEventsActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::string IteratorTagId;
    std::string MarkAs;
    // Shared with the command it builds.
    std::shared_ptr<std::vector<std::string>> Events = std::make_shared<std::vector<std::string>>();

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "GroupName".
class RemoveLogicGroupActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Remove logic group: " + GroupName; }
    std::string GroupName;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

namespace Vorek::ReactionConditionsEditor {

// Registers these action node types under their class names.
void RegisterLogicControlActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
