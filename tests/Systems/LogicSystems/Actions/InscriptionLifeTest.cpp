// One inscription's whole life through its script, with no interaction system: the
// test raises the step event where a tap would.

#include "Systems/LogicSystems/Actions/LogicEventProbe.h"

#include "Configs/ContentError.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/ComponentModifiers/InscriptionModifiers.h"
#include "Constants.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/GraffitiLogicActionNodes.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"
#include "Logic/ScriptGraphPriority.h"
#include "Systems/GraffitiLogicSystems/GraffitiLogicSystems.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Vorek::Testing::LogicEventProbe;
using Vorek::Testing::SeenEvent;
using Vorek::Testing::TestWorld;

namespace {

// The first two tests load this story as it stands; the last one borrows only its graph files.
const std::filesystem::path LifeStory =
    std::filesystem::path(__FILE__).parent_path() / "../../../support/stories/inscription-life";

// Drives a wall from attachment to its end while the root graph waits on its own node. The attach
// command is pushed by hand, and the phases then follow from the wall's script.
TEST(InscriptionLife, TheStoryAttachesTheLogicRunsThePhasesAndTheWaitingGraphHearsTheEnd)
{
    TestWorld world(LifeStory);
    // The probe keeps the events it sees, so an event that is gone by the end of a frame can still
    // be checked after several frames.
    LogicEventProbe& probe = world.ReplaceMember<LogicEventProbe>("MoodsFeature", world);
    world.Start();
    // Reaction choice draws among the reactions that answer an event.
    for (int i = 0; i < 8; ++i) world.random.Ints({0});
    GameEntity& root = *world.contexts.game->logicRootGraphContainerEntity();
    root.ReplaceLogicScriptMode("Root", "root-wait", 0);
    // The root's place in its script; empty once the script has ended.
    auto rootNode = [&root] { return root.hasLogicScriptMode() ? root.logicScriptMode().ScriptNodeId : std::string(); };

    GameEntity& wall = world.contexts.game->CreateEntity();
    wall.AddTag("wall");
    wall.isGraffiti(true);
    // Starts fully transparent, so an alpha of 1 later can only come from the initialize phase.
    wall.AddColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto logic = world.configs.ReactionsLogicConfig->InscriptionLogics.find("WallLogic");
    ASSERT_NE(logic, world.configs.ReactionsLogicConfig->InscriptionLogics.end());
    world.PushCommand(1, "attach", 5)
        .AddSetEntityLogicScriptAction(
            logic->second->GetEntityScriptLogicRuntime(), ActionTargetInfo{ActionTargetType::TagId, "wall", {}, {}},
            Vorek::Constants::LogicReactionsPriority::GetScriptGraphUserPriority(ScriptGraphUserType::Object),
            Vorek::Constants::LogicReactionsPriority::GetScriptGraphPriority(ScriptGraphPriority::Default));
    // Several frames are run because attaching and the phases pass work on through commands and
    // events, and the checks below concern the settled state.
    for (int i = 0; i < 3; ++i) world.Frame();

    // Shown by the initialize phase, then armed for a tap by the step phase.
    EXPECT_FLOAT_EQ(wall.color().Value.a, 1.0f);
    EXPECT_TRUE(wall.isTapGraffitiLogic());
    EXPECT_EQ(wall.logicScriptMode().ScriptId, "Wall");
    EXPECT_FALSE(wall.isDestructed());
    // The root must still be waiting here; otherwise its leaving the node later would prove
    // nothing about the end of the inscription.
    EXPECT_EQ(rootNode(), "root-wait");

    Vorek::Systems::GraffitiLogicSystems::RaiseNextStep(world.contexts, wall);
    for (int i = 0; i < 3; ++i) world.Frame();

    EXPECT_TRUE(wall.isDestructed());
    bool completed = false;
    for (const SeenEvent& seen : probe.seen) completed = completed || seen.type == GameLogicEvent::CompleteGraffitiLogic;
    EXPECT_TRUE(completed);
    EXPECT_NE(rootNode(), "root-wait");
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// Reads a node from JSON, then checks the commands it fills and the modifiers it prepares, without
// running a frame.
TEST(InscriptionLife, TheGraffitiLogicNodeGivesItsParamsToTheModifiersOfTheirClass)
{
    TestWorld world(LifeStory);
    world.Start();
    const auto& story = *world.configs.ReactionsLogicConfig;
    // The JSON lists the end phase's params first and names no target. The test relies on both:
    // params must find their modifier by class, and the target must fall back to its default.
    const nlohmann::json json = nlohmann::json::parse(R"({"LogicScriptConfig": "WallLogic", "GraphPriority": "HightPriority",
        "Params": [{"class": "CompleteDestructableEndInscriptionLogicParams", "LoveChange": 4},
                   {"class": "InscriptionRubLogicParams"}], "SetCustomParams": true, "Test": true})");
    Vorek::ReactionConditionsEditor::SetGraffitiScriptLogic node;
    Vorek::Platform::Graph::NodeFields fields(json, "Wall.json", "attach", &story);
    node.ReadFields(fields);
    // The editor's switches are fields of the node, not unknown ones.
    EXPECT_TRUE(fields.UnreadFields().empty());
    EXPECT_TRUE(node.SetCustomParams);
    EXPECT_TRUE(node.Test);
    EXPECT_EQ(node.DisplayName(), "Set graffiti logic: WallLogic");

    LogicConfigEntity& first = world.contexts.logicConfig->CreateEntity();
    LogicConfigEntity& second = world.contexts.logicConfig->CreateEntity();
    node.InitializeAction(first);
    node.InitializeAction(second);
    const SetEntityLogicScriptActionComponent& action = first.setEntityLogicScriptAction();
    ASSERT_NE(action.EntityLogicScriptConfig, nullptr);
    // Both commands and the node share one runtime object, so the modifiers are prepared once for
    // the node and not for each command.
    EXPECT_EQ(action.EntityLogicScriptConfig, second.setEntityLogicScriptAction().EntityLogicScriptConfig);
    EXPECT_EQ(action.EntityLogicScriptConfig, node.RuntimeScriptLogic());
    // The JSON gives no target, so these values are the node's defaults.
    EXPECT_EQ(action.TargetInfo.TargetType, ActionTargetType::ProcessingTag);
    EXPECT_EQ(action.TargetInfo.ProcessingTag, "defaultProcessingTag");
    EXPECT_EQ(action.GraphPriority,
              Vorek::Constants::LogicReactionsPriority::GetScriptGraphPriority(ScriptGraphPriority::HightPriority));
    const auto& modifiers = *action.EntityLogicScriptConfig->Modifiers;
    ASSERT_EQ(modifiers.size(), 3u);
    // The first entry of Params lands on the third modifier, because the class decides and not the
    // position.
    EXPECT_EQ(modifiers[2]->ModifierParams(), node.Params[0]);
    // The tap step has no params and keeps none; the asset's own modifier is untouched.
    EXPECT_EQ(modifiers[1]->ModifierParams(), nullptr);
    // The node's params say 4 while the asset still says 0. The runtime must therefore work on its
    // own copies of the modifiers, or one node's params would leak into every other use of
    // "WallLogic".
    EXPECT_EQ(std::static_pointer_cast<CompleteDestructableEndInscriptionLogicParams>(
                  story.InscriptionLogics.find("WallLogic")->second->EndLogicModifier->ModifierParams())
                  ->LoveChange,
              0);

    // A node that was never read has no script to name, and its caption says so.
    Vorek::ReactionConditionsEditor::SetEntityLogicScriptActionNode empty;
    EXPECT_EQ(empty.DisplayName(), "Set graffiti logic: Empty!!!!");
}

// Each case breaks only the LogicComponent entry and expects an error that names the config file
// and the exact path of the field.
TEST(InscriptionLife, AStoryWithABrokenPhaseModifierDoesNotLoadAndNamesTheField)
{
    struct Case {
        std::string modifier;
        std::string where;
    };
    // The cases are an unknown class, a value that the Sign field does not accept, an end-phase
    // modifier put in the step's place, and an empty CharDelta list. A wrong class is reported at
    // "class", a wrong param at its own name below "Params".
    const std::vector<Case> cases{
        {R"({"class": "NoSuchLogic"})", "InscriptionLogics.WallLogic.LogicComponent.class"},
        {R"({"class": "InscriptionRubLogic", "Params": {"Sign": "up"}})", "InscriptionLogics.WallLogic.LogicComponent.Params.Sign"},
        {R"({"class": "CompleteDestructableEndInscriptionLogic"})", "InscriptionLogics.WallLogic.LogicComponent.class"},
        {R"({"class": "TextAssembleInitializationLogic", "Params": {"TrianglesDelta": [{"Min": 0, "Max": 1}], "CharDelta": []}})",
         "InscriptionLogics.WallLogic.LogicComponent.Params.CharDelta"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.modifier);
        // Every case gets a fresh folder with the intact graphs, so the config written next holds
        // the only fault.
        const std::filesystem::path folder = Vorek::Testing::FreshTempFolder("vorek-inscription-story");
        for (const char* graph : {"Root.json", "Wall.json"})
            std::filesystem::copy_file(LifeStory / graph, folder / graph);
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the loader opens it.
        std::ofstream(folder / "ReactionsLogicConfig.json")
            << R"({"RootGraph": "Root", "Graphs": ["Root.json", "Wall.json"], "InscriptionLogics": {"WallLogic": )"
            << R"({"Type": "SimpleTap", "Script": "Wall", "LogicComponent": )" << broken.modifier << "}}}";
        // Loading without an exception is the failure here. An exception of another type is not
        // caught and fails the test too.
        try {
            Vorek::Configs::LoadReactionsLogicConfig(folder);
            ADD_FAILURE() << "the story loaded";
        } catch (const Vorek::Configs::ContentError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("ReactionsLogicConfig.json"), std::string::npos) << text;
            EXPECT_NE(text.find(broken.where), std::string::npos) << text;
        }
        std::filesystem::remove_all(folder);
    }
}

} // namespace
