/*
 * Turns the stored fields of room, portal and camera nodes into logic commands. ReadFields fills a
 * node's members, DisplayName builds a caption from them and GetLogic passes them to a newly made
 * command, so the last two reflect the graph's data only after ReadFields has run. Each ReadFields
 * override calls the base class first and then reads its own fields. Tag constants are held as
 * shared pointers that may be empty, and an empty one reaches the command as empty text. The
 * registration function at the end ties the classes to their type names.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/RoomActionNodes.h"

#include "Components/EnumNames.h"
#include "Logic/Actions/Camera/SetCameraBlockerAction.h"
#include "Logic/Actions/Portals/PlayPortalTransitionAction.h"
#include "Logic/Actions/Portals/SetPortalAction.h"
#include "Logic/Actions/Rooms/RoomCommands.h"
#include "Logic/Actions/Rooms/SetBlackholeThingsAction.h"
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/NodeFieldReaders.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

void SetVorekRoomActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    room = fields.Asset<Vorek::Configs::EditorConstants::TagConstant>("room", "tag constant");
}

std::string SetVorekRoomActionNode::DisplayName() const
{
    // The parentheses are needed because + binds tighter than ?:. Without a constant the caption
    // is just the prefix.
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
    // The room is passed on whether or not this is a removal. With IsRemoveAction true, PortalId
    // "p1" and no SwitchToRoom, the action receives true, "p1" and "".
    return std::make_shared<Vorek::Logic::Actions::Portals::SetPortalAction>(
        IsRemoveAction, PortalId, SwitchToRoom ? SwitchToRoom->Value() : std::string());
}

void SetBlackholeThingsNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // The same field is read twice: the reference text feeds the caption, the resolved asset feeds
    // the command. Both reads must use the same field name, or the caption would describe other
    // settings than the command uses.
    settingsName = fields.AssetReference("settings");
    settings = fields.Asset<Vorek::Configs::BlackholeThingsSpawnerSettings>("settings", "black-hole things spawner settings");
}

std::shared_ptr<ILogicCommand> SetBlackholeThingsNode::GetLogic() const
{
    // An unset pointer goes through as null, with no default settings put in its place.
    return std::make_shared<SetBlackholeThingsAction>(settings);
}

namespace {

using TagConstant = Vorek::Configs::EditorConstants::TagConstant;

// Tests the pointer before using it, so a constant that was never set gives "" and is not
// dereferenced. ChangeRoomActionNode without a room is therefore captioned "Change room: ".
std::string ValueOf(const std::shared_ptr<const TagConstant>& constant)
{
    return constant ? constant->Value() : std::string();
}

} // namespace

void CameraBackgroundControlNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    isRemoveAction = fields.Bool("isRemoveAction");
}

std::string CameraBackgroundControlNode::DisplayName() const
{
    // The std::string conversion is required: both choices are plain literals, and two C strings
    // cannot be joined with +. True gives "Remove camera background", false gives "Set camera
    // background".
    return std::string(isRemoveAction ? "Remove" : "Set") + " camera background";
}

std::shared_ptr<ILogicCommand> CameraBackgroundControlNode::GetLogic() const
{
    return std::make_shared<Vorek::Logic::Actions::Rooms::CameraBackgroundControlAction>(isRemoveAction);
}

void ChangeRoomActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    room = fields.Asset<TagConstant>("room", "tag constant");
    // The default is the constant Black, not the member's current value, and it matches the
    // initial value in the class.
    roomsType = fields.Enum("roomsType", ::RoomsType::Black);
}

std::string ChangeRoomActionNode::DisplayName() const { return "Change room: " + ValueOf(room); }

std::shared_ptr<ILogicCommand> ChangeRoomActionNode::GetLogic() const
{
    return std::make_shared<Vorek::Logic::Actions::Rooms::ChangeRoomAction>(ValueOf(room), roomsType);
}

void PlayPortalTransitionActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // The current colour is the fallback, so a node without the field keeps what it had. A value
    // that is present must be an array of exactly four numbers; anything else is reported through
    // fields.Fail. For [1, 0, 0, 0.5], rgba[0] is 1 and rgba[3] is 0.5.
    const auto rgba = Vorek::ReactionConditionsEditor::ReadFloats<4>(
        fields, "TransitionColor", {TransitionColor.r, TransitionColor.g, TransitionColor.b, TransitionColor.a},
        "[r, g, b, a]");
    TransitionColor = {rgba[0], rgba[1], rgba[2], rgba[3]};
    // Kept only as text for DisplayName; the asset itself is read from the same field just below.
    videoBehaviourName = fields.AssetReference("VideoBehaviourConfig");
    VideoBehaviourConfig =
        fields.Asset<Vorek::Configs::Views::VideoBehaviourConfig>("VideoBehaviourConfig", "video behaviour config");
    Tag = fields.String("Tag");
    SOTag = fields.Asset<TagConstant>("SOTag", "tag constant");
}

std::string PlayPortalTransitionActionNode::DisplayName() const { return "Play portal video: " + videoBehaviourName; }

std::shared_ptr<ILogicCommand> PlayPortalTransitionActionNode::GetLogic() const
{
    return std::make_shared<Vorek::Logic::Actions::Portals::PlayPortalTransitionAction>(TransitionColor, Tag);
}

// The new list is assigned through the pointer, into the vector that already exists. The pointer
// is not replaced, so copies of it handed out by GetLogic still refer to the node's list. A
// missing field leaves that list empty.
void SetCameraBlockerActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    *BlockDirections = Vorek::ReactionConditionsEditor::ReadEnumList<::SwitchDirection>(fields, "BlockDirections");
}

std::string SetCameraBlockerActionNode::DisplayName() const
{
    std::string caption = "Block directions: ";
    for (std::size_t i = 0; i < BlockDirections->size(); ++i) {
        // The separator goes in front of every entry but the first, so two entries A and B read
        // "Block directions: A; B", and an empty list leaves the bare prefix.
        if (i > 0) caption += "; ";
        caption += Vorek::Platform::Core::EnumName((*BlockDirections)[i]);
    }
    return caption;
}

std::shared_ptr<ILogicCommand> SetCameraBlockerActionNode::GetLogic() const
{
    // Hands over the shared pointer, not a copy of the vector, so the list must not be changed
    // later without considering who else holds it.
    return std::make_shared<SetCameraBlockerAction>(BlockDirections);
}

void SetRoomExceptCurrentActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // The loop below appends, so without this a second read would add the new rooms to the old
    // ones. Order and repeated references are kept.
    rooms.clear();
    for (const std::string& reference : fields.StringList("rooms"))
        rooms.push_back(fields.NestedAsset<TagConstant>("rooms", reference, "tag constant"));
}

std::shared_ptr<ILogicCommand> SetRoomExceptCurrentActionNode::GetLogic() const
{
    // Builds one text per entry, so positions match those in rooms. An empty pointer becomes ""
    // and is not dropped: constants "a", none, "c" give "a", "", "c".
    std::vector<std::string> values;
    values.reserve(rooms.size());
    for (const auto& room : rooms) values.push_back(ValueOf(room));
    return std::make_shared<SetRoomExceptCurrentAction>(std::move(values));
}

namespace Vorek::ReactionConditionsEditor {

// The names are plain strings the compiler cannot check against the classes, so renaming a class
// does not rename its registered type. The leading :: marks node classes that live in the global
// namespace, outside the one this function belongs to.
void RegisterRoomActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<::SetVorekRoomActionNode>("SetVorekRoomActionNode");
    registry.Register<::SetVorekRoomCurrentActionNode>("SetVorekRoomCurrentActionNode");
    registry.Register<::SetPortalActionNode>("SetPortalActionNode");
    registry.Register<::SetBlackholeThingsNode>("SetBlackholeThingsNode");
    registry.Register<::CameraBackgroundControlNode>("CameraBackgroundControlNode");
    registry.Register<::ChangeRoomActionNode>("ChangeRoomActionNode");
    registry.Register<::PlayPortalTransitionActionNode>("PlayPortalTransitionActionNode");
    registry.Register<::SetCameraBlockerActionNode>("SetCameraBlockerActionNode");
    registry.Register<::SetRoomExceptCurrentActionNode>("SetRoomExceptCurrentActionNode");
}

} // namespace Vorek::ReactionConditionsEditor
