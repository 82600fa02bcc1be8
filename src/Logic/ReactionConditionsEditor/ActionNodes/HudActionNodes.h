#pragma once

// The action nodes that put story text on the HUD and block or unblock the game.
// Each writes one action component into the command it fills.

#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// Sets the text of an existing entity: ChangeTextAction(textKey, TargetInfo).
class ChangeTextActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Set text: " + textKey; }
    void InitializeAction(LogicConfigEntity& reactionEntity) const override;

    std::string textKey;
    ActionTargetInfo TargetInfo;
};

// Shows one HUD text: ShowHudTextAction(TextLocalKey, isInteractable, TagId,
// ProcessingTag).
class ShowHudTextActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Show(old): " + TextLocalKey; }
    void InitializeAction(LogicConfigEntity& reactionEntity) const override;

    std::string TextLocalKey;
    bool isInteractable = false;
    std::string TagId;
    std::string ProcessingTag;
};

// Plays a timed sequence of HUD texts: ShowHudQueueTextAction with the node's own
// list of parts, shared with every command it fills. "AnimationParts" is a list of
// {"LocalKey": text, "TimeDelay": seconds, "FadeInTime": seconds (0.15)}; a node
// without parts is refused, since its sequence would block the game for good.
class ShowHudQueueTextActionNode final : public ActionLogicNode {
public:
    using Parts = std::vector<std::shared_ptr<::UITextHudAnimationPartInfo>>;

    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override
    {
        return "Show hud animation: " + std::to_string(AnimationParts ? AnimationParts->size() : 0);
    }
    void InitializeAction(LogicConfigEntity& reactionEntity) const override;

    std::shared_ptr<Parts> AnimationParts = std::make_shared<Parts>();
};

// Blocks or unblocks the game: SetGameBlockedAction(isBlocked).
class SetGameBlockedActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return std::string("Set blocked: ") + (isBlocked ? "True" : "False"); }
    void InitializeAction(LogicConfigEntity& reactionEntity) const override;

    bool isBlocked = false;
};

// Registers these action node types under their class names.
void RegisterHudActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
