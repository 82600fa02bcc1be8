// The nodes of the commands that act on Vorek and on the player's relation to him, as
// a story file writes them: what each builds from its fields, the commands run in the
// logic passes, and the fields the loader refuses.

#include "support/TestWorld.h"

#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Moods/ChangeMoodParamAction.h"
#include "Logic/Actions/Moods/ChangeMoodPointsSetAction.h"
#include "Logic/Actions/Moods/ClearMoodParamsAction.h"
#include "Logic/Actions/Moods/SetVorekMoodAction.h"
#include "Logic/Actions/Reactions/SetRemoveShakeDetectorAction.h"
#include "Logic/Actions/Vorek/ChoreaControlAction.h"
#include "Logic/Actions/Vorek/RemoveVorekAction.h"
#include "Logic/Actions/Vorek/SetPlayerGenderAction.h"
#include "Logic/Actions/Vorek/SetTrustInRangeAction.h"
#include "Logic/Actions/Vorek/SetVorekAnimationsSetAction.h"
#include "Logic/Actions/Vorek/SetVorekChoreaAction.h"
#include "Logic/Actions/Vorek/TriggerVorekChoreaAction.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/CharacterActionNodes.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Logic::Actions::Reactions::SetOrRemoveShakeDetectorActionNode;
using Vorek::Logic::Actions::Reactions::SetRemoveShakeDetectorAction;
using Vorek::Testing::TestWorld;

namespace {

// Dropping the file name from __FILE__ leaves tests/Logic/Actions, and climbing two levels from
// there leads to tests/support/stories.
const std::filesystem::path Stories = std::filesystem::path(__FILE__).parent_path() / "../../support/stories";
constexpr std::uint64_t VorekId = 7;

// The nodes of a story fixture, read by the story loader.
class CharacterActionNodesTest : public ::testing::Test {
protected:
    CharacterActionNodesTest() : world(Stories / "actions-character-nodes") {}

    // The lookup is typed: the uid has to name a node that the story holds as a T. A null result
    // becomes an exception, which gtest reports as a failure of the running test, so callers can
    // use the reference without a check.
    template <class T>
    T& Node(const std::string& uid)
    {
        T* node = world.configs.ReactionsLogicConfig->GetNode<T>(uid);
        if (node == nullptr) throw std::logic_error("no node " + uid);
        return *node;
    }
    // The command the node puts on a command entity.
    template <class T>
    T& Built(const VerticalCommandLogicNode& node)
    {
        // A new entity is made on each call and is left in the context, so two calls for one node
        // give two command entities. The node appends its command to the entity's list, which is
        // why the last element is the one examined.
        LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
        node.InitializeAction(entity);
        // The pointer form of dynamic_cast yields null for a command of another type, and the
        // throw below turns that into a test failure that says so.
        auto* logic = dynamic_cast<T*>(entity.executeCommandsAction().Commands->back().get());
        if (logic == nullptr) throw std::logic_error("another command");
        return *logic;
    }

