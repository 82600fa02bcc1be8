#pragma once

// The action nodes that change or remove game entities: colour, story value, destroy
// by tag, text inscription, glide to a point, room-state observer; and the retired and
// inert members of the family.

#include "Components/FieldTypes.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"
#include "Logic/ReactionConditionsEditor/ComponentIndexDictionaries.h"
#include "Platform/Engine/ValueTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

// A parameter a story once meant to watch on a target; cloneable.
class Trackable {
public:
    Vorek::ReactionConditionsEditor::AllTypeParam TrackedParam = Vorek::ReactionConditionsEditor::AllTypeParam::None;
    ActionTargetType TrackableType = ActionTargetType::None;
    std::string ActionProcessingTag = "defaultProcessingTag";
    std::string TagId;

    std::shared_ptr<Trackable> Clone() const { return std::make_shared<Trackable>(*this); }
};

namespace Vorek::ReactionConditionsEditor {

// SetGraffitiColorAction(Target, ColorSO's colour when set, else Color).
class SetGraffitiColorActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    ActionTargetInfo Target;
    Platform::Engine::Color Color{};
    std::shared_ptr<const Configs::EditorConstants::ColorSOValue> ColorSO;
};

// ChangeValueParamAction(Target, the component and field of Param, Delta, Sign).
class ChangeValueParamActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    ValueLogicGameParam Param = ValueLogicGameParam::None;
    ValueParamSign Sign = ValueParamSign::Plus;
    float Delta = 0.0f;
    ActionTargetInfo Target;
};

// DestroyEntitiesWithTagAction with a new set of Tags for each command.
class DestroyEntitiesWithTagActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Destroy Tags"; }
    void InitializeAction(LogicConfigEntity& entity) const override;

    std::vector<std::string> Tags;
};

// SpawnGraffitiTextAction(Key, no room, AtPoint, Tag = TagId, ProcessingTag).
class SpawnGraffitiTextAction final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Graffiti text: " + Key; }
    void InitializeAction(LogicConfigEntity& entity) const override;

    std::string AtPoint;
    std::string Key;
    // The text shown instead when the mood is bad.
    std::string KeyBad;
    std::string ProcessingTag;
    std::string TagId;
};

// MoveObjectToPointAction(the base's target, PointPosition, Speed).
class MoveObjectToPointActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    Platform::Engine::Vector3 PointPosition{};
    float Speed = 0.0f;
};

// SetObserverAction(Target, the observer's component index, IsRemoveAction). An
// observer type without a component logs "Wrong observer type: " and writes nothing.
class SetObserverActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    ActionTargetInfo Target;
    ReactionConditionsEditor::ObserverType ObserverType = ReactionConditionsEditor::ObserverType::None;
    bool IsRemoveAction = false;
};

// Retired: writes nothing and asks for its removal.
class SetVorekAnimationActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Set animation: " + AnimationName; }
    void InitializeAction(LogicConfigEntity& entity) const override;

    std::string AnimationName;
};

// Retired: writes nothing and asks for its removal.
class SetVorekRootPointActionNode final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Root point: " + RootPointName; }
    void InitializeAction(LogicConfigEntity& entity) const override;

    std::string RootPointName;
};

// Flags the command SpawnRandomTextGraffiti, which no running system reads.
class SpawnRandomGraffitiAction final : public ActionLogicNode {
public:
    void InitializeAction(LogicConfigEntity& entity) const override;
};

// Clones its trackables and writes nothing into the command.
class SpawnTrackablesAction final : public ActionLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    std::vector<std::shared_ptr<Trackable>> Trackables;
};

// Registers these action node types under their class names.
void RegisterEntityActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
