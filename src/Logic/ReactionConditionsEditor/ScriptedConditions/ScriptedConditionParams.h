#pragma once

// The parameter records of the predefined conditions: a copy of the editor node's
// fields, made once when the story is compiled and never changed afterwards. A kind
// without fields still has its own (empty) record class, which its logic checks.

#include "Components/FieldTypes.h"
#include "Logic/ScriptedConditionNodeParams.h"

#include <string>

namespace Vorek::Logic {

// ---- Gestures on Vorek ------------------------------------------------------------

class VorekTapComboConditionParams final : public ScriptedConditionNodeParams {
public:
    ReactionSpeedType speed = ReactionSpeedType::None;
    bool markAsCombo = true;
    int comboCount = 3;
};

class VorekRubComboConditionParams final : public ScriptedConditionNodeParams {
public:
    ReactionSpeedType speed = ReactionSpeedType::None;
    bool markAsCombo = true;
};

class VorekSwipeComboConditionParams final : public ScriptedConditionNodeParams {
public:
    ReactionSpeedType speed = ReactionSpeedType::None;
    bool markAsCombo = true;
    int comboCount = 2;
    bool customCombo = false;
};

class VorekSimpleEventConditionParams final : public ScriptedConditionNodeParams {
public:
    GestureType gestureType = GestureType::Tap;
    ReactionSpeedType speed = ReactionSpeedType::None;
};

class VorekAnyEventComboConditionParams final : public ScriptedConditionNodeParams {
public:
    // Carried over from the node; the condition never marks a combo.
    bool markAsCombo = true;
};

class VorekSimpleTapConditionParams final : public ScriptedConditionNodeParams {};

class VorekAnyEventWithSpeedConditionParams final : public ScriptedConditionNodeParams {
public:
    bool markAsCombo = true;
    ReactionSpeedType speed = ReactionSpeedType::None;
};

// ---- Game logic events and state ---------------------------------------------------

class ScriptControledEventConditionParams final : public ScriptedConditionNodeParams {
public:
    std::string EventId;
};

class ActionsIteratorEventConditionParams final : public ScriptedConditionNodeParams {
public:
    std::string eventId;
};

class IsGraffitiConditionParams final : public ScriptedConditionNodeParams {
public:
    std::string tag;
    bool hasEventData = false;
    std::string eventData;
    bool isVorekGraffiti = false;
};

class AfterNotificationGameStartConditionParams final : public ScriptedConditionNodeParams {
public:
    bool inRange = false;
};

class MainScriptCompleteConditionParams final : public ScriptedConditionNodeParams {};

class IsLastSceneGraffitiConditionParams final : public ScriptedConditionNodeParams {};

class IsGroupConditionParams final : public ScriptedConditionNodeParams {
public:
    std::string groupId;
};

class HasEndMessageConditionParams final : public ScriptedConditionNodeParams {
public:
    std::string message;
};

class IsToxicGraffitiConditionParams final : public ScriptedConditionNodeParams {
public:
    bool completedAsToxic = false;
};

class IsVideoCompleteConditionParams final : public ScriptedConditionNodeParams {
public:
    std::string tag;
};

class IsUnpauseGameConditionParams final : public ScriptedConditionNodeParams {
public:
    bool isDiary = false;
};

class IsLastHudGraffitiConditionParams final : public ScriptedConditionNodeParams {};

class IsRateUsEventConditionParams final : public ScriptedConditionNodeParams {
public:
    RateUsAnswerType rateUsAnswerType = RateUsAnswerType::Good;
};

class IsRoomConditionParams final : public ScriptedConditionNodeParams {
public:
    std::string roomName;
};

// ---- Answers, room triggers, screen pulls and script ends --------------------------

class QuestionAnswerConditionParams final : public ScriptedConditionNodeParams {
public:
    QuestionResponseType answer = QuestionResponseType::Any;
};

class IsRoomTriggerConditionParams final : public ScriptedConditionNodeParams {
public:
    std::string EventData;
};

class PullScreenConditionParams final : public ScriptedConditionNodeParams {
public:
    SwitchDirection direction = SwitchDirection::None;
};

class ScriptEndConditionParams final : public ScriptedConditionNodeParams {
public:
    // The name of the script whose end is awaited; empty when none was set.
    std::string scriptTag;
};

} // namespace Vorek::Logic
