#pragma once

// The command nodes that place Vorek in a room. Each builds its command once from its
// fields; every command of the node shares that one object.

#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/BlackholeThingsSpawnerSettings.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <memory>
#include <string>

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

namespace Vorek::ReactionConditionsEditor {

void RegisterRoomActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
