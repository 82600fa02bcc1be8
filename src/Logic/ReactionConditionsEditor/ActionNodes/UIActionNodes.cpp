/*
 * Builds the commands for screen elements such as zoom frames, the black background and tutorial
 * pointers. Nodes with settings load them in ReadFields and pass them to the command in GetLogic;
 * nodes without settings just create their command. The tutorial pointer is the one with real
 * choices, since its type decides both the caption and the extra setup given to the command.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/UIActionNodes.h"

#include "Components/EnumNames.h"
#include "Contexts/Contexts.h"
#include "Logic/Actions/UI/UICommands.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/SyllableGameActionNode.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::ReactionConditionsEditor {

std::shared_ptr<ILogicCommand> ActivateSettingsAboutUsActionNode::GetLogic() const
{
    return std::make_shared<ActivateSettingsAboutUsAction>();
}

std::shared_ptr<ILogicCommand> SetZoomFrameActionNode::GetLogic() const
{
    return std::make_shared<SetZoomFrameAction>();
}

void SetSessionEndedMarkerActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    isRemoveAction = fields.Bool("isRemoveAction");
}

std::shared_ptr<ILogicCommand> SetSessionEndedMarkerActionNode::GetLogic() const
{
    return std::make_shared<SetSessionEndedMarkerAction>(isRemoveAction);
}

void SetActiveBlackBackgroundActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    IsActive = fields.Bool("IsActive");
}

std::shared_ptr<ILogicCommand> SetActiveBlackBackgroundActionNode::GetLogic() const
{
    return std::make_shared<SetActiveBlackBackgroundAction>(IsActive);
}

std::shared_ptr<ILogicCommand> ClearTutorialPointers::GetLogic() const
{
    return std::make_shared<ClearTutorialPointersLogicCommand>();
}

void SpawnTutorialPointer::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // The three enum reads pass the member's current value as the default. On a new node that
    // means None, RubGesture and None.
    Direction = fields.Enum("Direction", Direction);
    PointerType = fields.Enum("PointerType", PointerType);
    SpeedType = fields.Enum("SpeedType", SpeedType);
    BindToRoomSO = fields.Asset<Configs::EditorConstants::TagConstant>("BindToRoomSO", "tag constant");
    bindToVorek = fields.Bool("bindToVorek");
    Tag = fields.String("Tag");
}

std::string SpawnTutorialPointer::DisplayName() const
{
    std::string caption = "Spawn tutorial Pointer: " + std::string(Platform::Core::EnumName(PointerType));
    // Only a swipe caption names the direction. The type is written ::PointerType because the
    // member of the same name hides it inside this class.
    if (PointerType == ::PointerType::SwipeGesture)
        caption += " to: " + std::string(Platform::Core::EnumName(Direction));
    return caption;
}

std::shared_ptr<ILogicCommand> SpawnTutorialPointer::GetLogic() const
{
    // Stays empty unless the pointer is a swipe or a pull, so the command must be able to take an
    // empty callback.
    SpawnTutorialPointerLogicCommand::AdditionalComponents additional;
    if (PointerType == ::PointerType::SwipeGesture || PointerType == ::PointerType::PullGesture) {
        // The direction is captured by value, not through the node, so the callback keeps the
        // direction set at this moment and does not depend on the node staying alive.
        additional = [direction = Direction](GameEntity& pointer) { pointer.AddSwipePointerDirection(direction); };
    }
    return std::make_shared<SpawnTutorialPointerLogicCommand>(PointerType, SpeedType, Tag, std::move(additional),
                                                              BindToRoomSO ? BindToRoomSO->Value() : std::string(),
                                                              bindToVorek);
}

// Also registers SetSyllableGameActionNode, which is defined in a source file of its own that has
// no registration function.
void RegisterUIActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<ActivateSettingsAboutUsActionNode>("ActivateSettingsAboutUsActionNode");
    registry.Register<SetZoomFrameActionNode>("SetZoomFrameActionNode");
    registry.Register<SetSessionEndedMarkerActionNode>("SetSessionEndedMarkerActionNode");
    registry.Register<SetActiveBlackBackgroundActionNode>("SetActiveBlackBackgroundActionNode");
    registry.Register<ClearTutorialPointers>("ClearTutorialPointers");
    registry.Register<SpawnTutorialPointer>("SpawnTutorialPointer");
    registry.Register<SetSyllableGameActionNode>("SetSyllableGameActionNode");
}

} // namespace Vorek::ReactionConditionsEditor
