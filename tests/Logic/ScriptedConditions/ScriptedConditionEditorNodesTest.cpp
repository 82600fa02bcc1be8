// The predefined conditions' editor nodes: read from story fields, with their
// captions, pools and records; and a compiled graph of two combo conditions evaluated
// through the condition runtime.

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Logic/ConditionNodesLogicContainer.h"
#include "Logic/ReactionConditionsEditor/StoryGraphTestWorld.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionNodes.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionParams.h"
#include "Logic/ReactionConditionsEditor/StoryNodeTypes.h"
#include "Logic/ScriptedConditions/ScriptedConditionEditorCases.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace Vorek::Logic;
using ScriptedConditionEditorTesting::EditorCase;
using ScriptedConditionEditorTesting::EditorCases;
using Speed = ReactionSpeedType;

// Joins the two sides of the runtime test: the game entity has this as its id, and the container
// names it as the triggered object.
constexpr std::uint64_t TriggeredId = 700;

// ---- Editor nodes ------------------------------------------------------------------------

class ConstantTable final : public Vorek::Platform::Graph::GraphAssetTable {
public:
    // "Kitchen" holds a string and "Delay" a timer, so a string field that names "Delay" finds an
    // asset of the wrong type. That is a different fault from the null returned for an unknown
    // name.
    std::shared_ptr<const Vorek::Platform::Graph::GraphAsset> FindAsset(std::string_view name) const override
    {
        if (name == "Kitchen") return std::make_shared<Vorek::Configs::EditorConstants::StringSOValue>("kitchen");
        if (name == "Delay") return std::make_shared<Vorek::Configs::EditorConstants::TimerValueConstant>(1.5f);
        return nullptr;
    }
};

// Adds nothing to the GoogleTest base; the parameterised test needs a class of its own to be named
// after.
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
    // A field left over would mean that the node ignores something the story sets, so a case's
    // JSON may hold just the fields its node reads.
    EXPECT_EQ(fields.UnreadFields(), std::vector<std::string>{});

    Testing::StoryGraphTestWorld world;
    // The graph takes the node over and `made` is null from here on; what follows goes through the
    // reference.
    auto& node = world.graph.AddNode(std::move(made), "cond", c.type);
    // Compilation starts at a root, so the condition is hung below one that takes its result.
    auto& root = world.Add<CanExecuteActions>("root");
    world.Connect(node, "Result", root, "Param");

    EXPECT_EQ(node.DisplayName(), c.caption);
    const auto* editor = dynamic_cast<const ScriptedConditionEditorNode*>(&node);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ComponentIndex(), c.componentIndex);
    // The node pools on the same component that it compares, so both indices have to match the one
    // in the case.
    EXPECT_EQ(editor->ComparedParamIndex(), c.componentIndex);
    EXPECT_EQ(editor->OutputValue().type, ConditionOutputType::Bool);

    const auto entities = world.CompileReaction(root);
    LogicConfigEntity& compiled = *entities.at("cond");
    EXPECT_EQ(compiled.reactionConditionNodeType().Value, ReactionConditionNodeType::ScriptedConditionNode);
    ASSERT_TRUE(compiled.hasScriptedConditionNode());
    EXPECT_EQ(compiled.scriptedConditionNode().Type, c.kind);
    // Handed over as a bare pointer, null when there is no record; the compiled node keeps the
    // record alive during the check.
    c.checkRecord(compiled.scriptedConditionNode().Params.get());
    // The root reads the node's result.
    EXPECT_EQ(entities.at("root")->logicOperatorNodeId().Value, compiled.commonId().Value);
    EXPECT_TRUE(world.log().records().empty());
}

// Each element of EditorCases() runs as a test of its own, so one failing case does not stop the
// others. GoogleTest prints a case through its stream operator, by type and fields.
INSTANTIATE_TEST_SUITE_P(Kinds, ScriptedConditionEditorTable, ::testing::ValuesIn(EditorCases()));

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
    // The faults in turn: a name that is no speed, text where a number belongs, a constant the
    // table does not have, a constant of the wrong type, and plain text for a script field.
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
            // Reached when ReadFields returns normally. An exception of another class is not
            // caught here and fails the test through GoogleTest.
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
    // Both conditions below ask for the same speed, and a single rub has to satisfy the two of
    // them, since And fails if either does.
    auto& both = world.Add<LogicConditionOperator>("both", [](auto& n) { n.Operator = LogicOperator::And; });
    auto& rub = world.Add<VorekRubComboActionNode>("rub", [](auto& n) { n.Speed = Speed::Slow; });
    auto& any = world.Add<VorekAnyEventWithSpeedConditionNode>("any", [](auto& n) { n.Speed = Speed::Slow; });
    world.Connect(both, "Result", root, "Param");
    world.Connect(rub, "Result", both, "Param1");
    world.Connect(any, "Result", both, "Param2");
    // Compiled once the edges are in place, because the nodes are reached from the root through
    // them.
    const auto entities = world.CompileReaction(root);

    Contexts& contexts = world.contexts;
    GameEntity& vorek = contexts.game->CreateEntity();
    vorek.AddUnsavableId(TriggeredId);
    vorek.isVorekState(true);
    vorek.AddRubEvent(3);
    vorek.AddReactionEventSpeed(Speed::Slow);
    LogicConfigEntity& container = contexts.logicConfig->CreateEntity();
    container.AddTriggeredObjectId(TriggeredId);
    // The conditions put their mark on this entity and the root its permission, so the results are
    // read here and not from the container.
    LogicConfigEntity& request = contexts.logicConfig->CreateEntity();

    ConditionNodesLogicContainer logics(11);
    // Has to come before the lookups in the loop.
    logics.Initialize();
    // An operator needs the results of its inputs, so the order matters: "rub" and "any" run
    // first, then "both", then "root". The other way round, the root would be asked before there
    // was a result.
    for (const auto& [uid, level] : world.levels) {
        LogicConfigEntity& node = *entities.at(uid);
        logics.GetNodeLogic(node.reactionConditionNodeType().Value)->Execute(contexts, node, &container, request);
    }

    EXPECT_TRUE(request.isCanCreateReactionLogicCommand());
    ASSERT_TRUE(request.hasVorekComboEvent());
    // The mark names the gesture that took place, a rub, although one of the two conditions
    // accepts any event of that speed.
    EXPECT_EQ(request.vorekComboEvent().Type, GestureType::Rub);
    EXPECT_EQ(request.vorekComboEvent().Speed, Speed::Slow);
    ASSERT_TRUE(contexts.calculations->hasMetricEvents());
    // Both conditions report when they hold, so two events go out for the one mark on the request.
    EXPECT_EQ(contexts.calculations->metricEvents().Events->size(), 2u);
    EXPECT_TRUE(world.log().records().empty());
}

} // namespace