    TestWorld world;
};

TEST_F(CharacterActionNodesTest, EachNodeOfTheStoryBuildsItsCommandFromItsFieldsAndShowsItsCaption)
{
    // The two shake nodes cover both directions and two ways of naming a target. The caption's
    // verb follows the remove flag, and its tail spells out the target by Tag or by ProcessingTag.
    auto& shakeAdd = Node<SetOrRemoveShakeDetectorActionNode>("shake-add");
    const auto& add = Built<SetRemoveShakeDetectorAction>(shakeAdd);
    EXPECT_FALSE(add.isRemove);
    EXPECT_TRUE(add.withShakeEffect);
    EXPECT_EQ(add.Target.TargetType, ActionTargetType::TagId);
    EXPECT_EQ(add.Target.Tag, "phone");
    EXPECT_EQ(shakeAdd.DisplayName(), "Set shake detector to: Tag: phone");
    auto& shakeRemove = Node<SetOrRemoveShakeDetectorActionNode>("shake-remove");
    const auto& remove = Built<SetRemoveShakeDetectorAction>(shakeRemove);
    EXPECT_TRUE(remove.isRemove);
    EXPECT_FALSE(remove.withShakeEffect);
    EXPECT_EQ(remove.Target.ProcessingTag, "shaker");
    EXPECT_EQ(shakeRemove.DisplayName(), "Remove shake detector to: ProcessingTag: shaker");

    auto& play = Node<ChoreaControlNode>("chorea-play");
    EXPECT_EQ(Built<ChoreaControlAction>(play).existTime, 2.5f);
    EXPECT_EQ(Built<ChoreaControlAction>(play).tagId, "dance");
    EXPECT_FALSE(Built<ChoreaControlAction>(play).stopAction);
    // The caption keeps a leading blank when nothing is stopped. With the stop flag "Stop " goes
    // in front of it, which gives the two blanks in the caption expected for chorea-stop.
    EXPECT_EQ(play.DisplayName(), " Chorea with time: 2.5 with tag: dance");
    auto& stop = Node<ChoreaControlNode>("chorea-stop");
    EXPECT_TRUE(Built<ChoreaControlAction>(stop).stopAction);
    // The stop caption still prints the time and the tag, here as 0 and as nothing.
    EXPECT_EQ(stop.DisplayName(), "Stop  Chorea with time: 0 with tag: ");

    auto& gender = Node<SetPlayerGenderActionNode>("gender");
    EXPECT_EQ(Built<SetPlayerGenderAction>(gender).playerGender, ::GenderType::They);
    EXPECT_EQ(gender.DisplayName(), "Set player gender: They");

    auto& trigger = Node<TriggerVorekChoreaActionNode>("trigger-chorea");
    Built<::TriggerVorekChoreaAction>(trigger);
    EXPECT_EQ(trigger.DisplayName(), "TriggerVorekChorea");

    // isGood picks Love's component index, else Shark's.
    struct ParamCase {
        std::string uid;
        float value;
        int component;
        std::string caption;
    };
    // Both directions of the flag are covered: love-up has to carry 12.5 to Love's index and
    // shark-down -3 to Shark's. The caption prints the number without trailing zeros, so -3.0
    // reads as -3.
    for (const ParamCase& c : {ParamCase{"love-up", 12.5f, GameComponentsLookup::Love, "Change love param: 12.5"},
                               ParamCase{"shark-down", -3.0f, GameComponentsLookup::Shark, "Change shark param: -3"}}) {
        SCOPED_TRACE(c.uid);
        auto& node = Node<ChangeMoodParamActionNode>(c.uid);
        EXPECT_EQ(Built<ChangeMoodParamAction>(node).value, c.value);
        EXPECT_EQ(Built<ChangeMoodParamAction>(node).componentId, c.component);
        EXPECT_EQ(node.DisplayName(), c.caption);
    }

    auto& points = Node<ChangeMoodPointsSetActionNode>("points");
    EXPECT_EQ(Built<ChangeMoodPointsSetAction>(points).setName, "Calm");
    EXPECT_EQ(points.DisplayName(), "Change Mood Points Set: Calm");
    auto& clear = Node<ClearMoodParamsActionNode>("clear");
    Built<ClearMoodParamsAction>(clear);
    EXPECT_EQ(clear.DisplayName(), "Clear mood params");
    auto& mood = Node<SetVorekMoodActionNode>("mood");
    EXPECT_EQ(Built<SetVorekMoodAction>(mood).vorekMood, ::VorekMood::Aggro);
    EXPECT_EQ(mood.DisplayName(), "Set vorek mood: Aggro");
    auto& trust = Node<SetTrustInRangeActionNode>("trust");
    EXPECT_EQ(Built<SetTrustInRangeAction>(trust).min, 3);
    EXPECT_EQ(Built<SetTrustInRangeAction>(trust).max, 6);
    EXPECT_EQ(trust.DisplayName(), "Set vorek trust in range: 3 to 6");

    auto& removeVorek = Node<::RemoveVorekActionNode>("remove");
    Built<::RemoveVorekAction>(removeVorek);
    EXPECT_EQ(removeVorek.DisplayName(), "Remove vorek");
    auto& set = Node<::SetVorekAnimationsSetActionNode>("set");
    EXPECT_EQ(Built<::SetVorekAnimationsSetAction>(set).setName, "Sleepy");
    EXPECT_EQ(set.DisplayName(), "Set vorek animationSet: Sleepy");
    // An empty set name still builds a command; the node passes the empty string on and does not
    // refuse it.
    EXPECT_EQ(Built<::SetVorekAnimationsSetAction>(Node<::SetVorekAnimationsSetActionNode>("set-none")).setName, "");
    auto& countdown = Node<::SetVorekChoreaActionNode>("countdown");
    EXPECT_EQ(Built<::SetVorekChoreaAction>(countdown).min, 4) << "MinimumActions is the lower bound";
    EXPECT_EQ(Built<::SetVorekChoreaAction>(countdown).max, 9);
    EXPECT_EQ(countdown.DisplayName(), "Set vorek chorea: 4 - 9");

    // One command object serves every command the node fills.
    EXPECT_EQ(&Built<::SetVorekChoreaAction>(countdown), &Built<::SetVorekChoreaAction>(countdown));
}

TEST_F(CharacterActionNodesTest, TheCommandsOfTheStoryNodesRunInTheLogicPasses)
{
    world.Start();
    GameEntity& vorek = world.contexts.game->CreateEntity();
    vorek.isVorekState(true);
    vorek.AddUnsavableId(VorekId);
    vorek.AddCurrentVorekRoom("Room1_1");
    LogicConfigEntity& command = world.PushCommand(VorekId, "vorek", 11);
    // The three nodes append to the same command entity, so one pushed command carries three
    // actions that run within a single frame.
    Node<SetPlayerGenderActionNode>("gender").InitializeAction(command);
    Node<SetTrustInRangeActionNode>("trust").InitializeAction(command);
    Node<::RemoveVorekActionNode>("remove").InitializeAction(command);
    // The trust node's range is 3 to 6, so the scripted 5 is a value that a real draw could give.
    // It has to be queued before the frame, because the draw happens while the command runs.
    world.random.Ints({5});
    world.Frame();
    EXPECT_EQ(vorek.playerGender().GenderType, ::GenderType::They);
    EXPECT_EQ(vorek.trust().Value, 5);
    // The room given at the start is gone, which shows that the last of the three actions ran too.
    EXPECT_FALSE(vorek.hasCurrentVorekRoom());
}

// Bad fields, as the registry reads them for the loader.
TEST(CharacterActionNodeFieldsTest, ABadFieldIsAFormatErrorNamingTheField)
{
    using Json = nlohmann::json;
    // No world or story file is needed here: the registry is filled directly, and a node is
    // created by its type name and then read from JSON held in memory.
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    RegisterCharacterActionNodeTypes(registry);
    // One refused input: the node type, the JSON fields handed to it, and the field name the error
    // has to carry.
    struct Bad {
        std::string type;
        Json fields;
        std::string field;
    };
    // The cases cover names outside an enum (Mood, PlayerGender), JSON values of the wrong type
    // (text for a number, a number for a flag or a string) and a bad value inside a nested object.
    // In the nested case the error names the outer field, Target, and not TargetType.
    for (const Bad& bad : std::vector<Bad>{
             {"SetVorekMoodActionNode", Json{{"Mood", "Happy"}}, "Mood"},
             {"SetPlayerGenderActionNode", Json{{"PlayerGender", "It"}}, "PlayerGender"},
             {"SetTrustInRangeActionNode", Json{{"min", "three"}}, "min"},
             {"ChangeMoodParamActionNode", Json{{"isGood", 1}}, "isGood"},
             {"SetVorekAnimationsSetActionNode", Json{{"animationSet", 3}}, "animationSet"},
             {"SetOrRemoveShakeDetectorActionNode", Json{{"Target", {{"TargetType", "Phone"}}}}, "Target"},
         }) {
        SCOPED_TRACE(bad.type);
        std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create(bad.type);
        ASSERT_NE(node, nullptr);
        // The file name and the node id are plain labels here. No file is opened; the reader
        // carries them so that an error can say where it arose, and the checks below expect them
        // back unchanged.
        Vorek::Platform::Graph::NodeFields reader(bad.fields, "story.json", "n1");
        try {
            node->ReadFields(reader);
            // Reached when the bad value was accepted. ADD_FAILURE records that without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            EXPECT_EQ(error.file(), "story.json");
            EXPECT_EQ(error.node(), "n1");
            EXPECT_EQ(error.field(), bad.field);
        }
    }
}

} // namespace
