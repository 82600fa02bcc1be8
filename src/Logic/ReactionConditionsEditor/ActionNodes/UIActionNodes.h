#pragma once

// The command nodes that put the screen's own elements up and take them away: zoom
// frames, the session-ended marker, the text HUD's black background and the tutorial
// pointers. Each builds its command once from its fields; every command of the node
// shares that one object. A field left out keeps its zero value.

#include "Components/FieldTypes.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <memory>
#include <string>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// No fields; builds ActivateSettingsAboutUsAction.
class ActivateSettingsAboutUsActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "ActivateSettingsAboutUsAction"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields; builds SetZoomFrameAction.
class SetZoomFrameActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "Set zoom frame"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "isRemoveAction" (bool); builds SetSessionEndedMarkerAction(isRemoveAction).
class SetSessionEndedMarkerActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override
    {
        return std::string(isRemoveAction ? "Remove " : "Set ") + "session ended marker";
    }

    bool isRemoveAction = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "IsActive" (bool); builds SetActiveBlackBackgroundAction(IsActive).
class SetActiveBlackBackgroundActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override
    {
        return std::string("Set black background: ") + (IsActive ? "True" : "False");
    }

    bool IsActive = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields; builds ClearTutorialPointersLogicCommand.
class ClearTutorialPointers final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "Clear Tutorial Pointers"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "Direction" (SwipeDirection), "PointerType", "SpeedType" (ReactionSpeedType),
// "BindToRoomSO" ("@name" of a tag constant naming a room), "bindToVorek" (bool) and
// "Tag" (text); builds SpawnTutorialPointerLogicCommand(PointerType, SpeedType, Tag,
// additional components, the room constant's value or "", bindToVorek). Swipe and pull
// pointers get SwipePointerDirection (Direction) as their additional component; other
// kinds get none, whatever Direction says.
class SpawnTutorialPointer final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    ::SwipeDirection Direction = ::SwipeDirection::None;
    ::PointerType PointerType = ::PointerType::RubGesture;
    ::ReactionSpeedType SpeedType = ::ReactionSpeedType::None;
    std::shared_ptr<const Configs::EditorConstants::TagConstant> BindToRoomSO;
    bool bindToVorek = false;
    std::string Tag;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Registers these node types under their class names.
void RegisterUIActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
