#pragma once

// The predefined (scripted) conditions: their editor nodes, parameter records and
// logics. An editor node holds the authored fields, names its kind and the game
// component under which its reaction is pooled, and hands out a
// ScriptedLogicConditionNodeInitializer with a fresh record of its fields; the
// logic registered under the kind performs the test at run time.

#include "Components/FieldTypes.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Logic/ReactionConditionsEditor/ConditionNodes.h"

#include <memory>
#include <string>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}
namespace Vorek::Logic {
class ScriptedConditionLogicContainer;
}

namespace Vorek::ReactionConditionsEditor {

// Registers the editor node types of the predefined conditions under their class names.
void RegisterScriptedConditionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

// Registers one logic of each predefined condition in the container.
void RegisterScriptedConditions(Logic::ScriptedConditionLogicContainer& container);

// What every predefined-condition node shares: one bool output "Result", by which it
// feeds an operator or the root, and the one game component its reaction is pooled
// under (ComparedParamIndex names the same component).
class ScriptedConditionEditorNode : public ConditionLogicNode,
                                    public IComponentIndexContainer,
                                    public IConditionOutputNode {
public:
    static constexpr const char* ResultPortName = "Result";

    ConditionOutput OutputValue() const override { return {ConditionOutputType::Bool, false, true, {}}; }
    int ComparedParamIndex() const { return ComponentIndex(); }

protected:
    void RegisterPorts() override { AddOutputPort(ResultPortName, BoolPort); }
};

// Gestures aimed at Vorek: pooled under VorekState.
class VorekGestureConditionNode : public ScriptedConditionEditorNode {
public:
    int ComponentIndex() const override;
};

// Game logic events and state: pooled under GameLogicEvents.
class GameLogicEventConditionNode : public ScriptedConditionEditorNode {
public:
    int ComponentIndex() const override;
};

// ---- Gestures on Vorek ------------------------------------------------------------

class VorekTapComboActionNode final : public VorekGestureConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    ReactionSpeedType Speed = ReactionSpeedType::None;
    bool MarkAsCombo = true;
    int ComboCount = 3;
};

class VorekRubComboActionNode final : public VorekGestureConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    ReactionSpeedType Speed = ReactionSpeedType::None;
    bool MarkAsCombo = true;
};

class VorekSwipeComboActionNode final : public VorekGestureConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    ReactionSpeedType Speed = ReactionSpeedType::None;
    bool MarkAsCombo = true;
    bool CustomCombo = false;
    int ComboCount = 2;
};

// Hands out no record, as the stories it was authored for expect: the compiled node
// never holds.
class VorekSimpleEventConditionNode final : public VorekGestureConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    ::GestureType GestureType = ::GestureType::Tap;
    ReactionSpeedType Speed = ReactionSpeedType::None;
    bool MarkAsCombo = false;
    int ActionsCount = 1;
};

class VorekAnyEventComboConditionNode final : public VorekGestureConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    bool MarkAsCombo = true;
};

class VorekSimpleTapConditionNode final : public VorekGestureConditionNode {
public:
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;
};

class VorekAnyEventWithSpeedConditionNode final : public VorekGestureConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    bool MarkAsCombo = true;
    ReactionSpeedType Speed = ReactionSpeedType::None;
};

// ---- Game logic events and state ---------------------------------------------------

class ScriptControledEventConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    std::string EventId;
};

class ActionsIteratorEventConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    std::string IsIteratorAction;
};

class IsGraffitiConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    std::string Tag;
    bool hasEventData = false;
    std::string eventData;
    bool IsVorekGraffiti = false;
};

class AfterNotificationGameStartConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    bool InRange = false;
};

class MainScriptCompleteConditionNode final : public GameLogicEventConditionNode {
public:
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;
};

class IsLastSceneGraffitiConditionNode final : public GameLogicEventConditionNode {
public:
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;
};

class IsGroupConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    std::string GroupId;
};

class HasEndMessageConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    std::string EndMessage;
};

class IsToxicGraffitiConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    bool CompletedAsToxic = false;
};

class IsVideoCompleteConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    std::string Tag;
};

class IsUnpauseGameConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    bool IsDiary = false;
};

class IsLastHudGraffitiConditionNode final : public GameLogicEventConditionNode {
public:
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;
};

class IsRateUsEventCondition final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    RateUsAnswerType Answer = RateUsAnswerType::Good;
};

class IsRoomCondition final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;
    // The constant's value; empty when no constant is set.
    std::string RoomName() const;

    // A text constant naming the room ("@name" in the story file); null for none.
    std::shared_ptr<const Configs::EditorConstants::SOValue<std::string>> room;
};

// ---- Answers, room triggers, screen pulls and script ends --------------------------

class QuestionAnswerConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    QuestionResponseType Answer = QuestionResponseType::Any;
};

class IsRoomTriggerConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    std::string eventData;
};

class PullScreenConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    SwitchDirection direction = SwitchDirection::None;
};

class ScriptEndConditionNode final : public GameLogicEventConditionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    // The name of the script graph whose end is awaited ("@name" in the story file);
    // empty for none.
    std::string script;
};

} // namespace Vorek::ReactionConditionsEditor
