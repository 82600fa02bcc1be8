#pragma once

// The logics of the predefined (scripted) conditions, one stateless object per
// ScriptedConditionLogicType. Each finds the triggered object T, the game entity
// whose UnsavableId is the event container's TriggeredObjectId (false when there is
// none), checks that the record is of its own class (false otherwise), and tests the
// components on T in a fixed order. Gesture conditions that hold may mark the
// request as a combo of Vorek (VorekComboEvent, replacing an earlier mark) and
// report the reaction to analytics (VorekReactionEvent), whether or not the reaction
// is chosen in the end.

#include "Components/FieldTypes.h"
#include "Logic/ScriptedConditionNode.h"

namespace Vorek::Logic::Nodes::DefinedConditions {

// An empty condition class; nothing makes one.
class CustomCondition {};

// True for a tap combo on Vorek: a multitap of at least the record's count at the record's speed.
class VorekTapComboConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::VorekCombo; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a rub on Vorek at the record's speed.
class VorekRubComboConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::VorekRubCombo; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a swipe combo on Vorek at the record's speed.
class VorekSwipeComboConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::VorekSwipeCombo; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a multitap of more than two on Vorek at the record's speed; its editor node hands out no record, so a compiled node never holds.
class VorekSimpleEventConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::VorekSimpleEvent; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for any tap, rub or swipe on Vorek.
class VorekAnyEventComboConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::VorekAnyEvent; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a tap on Vorek.
class VorekSimpleTapConditionNodeConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::VorekSimpleTap; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a rub, a triple tap or a single swipe on Vorek at the record's speed.
class VorekAnyEventWithSpeedConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::VorekAnyEventWithSpeed; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a script-controlled event on an entity tagged with the record's id.
class ScriptControledEventConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::ScriptControledEvent; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for an actions iterator tagged with the record's answer.
class ActionsIteratorEventConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IteratorActionEvent; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for an inscription that completed its logic, by its event data or its tag.
class IsGraffitiConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IsGraffiti; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a start of the game from a notification answered in range or overdue.
class AfterNotificationGameStartConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::AfterNotificationGameStart; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for the end of the main script.
class MainScriptCompleteConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::MainScriptCompleteCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for the completion of the last on-screen scene inscription.
class IsLastSceneGraffitiConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IsLastSceneGraffitiCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for an event on an entity of the record's group.
class IsGroupConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IsGroupCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for an event on an entity carrying the record's end message.
class HasEndMessageConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::HasEndMessageCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a toxic inscription completed with or without good points.
class IsToxicGraffitiConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IsToxicGraffitiCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for the end of a video, of any or of the tagged one.
class IsVideoCompleteConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IsVideoCompleteCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for the unpause of the game, opened from the diary or not.
class IsUnpauseGameConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IsUnpauseGameCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for the completion of the last HUD text inscription.
class IsLastHudGraffitiConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IsLastHudGraffitiCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for the player's answer to the rate-us question.
class IsRateUsEventConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IsRateUsEventCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for the current room, whatever the event.
class IsRoomConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::IsRoomCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for the player's answer to a question.
class QuestionAnswerConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::QuestionAnswerCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a room trigger event, of any or of the record's data.
class IsRoomTriggerConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::RoomTriggerEvent; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for a pull of the screen in the record's direction.
class PullScreenConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::PullScreenCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

// True for the end of the record's script.
class ScriptEndConditionLogic final : public ScriptedConditionNode {
public:
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::ScriptEndCondition; }
    bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                 LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) override;
};

} // namespace Vorek::Logic::Nodes::DefinedConditions
