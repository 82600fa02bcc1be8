// The predefined conditions' editor nodes: read from story fields, with their
// captions, pools and records; and a compiled graph of two combo conditions evaluated
// through the condition runtime.

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Logic/ConditionNodesLogicContainer.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionNodes.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionParams.h"
#include "Logic/ReactionConditionsEditor/StoryNodeTypes.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"
#include "Logic/ReactionConditionsEditor/StoryGraphTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace Vorek::Logic;
using Kind = ScriptedConditionLogicType;
using Speed = ReactionSpeedType;

constexpr std::uint64_t TriggeredId = 700;

// ---- Editor nodes ------------------------------------------------------------------------

class ConstantTable final : public Vorek::Platform::Graph::GraphAssetTable {
public:
    std::shared_ptr<const Vorek::Platform::Graph::GraphAsset> FindAsset(std::string_view name) const override
    {
        if (name == "Kitchen") return std::make_shared<Vorek::Configs::EditorConstants::StringSOValue>("kitchen");
        if (name == "Delay") return std::make_shared<Vorek::Configs::EditorConstants::TimerValueConstant>(1.5f);
        return nullptr;
    }
};

struct EditorCase {
    const char* type;
    const char* fields;
    std::string caption;
    Kind kind;
    int componentIndex;
    // Checks the record the compiled node carries (null for none).
    std::function<void(const ScriptedConditionNodeParams*)> checkRecord;
};

std::ostream& operator<<(std::ostream& out, const EditorCase& c) { return out << c.type << " " << c.fields; }

template <class P>
std::function<void(const ScriptedConditionNodeParams*)> Is(std::function<void(const P&)> check = {})
{
    return [check](const ScriptedConditionNodeParams* params) {
        const auto* typed = dynamic_cast<const P*>(params);
        ASSERT_NE(typed, nullptr);
        if (check) check(*typed);
    };
}

class ScriptedConditionEditorTable : public ::testing::TestWithParam<EditorCase> {};

// Read from a story's fields, captioned, pooled, and compiled into a node entity with
// the kind and a record of the fields.
TEST_P(ScriptedConditionEditorTable, ReadCaptionedPooledAndCompiled)
{
    using namespace Vorek::ReactionConditionsEditor;
    const EditorCase& c = GetParam();
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    RegisterStoryNodeTypes(registry);
    std::unique_ptr<Vorek::Platform::Graph::Node> made = registry.Create(c.type);
    ASSERT_NE(made, nullptr);
    const nlohmann::json fieldsJson = nlohmann::json::parse(c.fields);
    const ConstantTable constants;
    Vorek::Platform::Graph::NodeFields fields(fieldsJson, "Reactions.json", "cond", &constants);
    made->ReadFields(fields);
    EXPECT_EQ(fields.UnreadFields(), std::vector<std::string>{});

    Testing::StoryGraphTestWorld world;
    auto& node = world.graph.AddNode(std::move(made), "cond", c.type);
    auto& root = world.Add<CanExecuteActions>("root");
    world.Connect(node, "Result", root, "Param");

    EXPECT_EQ(node.DisplayName(), c.caption);
    const auto* editor = dynamic_cast<const ScriptedConditionEditorNode*>(&node);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ComponentIndex(), c.componentIndex);
    EXPECT_EQ(editor->ComparedParamIndex(), c.componentIndex);
    EXPECT_EQ(editor->OutputValue().type, ConditionOutputType::Bool);

    const auto entities = world.CompileReaction(root);
    LogicConfigEntity& compiled = *entities.at("cond");
    EXPECT_EQ(compiled.reactionConditionNodeType().Value, ReactionConditionNodeType::ScriptedConditionNode);
    ASSERT_TRUE(compiled.hasScriptedConditionNode());
    EXPECT_EQ(compiled.scriptedConditionNode().Type, c.kind);
    c.checkRecord(compiled.scriptedConditionNode().Params.get());
    // The root reads the node's result.
    EXPECT_EQ(entities.at("root")->logicOperatorNodeId().Value, compiled.commonId().Value);
    EXPECT_TRUE(world.log().records().empty());
}

