#include "Logic/ReactionConditionsEditor/ActionNodes/RoomActionNodes.h"

#include "Logic/Actions/Portals/SetPortalAction.h"
#include "Logic/Actions/Rooms/SetBlackholeThingsAction.h"
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

void SetVorekRoomActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    room = fields.Asset<Vorek::Configs::EditorConstants::TagConstant>("room", "tag constant");
}

std::string SetVorekRoomActionNode::DisplayName() const
{
    return "Set vorek room: " + (room ? room->Value() : std::string());
}

std::shared_ptr<ILogicCommand> SetVorekRoomActionNode::GetLogic() const
{
    return std::make_shared<SetVorekRoomAction>(room ? room->Value() : std::string());
}

std::shared_ptr<ILogicCommand> SetVorekRoomCurrentActionNode::GetLogic() const
{
    return std::make_shared<SetVorekRoomCurrentAction>();
}

void SetPortalActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    IsRemoveAction = fields.Bool("IsRemoveAction");
    PortalId = fields.String("PortalId");
    SwitchToRoom = fields.Asset<Vorek::Configs::EditorConstants::TagConstant>("SwitchToRoom", "tag constant");
}

std::string SetPortalActionNode::DisplayName() const
{
    return std::string(IsRemoveAction ? "Remove portal: " : "Set portal: ") + PortalId;
}

std::shared_ptr<ILogicCommand> SetPortalActionNode::GetLogic() const
{
    return std::make_shared<Vorek::Logic::Actions::Portals::SetPortalAction>(
        IsRemoveAction, PortalId, SwitchToRoom ? SwitchToRoom->Value() : std::string());
}

void SetBlackholeThingsNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    settingsName = fields.AssetReference("settings");
    settings = fields.Asset<Vorek::Configs::BlackholeThingsSpawnerSettings>("settings", "black-hole things spawner settings");
}

std::shared_ptr<ILogicCommand> SetBlackholeThingsNode::GetLogic() const
{
    return std::make_shared<SetBlackholeThingsAction>(settings);
}

namespace Vorek::ReactionConditionsEditor {

void RegisterRoomActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<::SetVorekRoomActionNode>("SetVorekRoomActionNode");
    registry.Register<::SetVorekRoomCurrentActionNode>("SetVorekRoomCurrentActionNode");
    registry.Register<::SetPortalActionNode>("SetPortalActionNode");
    registry.Register<::SetBlackholeThingsNode>("SetBlackholeThingsNode");
}

} // namespace Vorek::ReactionConditionsEditor
