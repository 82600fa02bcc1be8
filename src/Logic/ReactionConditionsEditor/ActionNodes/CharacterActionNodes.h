#pragma once

// The command nodes that act on Vorek and on the player's relation to him: the shake
// detector, chorea videos, the player's gender, mood values, mood points, mood,
// trust, animation set, chorea countdown and his presence in a room. Each builds its
// command once from its fields; every command of the node shares that one object.
// Fields are read by the names below; a field left out keeps its zero value.

#include "Components/FieldTypes.h"
#include "Configs/Animation/FaceFlashesConfig.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"

#include <memory>
#include <string>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::Logic::Actions::Reactions {

// Fields "isRemoveAction" (bool), "withShakeEffect" (bool), "Target" (an action
// target object); builds SetRemoveShakeDetectorAction(Target, isRemoveAction,
// withShakeEffect).
class SetOrRemoveShakeDetectorActionNode final : public ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    bool isRemoveAction = false;
    bool withShakeEffect = false;
    ActionTargetInfo Target;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

} // namespace Vorek::Logic::Actions::Reactions

namespace Vorek::ReactionConditionsEditor {

// Fields "ExistTime" (seconds), "TagId" (text), "StopAction" (bool); builds
// ChoreaControlAction(ExistTime, TagId, StopAction).
class ChoreaControlNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    float ExistTime = 0.0f;
    std::string TagId;
    bool StopAction = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "PlayerGender" (He, She or They); builds SetPlayerGenderAction.
class SetPlayerGenderActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    ::GenderType PlayerGender{};

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields; builds TriggerVorekChoreaAction.
class TriggerVorekChoreaActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "TriggerVorekChorea"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "value" (number), "isGood" (bool); builds ChangeMoodParamAction(value, the
// game component index of Love when isGood, else that of Shark).
class ChangeMoodParamActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    float value = 0.0f;
    bool isGood = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "SetName" (text); builds ChangeMoodPointsSetAction.
class ChangeMoodPointsSetActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Change Mood Points Set: " + SetName; }

    std::string SetName;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "minTime", "maxTime" (seconds), "Layers" (int), "ExistTime" (seconds),
// "LayersChangeTime" (Fast, Middle or Low), "IsInfinite", "executeAction",
// "stopAction" (bools) and "TagId" (text); builds FaceflashesControlAction, an endless
// flash showing for the largest finite float.
class FaceFlashesControlNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    float minTime = 0.0f;
    float maxTime = 0.0f;
    int Layers = 0;
    float ExistTime = 0.0f;
    ::LayersChangeType LayersChangeTime{};
    bool IsInfinite = false;
    bool executeAction = false;
    bool stopAction = false;
    std::string TagId;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields; builds ClearMoodParamsAction.
class ClearMoodParamsActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "Clear mood params"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "Mood" (None, Lyric or Aggro); builds SetVorekMoodAction.
class SetVorekMoodActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    ::VorekMood Mood = ::VorekMood::None;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "min", "max" (integers); builds SetTrustInRangeAction(min, max).
class SetTrustInRangeActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    int min = 0;
    int max = 0;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Registers these node types under their class names.
void RegisterCharacterActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor

// No fields; builds RemoveVorekAction.
class RemoveVorekActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "Remove vorek"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "animationSet": the name of an animation set of the sequences configuration
// (looked up when the command runs); builds SetVorekAnimationsSetAction with it, ""
// when left out.
class SetVorekAnimationsSetActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Set vorek animationSet: " + animationSet; }

    std::string animationSet;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "MaximumActions", "MinimumActions" (integers); builds
// SetVorekChoreaAction(MinimumActions, MaximumActions).
class SetVorekChoreaActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    int MaximumActions = 0;
    int MinimumActions = 0;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};