constexpr int OnVorek = GameComponentsLookup::VorekState;
constexpr int OnEvents = GameComponentsLookup::GameLogicEvents;

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScriptedConditionEditorTable,
    ::testing::Values(
        EditorCase{"VorekTapComboActionNode", R"({"Speed": "Slow", "ComboCount": 5})", "Vorek tap combo: 5; Slow",
                   Kind::VorekCombo, OnVorek, Is<VorekTapComboConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.speed, Speed::Slow);
                       EXPECT_TRUE(p.markAsCombo);
                       EXPECT_EQ(p.comboCount, 5);
                   })},
        EditorCase{"VorekTapComboActionNode", R"({"MarkAsCombo": false})", "Vorek tap : 3; None", Kind::VorekCombo,
                   OnVorek, Is<VorekTapComboConditionParams>([](const auto& p) { EXPECT_FALSE(p.markAsCombo); })},
        EditorCase{"VorekRubComboActionNode", R"({"Speed": "Fast", "MarkAsCombo": false})", "Vorek rub combo: ; Fast",
                   Kind::VorekRubCombo, OnVorek, Is<VorekRubComboConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.speed, Speed::Fast);
                       EXPECT_FALSE(p.markAsCombo);
                   })},
        EditorCase{"VorekSwipeComboActionNode", R"({"Speed": "Any", "CustomCombo": true, "ComboCount": 4})",
                   "Vorek swipe combo: 4; Any", Kind::VorekSwipeCombo, OnVorek,
                   Is<VorekSwipeComboConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.speed, Speed::Any);
                       EXPECT_TRUE(p.markAsCombo);
                       EXPECT_TRUE(p.customCombo);
                       EXPECT_EQ(p.comboCount, 4);
                   })},
        EditorCase{"VorekSwipeComboActionNode", R"({"MarkAsCombo": false})", "Vorek swipe : 2; None",
                   Kind::VorekSwipeCombo, OnVorek, Is<VorekSwipeComboConditionParams>([](const auto& p) {
                       EXPECT_FALSE(p.customCombo);
                       EXPECT_EQ(p.comboCount, 2);
                   })},
        EditorCase{"VorekSimpleEventConditionNode",
                   R"({"GestureType": "Rub", "Speed": "Slow", "MarkAsCombo": true, "ActionsCount": 2})",
                   "Vorek Rub: ; Slow", Kind::VorekSimpleEvent, OnVorek,
                   [](const ScriptedConditionNodeParams* p) { EXPECT_EQ(p, nullptr); }},
        EditorCase{"VorekAnyEventComboConditionNode", R"({"MarkAsCombo": false})", "Vorek any event", Kind::VorekAnyEvent,
                   OnVorek, Is<VorekAnyEventComboConditionParams>([](const auto& p) { EXPECT_FALSE(p.markAsCombo); })},
        EditorCase{"VorekSimpleTapConditionNode", "{}", "Is vorek simple tap", Kind::VorekSimpleTap, OnVorek,
                   Is<VorekSimpleTapConditionParams>()},
        EditorCase{"VorekAnyEventWithSpeedConditionNode", R"({"Speed": "Fast"})", "Vorek any \xD1\x81ombo event: Fast",
                   Kind::VorekAnyEventWithSpeed, OnVorek, Is<VorekAnyEventWithSpeedConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.speed, Speed::Fast);
                       EXPECT_TRUE(p.markAsCombo);
                   })},
        EditorCase{"ScriptControledEventConditionNode", R"({"EventId": "door"})", "Script controled event: door",
                   Kind::ScriptControledEvent, OnEvents,
                   Is<ScriptControledEventConditionParams>([](const auto& p) { EXPECT_EQ(p.EventId, "door"); })},
        EditorCase{"ActionsIteratorEventConditionNode", R"({"IsIteratorAction": "complete"})",
                   "Is iteratorAction: complete", Kind::IteratorActionEvent, OnEvents,
                   Is<ActionsIteratorEventConditionParams>([](const auto& p) { EXPECT_EQ(p.eventId, "complete"); })},
        EditorCase{"IsGraffitiConditionNode",
                   R"({"Tag": "ink", "hasEventData": true, "eventData": "wall", "IsVorekGraffiti": true})",
                   "Is Complete vorek graffiti logic \n ink", Kind::IsGraffiti, OnEvents,
                   Is<IsGraffitiConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.tag, "ink");
                       EXPECT_TRUE(p.hasEventData);
                       EXPECT_EQ(p.eventData, "wall");
                       EXPECT_TRUE(p.isVorekGraffiti);
                   })},
        EditorCase{"IsGraffitiConditionNode", "{}", "Is Complete  graffiti logic \n ", Kind::IsGraffiti, OnEvents,
                   Is<IsGraffitiConditionParams>([](const auto& p) { EXPECT_EQ(p.tag, ""); })},
        EditorCase{"AfterNotificationGameStartConditionNode", R"({"InRange": true})",
                   "Is AfterNotificationGameStart event with: inRange", Kind::AfterNotificationGameStart, OnEvents,
                   Is<AfterNotificationGameStartConditionParams>([](const auto& p) { EXPECT_TRUE(p.inRange); })},
        EditorCase{"AfterNotificationGameStartConditionNode", "{}", "Is AfterNotificationGameStart event with: Overdue",
                   Kind::AfterNotificationGameStart, OnEvents, Is<AfterNotificationGameStartConditionParams>()},
        EditorCase{"MainScriptCompleteConditionNode", "{}", "MainScriptComplete", Kind::MainScriptCompleteCondition,
                   OnEvents, Is<MainScriptCompleteConditionParams>()},
        EditorCase{"IsLastSceneGraffitiConditionNode", "{}", "Is last scene graffiti", Kind::IsLastSceneGraffitiCondition,
                   OnEvents, Is<IsLastSceneGraffitiConditionParams>()},
        EditorCase{"IsGroupConditionNode", R"({"GroupId": "g1"})", "Is group: g1", Kind::IsGroupCondition, OnEvents,
                   Is<IsGroupConditionParams>([](const auto& p) { EXPECT_EQ(p.groupId, "g1"); })},
        EditorCase{"HasEndMessageConditionNode", R"({"EndMessage": "bye"})", "Has end script message: bye",
                   Kind::HasEndMessageCondition, OnEvents,
                   Is<HasEndMessageConditionParams>([](const auto& p) { EXPECT_EQ(p.message, "bye"); })},
        EditorCase{"IsToxicGraffitiConditionNode", R"({"CompletedAsToxic": true})",
                   "Is toxic graffiti completed as toxic: True", Kind::IsToxicGraffitiCondition, OnEvents,
                   Is<IsToxicGraffitiConditionParams>([](const auto& p) { EXPECT_TRUE(p.completedAsToxic); })},
        EditorCase{"IsToxicGraffitiConditionNode", "{}", "Is toxic graffiti completed as toxic: False",
                   Kind::IsToxicGraffitiCondition, OnEvents, Is<IsToxicGraffitiConditionParams>()},
        EditorCase{"IsVideoCompleteConditionNode", R"({"Tag": "intro"})", "Is video complete: intro",
                   Kind::IsVideoCompleteCondition, OnEvents,
                   Is<IsVideoCompleteConditionParams>([](const auto& p) { EXPECT_EQ(p.tag, "intro"); })},
        EditorCase{"IsVideoCompleteConditionNode", "{}", "Is video complete", Kind::IsVideoCompleteCondition, OnEvents,
                   Is<IsVideoCompleteConditionParams>()},
        EditorCase{"IsUnpauseGameConditionNode", R"({"IsDiary": true})", "Is diary unpause game",
                   Kind::IsUnpauseGameCondition, OnEvents,
                   Is<IsUnpauseGameConditionParams>([](const auto& p) { EXPECT_TRUE(p.isDiary); })},
        EditorCase{"IsUnpauseGameConditionNode", "{}", "Is  unpause game", Kind::IsUnpauseGameCondition, OnEvents,
                   Is<IsUnpauseGameConditionParams>()},
        EditorCase{"IsLastHudGraffitiConditionNode", "{}", "Is last hud graffiti", Kind::IsLastHudGraffitiCondition,
                   OnEvents, Is<IsLastHudGraffitiConditionParams>()},
        EditorCase{"IsRateUsEventCondition", R"({"Answer": "Bad"})", "IsRateUs: Bad", Kind::IsRateUsEventCondition,
                   OnEvents, Is<IsRateUsEventConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.rateUsAnswerType, RateUsAnswerType::Bad);
                   })},
        EditorCase{"IsRoomCondition", R"({"room": "@Kitchen"})", "IsRoom: kitchen", Kind::IsRoomCondition, OnEvents,
                   Is<IsRoomConditionParams>([](const auto& p) { EXPECT_EQ(p.roomName, "kitchen"); })},
        EditorCase{"IsRoomCondition", "{}", "IsRoom: ", Kind::IsRoomCondition, OnEvents,
                   Is<IsRoomConditionParams>([](const auto& p) { EXPECT_EQ(p.roomName, ""); })},
        EditorCase{"QuestionAnswerConditionNode", R"({"Answer": "No"})", "Question is: No", Kind::QuestionAnswerCondition,
                   OnEvents,
                   Is<QuestionAnswerConditionParams>([](const auto& p) { EXPECT_EQ(p.answer, QuestionResponseType::No); })},
        EditorCase{"QuestionAnswerConditionNode", "{}", "Question is: Any", Kind::QuestionAnswerCondition, OnEvents,
                   Is<QuestionAnswerConditionParams>([](const auto& p) { EXPECT_EQ(p.answer, QuestionResponseType::Any); })},
        EditorCase{"IsRoomTriggerConditionNode", R"({"eventData": "hall"})", "Is room trigger event: hall",
                   Kind::RoomTriggerEvent, OnEvents,
                   Is<IsRoomTriggerConditionParams>([](const auto& p) { EXPECT_EQ(p.EventData, "hall"); })},
        EditorCase{"PullScreenConditionNode", R"({"direction": "Up"})", "Is pull direction event: Up",
                   Kind::PullScreenCondition, OnEvents,
                   Is<PullScreenConditionParams>([](const auto& p) { EXPECT_EQ(p.direction, SwitchDirection::Up); })},
        EditorCase{"ScriptEndConditionNode", R"({"script": "@Chapter1"})", "End script: Chapter1",
                   Kind::ScriptEndCondition, OnEvents,
                   Is<ScriptEndConditionParams>([](const auto& p) { EXPECT_EQ(p.scriptTag, "Chapter1"); })},
        EditorCase{"ScriptEndConditionNode", "{}", "End script: ", Kind::ScriptEndCondition, OnEvents,
                   Is<ScriptEndConditionParams>([](const auto& p) { EXPECT_EQ(p.scriptTag, ""); })}));

