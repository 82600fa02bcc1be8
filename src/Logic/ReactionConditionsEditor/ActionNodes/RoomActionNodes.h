#pragma once

// The command nodes of rooms, portals and the camera: the current room, portals and
// their transition, the camera's background web and blocked directions, Vorek's room
// and the black-hole things. Each builds its command once from its fields; every
// command of the node shares that one object. A field left out keeps its zero value.

#include "Components/FieldTypes.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/BlackholeThingsSpawnerSettings.h"
#include "Configs/Views/VideoBehaviourConfig.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"
#include "Platform/Engine/ValueTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

// Field "room" ("@name" of a tag constant naming the room); builds
// SetVorekRoomAction with the constant's value, "" when no constant is set.
class SetVorekRoomActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::shared_ptr<const Vorek::Configs::EditorConstants::TagConstant> room;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields; builds SetVorekRoomCurrentAction.
class SetVorekRoomCurrentActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "Set vorek room to current"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "IsRemoveAction" (bool), "PortalId" (text) and "SwitchToRoom" ("@name" of a
// tag constant); builds SetPortalAction, a missing id or constant giving "".
class SetPortalActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    bool IsRemoveAction = false;
    std::string PortalId;
    std::shared_ptr<const Vorek::Configs::EditorConstants::TagConstant> SwitchToRoom;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "settings" ("@name" of a BlackholeThingsSpawnerSettings constant); builds
// SetBlackholeThingsAction with it, which switches spawning off when none is set.
class SetBlackholeThingsNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Set blackhole things spawner: " + settingsName; }

    std::shared_ptr<const Vorek::Configs::BlackholeThingsSpawnerSettings> settings;
    std::string settingsName;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "isRemoveAction" (bool); builds CameraBackgroundControlAction.
class CameraBackgroundControlNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    bool isRemoveAction = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "room" ("@name" of a tag constant) and "roomsType" (RoomsType); builds
// ChangeRoomAction with the constant's value ("" without one) and the type.
class ChangeRoomActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::shared_ptr<const Vorek::Configs::EditorConstants::TagConstant> room;
    ::RoomsType roomsType = ::RoomsType::Black;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "TransitionColor" ([r, g, b, a]), "VideoBehaviourConfig" ("@name", shown in
// the caption only), "Tag" (text) and "SOTag" ("@name" of a tag constant, unused by
// the command); builds PlayPortalTransitionAction(TransitionColor, Tag).
class PlayPortalTransitionActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    Vorek::Platform::Engine::Color TransitionColor{};
    std::shared_ptr<const Vorek::Configs::Views::VideoBehaviourConfig> VideoBehaviourConfig;
    std::string videoBehaviourName;
    std::string Tag;
    std::shared_ptr<const Vorek::Configs::EditorConstants::TagConstant> SOTag;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "BlockDirections" (list of SwitchDirection names); builds
// SetCameraBlockerAction with that list.
class SetCameraBlockerActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::shared_ptr<std::vector<::SwitchDirection>> BlockDirections = std::make_shared<std::vector<::SwitchDirection>>();

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "rooms" (list of "@name" tag constants); builds SetRoomExceptCurrentAction
// with their values in order.
class SetRoomExceptCurrentActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Set vorek rooms except current"; }

    std::vector<std::shared_ptr<const Vorek::Configs::EditorConstants::TagConstant>> rooms;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

namespace Vorek::ReactionConditionsEditor {

void RegisterRoomActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
