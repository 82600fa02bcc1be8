/*
 * Reads the fields of the logic-control nodes and wraps them in the command objects that do the
 * work. In each node ReadFields first lets the base class read its part, then stores its own
 * values, and GetLogic passes them to the constructor of one command. Since the command is built
 * once, the fields must be read before GetLogic runs, and a later change to a plain field does not
 * rebuild it. The nodes live in two namespaces, Sounds and the global one, and the registration at
 * the end brings both together.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/LogicControlActionNodes.h"

#include "Components/EnumNames.h"
#include "Logic/Actions/LogicControl/LogicControlCommands.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::ReactionConditionsEditor::Sounds {

void AddActionToPullActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    IsRemoveAction = fields.Bool("IsRemoveAction");
    Action = fields.String("Action");
    Target = fields.String("Target");
}
std::string AddActionToPullActionNode::DisplayName() const
{
    // The explicit std::string is needed because two character literals cannot be joined with +.
    // With IsRemoveAction set, Action "a" and Target "t" give "Remove action a to: t".
    return std::string(IsRemoveAction ? "Remove" : "Add") + " action " + Action + " to: " + Target;
}
std::shared_ptr<ILogicCommand> AddActionToPullActionNode::GetLogic() const
{
    return std::make_shared<AddActionToPullAction>(Action, Target, IsRemoveAction);
}

void ChangeCounterSelectorActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    CounterTag = fields.String("CounterTag");
    CounterParam = fields.String("CounterParam");
    Value = fields.Int("Value");
}
std::string ChangeCounterSelectorActionNode::DisplayName() const
{
    // With CounterParam "p", Value 3 and CounterTag "c" this reads "Change counter selector param:
    // p by 3; on counter: c".
    return "Change counter selector param: " + CounterParam + " by " + std::to_string(Value) +
           "; on counter: " + CounterTag;
}
std::shared_ptr<ILogicCommand> ChangeCounterSelectorActionNode::GetLogic() const
{
    return std::make_shared<ChangeCounterSelectorAction>(CounterTag, CounterParam, Value);
}

void ChangePlotLogicConditionActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // Param refers to a shared constant asset and may be null, so both methods below test it
    // before they ask for its value.
    Param = fields.Asset<Configs::EditorConstants::PlotLogicConditionParam>("Param", "plot condition parameter");
    Value = fields.Bool("Value");
}
std::string ChangePlotLogicConditionActionNode::DisplayName() const
{
    return "Plot condition " + (Param ? Param->Value() : std::string("null")) + " is " + (Value ? "True" : "False");
}
std::shared_ptr<ILogicCommand> ChangePlotLogicConditionActionNode::GetLogic() const
{
    // A null Param still gives a command, with an empty parameter name; the display name shows
    // "null" in that case.
    return std::make_shared<ChangePlotLogicConditionAction>(Param ? Param->Value() : std::string(), Value);
}

void CreateTaggedEntityActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    Tag = fields.String("Tag");
    IsEvent = fields.Bool("IsEvent");
}
std::string CreateTaggedEntityActionNode::DisplayName() const
{
    // The parentheses matter: + binds tighter than ?:, so without them Tag would be joined to the
    // second text only.
    return (IsEvent ? "Create logic event:" : "Tagged entity: ") + Tag;
}
std::shared_ptr<ILogicCommand> CreateTaggedEntityActionNode::GetLogic() const
{
    return std::make_shared<CreateTaggedEntityAction>(Tag, IsEvent);
}

void CustomActionsFiredConditionActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // The member itself is the fallback, so the defaults "fired" and "not_fired" are stated once,
    // in the class. Reading a node again falls back to the value it held last.
    FiredTag = fields.String("FiredTag", FiredTag);
    NotFiredTag = fields.String("NotFiredTag", NotFiredTag);
    ActionName = fields.String("ActionName");
    PullTag = fields.String("PullTag");
}
std::string CustomActionsFiredConditionActionNode::DisplayName() const
{
    return "Action " + ActionName + " fired condition on: " + PullTag;
}
std::shared_ptr<ILogicCommand> CustomActionsFiredConditionActionNode::GetLogic() const
{
    // The order differs from the order of reading: the pull and the action come first, then the
    // two result tags. All four are strings, so a swapped pair would still compile.
    return std::make_shared<CustomActionsFiredConditionAction>(PullTag, ActionName, FiredTag, NotFiredTag);
}

void CustomActionsPullEmptyConditionActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    PullEmptyTag = fields.String("PullEmptyTag", PullEmptyTag);
    // Falls back to the member's initial "pull_incomplete", just as PullEmptyTag falls back to
    // "pull_complete".
    PullNotEmptyTag = fields.String("PullNotEmptyTag", PullNotEmptyTag);
    PullTag = fields.String("PullTag");
}
std::string CustomActionsPullEmptyConditionActionNode::DisplayName() const
{
    return "Empty condition to pool: " + PullTag;
}
std::shared_ptr<ILogicCommand> CustomActionsPullEmptyConditionActionNode::GetLogic() const
{
    // Three strings again, with the pull first, then the tag for empty, then the tag for not
    // empty.
    return std::make_shared<CustomActionsPullEmptyConditionAction>(PullTag, PullEmptyTag, PullNotEmptyTag);
}

void FireRandomEventFromPullActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    PullTag = fields.String("PullTag");
}
std::string FireRandomEventFromPullActionNode::DisplayName() const { return "Fire pull from: " + PullTag; }
std::shared_ptr<ILogicCommand> FireRandomEventFromPullActionNode::GetLogic() const
{
    // The command class has a different name from the node, so a search for the node's name does
    // not lead to it.
    return std::make_shared<AddFireCustomEventFromPullAction>(PullTag);
}

// There is nothing to read, so this node has no ReadFields of its own and relies on the inherited
// one.
std::shared_ptr<ILogicCommand> MoveToStoreActionNode::GetLogic() const { return std::make_shared<MoveToStoreAction>(); }

void SetBranchCompleteActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // Branch is its own fallback, which makes Love the branch of a newly made node that names
    // none.
    Branch = fields.Enum<GameCompleteStateBranch>("Branch", Branch);
}
std::string SetBranchCompleteActionNode::DisplayName() const
{
    return "SetBranchComplete: " + std::string(Platform::Core::EnumName(Branch));
}
std::shared_ptr<ILogicCommand> SetBranchCompleteActionNode::GetLogic() const
{
    return std::make_shared<SetBranchCompleteAction>(Branch);
}

} // namespace Vorek::ReactionConditionsEditor::Sounds

void ChangeActionsCounterActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    Tag = fields.String("Tag");
}
std::shared_ptr<ILogicCommand> ChangeActionsCounterActionNode::GetLogic() const
{
    return std::make_shared<ChangeActionsCounterAction>(Tag);
}

void SetActionsCounterActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    Actions = fields.Int("Actions");
    Tag = fields.String("Tag");
}
std::shared_ptr<ILogicCommand> SetActionsCounterActionNode::GetLogic() const
{
    // The number goes before the tag here, the reverse of the counter selector's order, where the
    // value comes last.
    return std::make_shared<SetActionsCounterAction>(Actions, Tag);
}

void IterateEventsActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    IteratorTagId = fields.String("IteratorTagId");
    MarkAs = fields.String("MarkAs");
    *Events = fields.StringList("Events");
    // The list is filled in place, not replaced, so a command that already shares Events would see
    // the new names when the node is read again. An empty list is refused here, before a command
    // can be built from it.
    if (Events->empty()) fields.Fail("Events", "an iterator needs at least one event name");
}
std::string IterateEventsActionNode::DisplayName() const
{
    std::string joined;
    // The separator goes in only once joined has text, so "a" and "b" become "a; b" with nothing
    // before or after. An empty first name therefore gets no separator after it.
    for (const std::string& name : *Events) joined += (joined.empty() ? "" : "; ") + name;
    return "IterateEvents: " + joined + " onIterator: " + IteratorTagId;
}
std::shared_ptr<ILogicCommand> IterateEventsActionNode::GetLogic() const
{
    // Passes the pointer and not a copy of the names, so the node and its command use one list.
    return std::make_shared<IterateEventsAction>(IteratorTagId, Events, MarkAs);
}

void RemoveLogicGroupActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    GroupName = fields.String("GroupName");
}
std::shared_ptr<ILogicCommand> RemoveLogicGroupActionNode::GetLogic() const
{
    return std::make_shared<RemoveLogicGroupAction>(GroupName);
}

namespace Vorek::ReactionConditionsEditor {

// Makes the node types available to graphs under their class names; a new node type in this group
// needs its own line here. The using directive covers the types in Sounds, while the leading ::
// marks those declared in the global namespace.
void RegisterLogicControlActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    using namespace Sounds;
    registry.Register<AddActionToPullActionNode>("AddActionToPullActionNode");
    registry.Register<ChangeCounterSelectorActionNode>("ChangeCounterSelectorActionNode");
    registry.Register<ChangePlotLogicConditionActionNode>("ChangePlotLogicConditionActionNode");
    registry.Register<CreateTaggedEntityActionNode>("CreateTaggedEntityActionNode");
    registry.Register<CustomActionsFiredConditionActionNode>("CustomActionsFiredConditionActionNode");
    registry.Register<CustomActionsPullEmptyConditionActionNode>("CustomActionsPullEmptyConditionActionNode");
    registry.Register<FireRandomEventFromPullActionNode>("FireRandomEventFromPullActionNode");
    registry.Register<MoveToStoreActionNode>("MoveToStoreActionNode");
    registry.Register<SetBranchCompleteActionNode>("SetBranchCompleteActionNode");
    registry.Register<::ChangeActionsCounterActionNode>("ChangeActionsCounterActionNode");
    registry.Register<::SetActionsCounterActionNode>("SetActionsCounterActionNode");
    registry.Register<::IterateEventsActionNode>("IterateEventsActionNode");
    registry.Register<::RemoveLogicGroupActionNode>("RemoveLogicGroupActionNode");
}

} // namespace Vorek::ReactionConditionsEditor