// Authoring faults in the fields are refused with the file, node and field named.
TEST(ScriptedConditionsTest, WrongFieldsAreRefusedNamingTheField)
{
    using Vorek::Platform::Graph::GraphFormatError;
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    Vorek::ReactionConditionsEditor::RegisterStoryNodeTypes(registry);
    const ConstantTable constants;
    struct Fault {
        const char* type;
        const char* fields;
        const char* field;
    };
    for (const Fault& fault : {Fault{"VorekTapComboActionNode", R"({"Speed": "Slowly"})", "Speed"},
                               Fault{"VorekSwipeComboActionNode", R"({"ComboCount": "two"})", "ComboCount"},
                               Fault{"IsRoomCondition", R"({"room": "@Nowhere"})", "room"},
                               Fault{"IsRoomCondition", R"({"room": "@Delay"})", "room"},
                               Fault{"ScriptEndConditionNode", R"({"script": "Chapter1"})", "script"}}) {
        SCOPED_TRACE(fault.fields);
        auto node = registry.Create(fault.type);
        ASSERT_NE(node, nullptr);
        const nlohmann::json json = nlohmann::json::parse(fault.fields);
        Vorek::Platform::Graph::NodeFields fields(json, "Reactions.json", "cond", &constants);
        try {
            node->ReadFields(fields);
            ADD_FAILURE() << "accepted";
        } catch (const GraphFormatError& error) {
            EXPECT_EQ(error.file(), "Reactions.json");
            EXPECT_EQ(error.node(), "cond");
            EXPECT_EQ(error.field(), fault.field);
        }
    }
}

