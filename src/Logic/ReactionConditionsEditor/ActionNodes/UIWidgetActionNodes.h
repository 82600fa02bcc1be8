#pragma once

// The command nodes of questions, widgets and HUD pieces: the question, the score
// cut-scene, the about page, clearing the HUD, the HUD-text hint, the rate-us dialog,
// HUD texts with inscription logic, positions, something-here events and the
// restart-wait widget. Each builds its command once from its fields; every command of
// the node shares that one object. A field left out keeps its zero value.

#include "Components/FieldTypes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"
#include "Platform/Engine/ValueTypes.h"

#include <memory>
#include <string>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// The tag that question answers are counted under when a node names none.
inline constexpr const char* DefaultQuestionDataNameTag = "QuestionDataName";

// Fields "QuestionKey", "Question25", "BackgroundName" (texts), "CounterType"
// (QuestionResponseCouterType), "DataName" (text, DefaultQuestionDataNameTag when
// empty), "UndefaultAnswers" (bool), "YesKey" and "NoKey" (texts); builds
// SetQuestionAction with them.
class SetQuestionActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::string QuestionKey;
    std::string Question25;
    std::string BackgroundName;
    ::QuestionResponseCouterType CounterType = ::QuestionResponseCouterType::None;
    std::string DataName;
    bool UndefaultAnswers = false;
    std::string YesKey;
    std::string NoKey;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields; builds SetScoresCutsceneAction.
class SetScoresCutsceneActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "SetScoresCutscene"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields; builds ActivateSettingsAboutUsAction.
class ActivateSettingsAboutUsActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "ActivateSettingsAboutUsAction"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields; builds ClearHudAnimationActionExecute.
class ClearHudAnimationActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "ClearHudTextAnimator"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "TargetTagId" (text) and "Type" (TutorialGraffitiPointerType); builds
// SetHudTextTutorialPointerAction.
class SetHudTextTutorialPointerActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::string TargetTagId;
    ::TutorialGraffitiPointerType Type = ::TutorialGraffitiPointerType::None;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "LocalizationConfig" (text) and "IsRemoveAction" (bool); builds SetRateUsAction.
class SetRateUsActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::string LocalizationConfig;
    bool IsRemoveAction = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "TextLocalKey", "text25Key" (texts), "IsRngMoodKey" (bool), "KeyBad" (text),
// "logicType" (InscriptionScriptType), "isInteractable" (bool, default true), "TagId",
// "GroupId" and "ProcessingTag" (texts; the last unused by the command). Builds
// ShowHudTextWithLogicAction: with IsRngMoodKey the key and the tag are TagId, or the
// node's UID when TagId is empty; otherwise the key is TextLocalKey and the tag TagId.
// The node's UID names it in the command's error line.
class ShowHudTextWithLogicActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::string TextLocalKey;
    std::string text25Key;
    bool IsRngMoodKey = false;
    std::string KeyBad;
    ::InscriptionScriptType logicType = ::InscriptionScriptType::None;
    bool isInteractable = true;
    std::string TagId;
    std::string GroupId;
    std::string ProcessingTag;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "Position" ([x, y, z]) and "Target" (an ActionTargetInfo); builds SetPosition.
class SetPositionToUIElementFromWorld final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    Platform::Engine::Vector3 Position{};
    ::ActionTargetInfo Target{};

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "RoomDirection" (SwitchDirection) and "Tag" (text, unused by the command);
// builds SpawnSomethingHereEventAction(Tag, RoomDirection).
class SpawnSomethingHereEventActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    ::SwitchDirection RoomDirection = ::SwitchDirection::None;
    std::string Tag;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "IsRemoveAction" (bool); builds WaitRestartWidgetAction.
class WaitRestartWidgetNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override
    {
        return std::string(IsRemoveAction ? "Remove" : "Add") + " wait restart widget";
    }

    bool IsRemoveAction = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Registers these node types under their class names.
void RegisterUIWidgetActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
