/*
 * Turns the fields of graph nodes into actions written on a logic command entity. A node works in
 * two steps: ReadFields runs the base reader, then stores its own values in members and reports
 * unusable ones through Fail; InitializeAction later writes those members into the entity it is
 * given. InitializeAction is const and does not check the fields again, so a new rule on input
 * belongs in ReadFields. The retired and inert nodes still take part in both steps but add no
 * action. The registration function at the end ties the classes to their names.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/EntityActionNodes.h"

#include "Components/EnumNames.h"
#include "Constants.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/GraphEditorDebugMessages.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/NodeFieldReaders.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Vorek::ReactionConditionsEditor {

namespace {

// Rounds to one decimal, so 1.26 gives "1.3". It serves display names only; snprintf cuts anything
// past 31 characters to fit the buffer, which a float near its largest value, with 39 digits,
// would reach.
std::string FormatFloat(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Handed over as the default when the colour node reads its Target. The value and observer nodes
// pass their own Target member as the default instead.
ActionTargetInfo DefaultProcessingTagTarget()
{
    ActionTargetInfo target;
    target.TargetType = ActionTargetType::ProcessingTag;
    target.ProcessingTag = Constants::DefaultActionProcessingTag();
    return target;
}

} // namespace

void SetGraffitiColorActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    Target = ReadActionTargetInfo(fields, "Target", DefaultProcessingTagTarget());
    // The present colour supplies the four defaults. The order r, g, b, a has to match the list in
    // the graph and the rebuild below.
    const auto rgba = ReadFloats<4>(fields, "Color", {Color.r, Color.g, Color.b, Color.a}, "[r, g, b, a]");
    Color = {rgba[0], rgba[1], rgba[2], rgba[3]};
    ColorSO = fields.Asset<Configs::EditorConstants::ColorSOValue>("ColorSO", "colour constant");
}

void SetGraffitiColorActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    // The asset is asked for its colour on each call, not when the graph is read, so Color keeps
    // the graph's own value and is used only while no asset is set.
    entity.AddSetGraffitiColorAction(Target, ColorSO ? ColorSO->Color() : Color);
}

void ChangeValueParamActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    Param = fields.Enum<ValueLogicGameParam>("Param", Param);
    // A Param with no entry in the dictionary has no component or field to change, so it is
    // refused while the graph is read, before any command is built from it.
    if (!ComponentIndexDictionaries::Find(Param)) fields.Fail("Param", "a value parameter is required");
    Sign = fields.Enum<ValueParamSign>("Sign", Sign);
    Delta = fields.Float("Delta", Delta);
    // An int parameter moves by the delta truncated toward zero, which must be an int.
    constexpr float intEnd = -static_cast<float>(std::numeric_limits<int>::min());
    // The upper bound is exclusive because the largest int, 2147483647, has no exact float and
    // would round up to 2147483648. So -2147483648 passes, 2147483648 fails, and 2.9 is tested as
    // 2. The test is written as a negated range so that NaN, which fails both comparisons, is
    // refused too. It applies whatever Param is.
    if (const float step = std::trunc(Delta); !(step >= -intEnd && step < intEnd))
        fields.Fail("Delta", "the number does not fit an int");
    Target = ReadActionTargetInfo(fields, "Target", Target);
}

// The label rounds Delta, so 0.04 reads as "0.0" while the command still gets the full value.
std::string ChangeValueParamActionNode::DisplayName() const
{
    return std::string(Platform::Core::EnumName(Param)) + " " + std::string(Platform::Core::EnumName(Sign)) + " " +
           FormatFloat(Delta);
}

void ChangeValueParamActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    // ReadFields refuses a Param without an entry; the empty info covers a node whose fields were
    // not read, where there would be no value to take.
    const auto info = ComponentIndexDictionaries::Find(Param).value_or(ComponentFieldInfo{});
    entity.AddChangeValueParamAction(Target, info.ComponentIndex, info.FieldIndex, Delta, Sign);
}

void DestroyEntitiesWithTagActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    Tags = fields.StringList("Tags");
}

void DestroyEntitiesWithTagActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    // A fresh set for each call keeps commands apart: one that changes its tags cannot affect
    // another command or the node's own list. An empty Tags still adds the action, with an empty
    // set.
    auto tags = std::make_shared<Platform::Core::OrderedSet<std::string>>();
    for (const std::string& tag : Tags) tags->insert(tag);
    entity.AddDestroyEntitiesWithTagAction(tags);
}

void SpawnGraffitiTextAction::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    AtPoint = fields.String("AtPoint");
    Key = fields.String("Key");
    KeyBad = fields.String("KeyBad");
    ProcessingTag = fields.String("ProcessingTag", Constants::DefaultActionProcessingTag());
    TagId = fields.String("TagId");
}

void SpawnGraffitiTextAction::InitializeAction(LogicConfigEntity& entity) const
{
    // These arguments are all texts, so a swapped pair would still compile; keep the order key,
    // room, point, tag, processing tag.
    entity.AddSpawnGraffitiTextAction(Key, std::string(), AtPoint, TagId, ProcessingTag);
}

void MoveObjectToPointActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    const auto point = ReadFloats<3>(fields, "PointPosition", {PointPosition.x, PointPosition.y, PointPosition.z},
                                     "[x, y, z]");
    PointPosition = {point[0], point[1], point[2]};
    Speed = fields.Float("Speed", Speed);
}

std::string MoveObjectToPointActionNode::DisplayName() const
{
    // For the point 1, 2.5, -3 this gives "MoveToPoint: (1.0, 2.5, -3.0)".
    return "MoveToPoint: (" + FormatFloat(PointPosition.x) + ", " + FormatFloat(PointPosition.y) + ", " +
           FormatFloat(PointPosition.z) + ")";
}

void MoveObjectToPointActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    // The target comes from the base class; this node's ReadFields reads only the point and the
    // speed.
    entity.AddMoveObjectToPointAction(GetActionTargetInfo(), PointPosition, Speed);
}

void SetObserverActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    Target = ReadActionTargetInfo(fields, "Target", Target);
    // Inside the class the member ObserverType hides the enum of the same name, so the type has to
    // be written with its namespace.
    ObserverType = fields.Enum<ReactionConditionsEditor::ObserverType>("ObserverType", ObserverType);
    IsRemoveAction = fields.Bool("IsRemoveAction", IsRemoveAction);
}

std::string SetObserverActionNode::DisplayName() const
{
    return std::string(IsRemoveAction ? "Remove observer: " : "Set observer: ") +
           std::string(Platform::Core::EnumName(ObserverType));
}

void SetObserverActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    // Searches the observer list for the chosen type and stops at the first match. The return
    // inside the loop is what keeps a successful call from reaching the error below.
    for (const auto& [type, componentIndex] : ComponentIndexDictionaries::Observers()) {
        if (type != ObserverType) continue;
        entity.AddSetObserverAction(Target, componentIndex, IsRemoveAction);
        return;
    }
    // The graph is asked for its name only when the node belongs to one; otherwise the message
    // ends with an empty name.
    Platform::Engine::Debug::LogError("Wrong observer type: " + std::string(Platform::Core::EnumName(ObserverType)) +
                                      " at: " + UID() + " in graph: " + (hasGraph() ? graph().name() : std::string()));
}

void SetVorekAnimationActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    // Used by the display name only; no command receives it.
    AnimationName = fields.String("AnimationName");
}

void SetVorekAnimationActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    (void)entity;
    GraphEditorDebugMessages::DeleteThisMessage(*this);
}

void SetVorekRootPointActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    RootPointName = fields.String("RootPointName");
}

void SetVorekRootPointActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    (void)entity;
    GraphEditorDebugMessages::DeleteThisMessage(*this);
}

void SpawnRandomGraffitiAction::InitializeAction(LogicConfigEntity& entity) const
{
    entity.isSpawnRandomTextGraffiti(true);
}

void SpawnTrackablesAction::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    // Clearing first makes a second read replace the list instead of adding to it, and leaves it
    // empty when the field is missing, which is accepted.
    Trackables.clear();
    const nlohmann::json* list = fields.Raw("Trackables");
    if (list == nullptr) return;
    if (!list->is_array()) fields.Fail("Trackables", "expected a list");
    for (const nlohmann::json& item : *list) {
        if (!item.is_object()) fields.Fail("Trackables", "a trackable is an object");
        auto trackable = std::make_shared<Trackable>();
        for (const auto& [key, value] : item.items()) {
            // This test comes before the key is looked at, so an unknown key holding a number is
            // reported as "must be a text", not as an unknown entry.
            if (!value.is_string()) fields.Fail("Trackables", "\"" + key + "\" must be a text");
            const std::string text = value.get<std::string>();
            if (key == "TrackedParam") {
                const auto param = Platform::Core::ParseEnum<AllTypeParam>(text);
                if (!param) fields.Fail("Trackables", "unknown TrackedParam \"" + text + "\"");
                // Reading the optional here relies on Fail not returning when the name was not
                // recognised; the same holds for TrackableType below.
                trackable->TrackedParam = *param;
            } else if (key == "TrackableType") {
                const auto type = Platform::Core::ParseEnum<ActionTargetType>(text);
                if (!type) fields.Fail("Trackables", "unknown TrackableType \"" + text + "\"");
                trackable->TrackableType = *type;
            } else if (key == "ActionProcessingTag") {
                trackable->ActionProcessingTag = text;
            } else if (key == "TagId") {
                trackable->TagId = text;
            } else {
                fields.Fail("Trackables", "unknown entry \"" + key + "\"");
            }
        }
        // Entries left out keep the defaults of Trackable, so an empty object adds one with None
        // for both enums and "defaultProcessingTag" as its processing tag.
        Trackables.push_back(std::move(trackable));
    }
}

void SpawnTrackablesAction::InitializeAction(LogicConfigEntity& entity) const
{
    (void)entity;
    // The copy is what the retired tracking worked on; no system reads it any more.
    std::vector<std::shared_ptr<Trackable>> copies;
    copies.reserve(Trackables.size());
    for (const auto& trackable : Trackables) copies.push_back(trackable->Clone());
}

// The compiler does not tie the name to the class, so a mistyped name still builds. A new node
// class of this family needs its own line here.
void RegisterEntityActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<SetGraffitiColorActionNode>("SetGraffitiColorActionNode");
    registry.Register<ChangeValueParamActionNode>("ChangeValueParamActionNode");
    registry.Register<DestroyEntitiesWithTagActionNode>("DestroyEntitiesWithTagActionNode");
    registry.Register<SpawnGraffitiTextAction>("SpawnGraffitiTextAction");
    registry.Register<MoveObjectToPointActionNode>("MoveObjectToPointActionNode");
    registry.Register<SetObserverActionNode>("SetObserverActionNode");
    registry.Register<SetVorekAnimationActionNode>("SetVorekAnimationActionNode");
    registry.Register<SetVorekRootPointActionNode>("SetVorekRootPointActionNode");
    registry.Register<SpawnRandomGraffitiAction>("SpawnRandomGraffitiAction");
    registry.Register<SpawnTrackablesAction>("SpawnTrackablesAction");
}

} // namespace Vorek::ReactionConditionsEditor