// ---- Through the condition runtime ---------------------------------------------------------

// A compiled graph, And(rub combo, any event with speed), evaluated deepest level
// first by the condition runtime: both conditions hold and mark the one request, the
// reaction may run, and nothing is logged.
TEST(ScriptedConditionsTest, ACompiledGraphOfTwoComboConditionsHoldsAndMarksItsRequestOnce)
{
    using namespace Vorek::ReactionConditionsEditor;
    Testing::StoryGraphTestWorld world;
    auto& root = world.Add<CanExecuteActions>("root");
    auto& both = world.Add<LogicConditionOperator>("both", [](auto& n) { n.Operator = LogicOperator::And; });
    auto& rub = world.Add<VorekRubComboActionNode>("rub", [](auto& n) { n.Speed = Speed::Slow; });
    auto& any = world.Add<VorekAnyEventWithSpeedConditionNode>("any", [](auto& n) { n.Speed = Speed::Slow; });
    world.Connect(both, "Result", root, "Param");
    world.Connect(rub, "Result", both, "Param1");
    world.Connect(any, "Result", both, "Param2");
    const auto entities = world.CompileReaction(root);

    Contexts& contexts = world.contexts;
    GameEntity& vorek = contexts.game->CreateEntity();
    vorek.AddUnsavableId(TriggeredId);
    vorek.isVorekState(true);
    vorek.AddRubEvent(3);
    vorek.AddReactionEventSpeed(Speed::Slow);
    LogicConfigEntity& container = contexts.logicConfig->CreateEntity();
    container.AddTriggeredObjectId(TriggeredId);
    LogicConfigEntity& request = contexts.logicConfig->CreateEntity();

    ConditionNodesLogicContainer logics(11);
    logics.Initialize();
    for (const auto& [uid, level] : world.levels) {
        LogicConfigEntity& node = *entities.at(uid);
        logics.GetNodeLogic(node.reactionConditionNodeType().Value)->Execute(contexts, node, &container, request);
    }

    EXPECT_TRUE(request.isCanCreateReactionLogicCommand());
    ASSERT_TRUE(request.hasVorekComboEvent());
    EXPECT_EQ(request.vorekComboEvent().Type, GestureType::Rub);
    EXPECT_EQ(request.vorekComboEvent().Speed, Speed::Slow);
    ASSERT_TRUE(contexts.calculations->hasMetricEvents());
    EXPECT_EQ(contexts.calculations->metricEvents().Events->size(), 2u);
    EXPECT_TRUE(world.log().records().empty());
}

} // namespace
