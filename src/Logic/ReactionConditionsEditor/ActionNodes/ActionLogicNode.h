#pragma once

// The bases of the story's action nodes: a component-style node writes one action
// component into a command; a command-style node appends one ILogicCommand to the
// command's ExecuteCommandsAction list.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Platform/Graph/Graph.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vorek::Platform::Graph {
class NodeFields;
}

namespace Vorek::ReactionConditionsEditor {

// Reads an ActionTargetInfo written as an object {"TargetType": name, "Tag": text,
// "SOTag": "@constant", "ProcessingTag": text}; every entry optional. Returns the
// fallback when the field is absent; a bad entry fails the field.
ActionTargetInfo ReadActionTargetInfo(Platform::Graph::NodeFields& fields, std::string_view name,
                                      ActionTargetInfo fallback = {});

class ActionLogicNode : public Platform::Graph::Node, public IActionLogicNode {
public:
    // ActionProcessingTag starts as the default processing tag.
    ActionLogicNode();

    // Reads HasActionTarget, TargetType, ActionProcessingTag and ActionTagId; a
    // subclass reads its own fields after calling this.
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string description() const override { return typeName(); }

    // {TargetType, Tag = ActionTagId, no SOTag, ProcessingTag = ActionProcessingTag},
    // as the fields read at this call. The node keeps it, so that filling a command
    // copies the texts into the command without a copy made on the way; the
    // reference holds until the next call.
    const ActionTargetInfo& GetActionTargetInfo() const;
    // The editor's answer to HasActionTarget toggling.
    void HasActionTargetChanged();

    bool HasActionTarget = false;
    ActionTargetType TargetType = ActionTargetType::None;
    std::string ActionProcessingTag;
    std::string ActionTagId;

protected:
    // One bool input "Connection", which a group's or root's member port links to.
    void RegisterPorts() override;

private:
    mutable ActionTargetInfo target_;
};

// A node whose action is one ILogicCommand object, built once (at the latest when the
// story is compiled) and shared by every command the node fills.
class VerticalCommandLogicNode : public ActionLogicNode {
public:
    // Builds `logic` on first use ("Null logic in node: " + type name when GetLogic
    // gives none), appends it to the command's ExecuteCommandsAction list, then
    // ChangeReaction.
    void InitializeAction(LogicConfigEntity& reactionEntity) const override;

    mutable std::shared_ptr<ILogicCommand> logic;

protected:
    virtual std::shared_ptr<ILogicCommand> GetLogic() const = 0;
    virtual void ChangeReaction(LogicConfigEntity& reactionEntity) const { (void)reactionEntity; }
};

} // namespace Vorek::ReactionConditionsEditor
