// The story's commands for questions, widgets and HUD pieces read from their nodes as
// a story file writes them, and from the command lists an asset keeps, then run.

#include "support/TestWorld.h"

#include "Configs/Logic/InscriptionSpawnLogic.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Questions/SetQuestionAction.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/UIWidgetActionNodes.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Logic::Actions::Questions::SetQuestionAction;
using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Testing::TestWorld;
using Json = nlohmann::json;

namespace {

// The folder is found from this source's own path: three levels up from tests/Logic/Actions/UI is
// tests, and the story lies under support/stories there. The working directory matters only if the
// compiler was given a relative path.
const std::filesystem::path LifeStory =
    std::filesystem::path(__FILE__).parent_path() / "../../../support/stories/inscription-life";

// Each case goes through two lambdas: read turns JSON fields into a node, and built turns that
// node into its command. Display names are checked on the node, and defaults mostly on the
// command, because that is what runs in the game.
TEST(UIWidgetActionNodesTest, NodesBuildTheirCommandsFromTheirFieldsWithTheirDefaults)
{
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    RegisterUIWidgetActionNodeTypes(registry);
    // RefuseUnread has to come after ReadFields, since it judges the fields by what the node has
    // asked for by then. A misspelled field in a case below would therefore throw here instead of
    // passing unnoticed. The uid goes only to the reader, not to the node itself.
    const auto read = [&](const std::string& type, const Json& fields, const std::string& uid = "n1") {
        std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create(type);
        // An unregistered type name stops the test with that name instead of a null dereference at
        // ReadFields.
        if (!node) throw std::logic_error("no node type " + type);
        Vorek::Platform::Graph::NodeFields reader(fields, "story.json", uid, nullptr);
        node->ReadFields(reader);
        reader.RefuseUnread();
        return node;
    };
    // The world is local and dies on return, but the result is a copy of the shared pointer, so
    // the command outlives the entity that held it. The casts at the call sites then check its
    // class.
    const auto built = [](const Vorek::Platform::Graph::Node& node) {
        TestWorld world;
        LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
        // Casting to a reference throws std::bad_cast for a node that is no vertical command node,
        // so a wrong type can't slip through as null.
        dynamic_cast<const VerticalCommandLogicNode&>(node).InitializeAction(entity);
        return entity.executeCommandsAction().Commands->back();
    };

    // DataName is left out on purpose, so that its default can be checked on the command below.
    auto question = read("SetQuestionActionNode", Json{{"QuestionKey", "q"}, {"Question25", "q25"},
                                                       {"BackgroundName", "Dark"}, {"CounterType", "Inverse"},
                                                       {"UndefaultAnswers", true}, {"YesKey", "y"}, {"NoKey", "n"}});
    EXPECT_EQ(question->DisplayName(), "Set question: q; q25 with back: Dark");
    const auto asked = std::dynamic_pointer_cast<SetQuestionAction>(built(*question));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->dataName, "QuestionDataName") << "an empty DataName takes the default tag";
    EXPECT_EQ(asked->counterType, ::QuestionResponseCouterType::Inverse);
    EXPECT_TRUE(asked->undefaultAnswers);
    EXPECT_EQ(asked->noKey, "n");

    // A random mood text without a tag is keyed and tagged by the node's UID.
    Vorek::Platform::Graph::Graph graph("Hud");
    // This node is added to a graph instead of going through read, because its key and tag come
    // from the node's own UID and AddNode is what gives it one.
    auto& rng = graph.AddNode(registry.Create("ShowHudTextWithLogicActionNode"), "rng-uid",
                              "ShowHudTextWithLogicActionNode");
    // TextLocalKey is filled in to show that the random mood wins over it: the command's textKey
    // comes out as rng-uid, not as unused.
    const Json rngFields{{"IsRngMoodKey", true}, {"logicType", "SimpleTap"}, {"TextLocalKey", "unused"}};
    Vorek::Platform::Graph::NodeFields rngReader(rngFields, "story.json", "rng-uid", nullptr);
    rng.ReadFields(rngReader);
    EXPECT_EQ(rng.DisplayName(), "Show hud text rng mood");
    const auto mood = std::dynamic_pointer_cast<ShowHudTextWithLogicAction>(built(rng));
    ASSERT_NE(mood, nullptr);
    EXPECT_EQ(mood->textKey, "rng-uid");
    EXPECT_EQ(mood->tagId, "rng-uid");
    EXPECT_EQ(mood->scriptType, ::InscriptionScriptType::SimpleTap);
    EXPECT_EQ(mood->source, "rng-uid");
    // Without the random mood the local key serves as both text key and tag: k gives textKey k and
    // tagId k. The logic type is left out as well and shows as None in the display name.
    const auto fromKey = read("ShowHudTextWithLogicActionNode",
                              Json{{"TextLocalKey", "k"}, {"text25Key", "k25"}, {"GroupId", "g"}});
    EXPECT_EQ(fromKey->DisplayName(), "Show: k; type: None");
    const auto hud = std::dynamic_pointer_cast<ShowHudTextWithLogicAction>(built(*fromKey));
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->textKey, "k");
    EXPECT_EQ(hud->tagId, "k");
    EXPECT_TRUE(hud->isInteractable) << "interactable by default";
    EXPECT_EQ(hud->text25key, "k25");
    EXPECT_EQ(hud->groupId, "g");

    auto widget = read("WaitRestartWidgetNode", Json{{"IsRemoveAction", true}});
    EXPECT_EQ(widget->DisplayName(), "Remove wait restart widget");
    auto here = read("SpawnSomethingHereEventActionNode", Json{{"RoomDirection", "Left"}, {"Tag", "t"}});
    EXPECT_EQ(here->DisplayName(), "SpawnSomethingHereEvent: Left");
    EXPECT_EQ(std::dynamic_pointer_cast<SpawnSomethingHereEventAction>(built(*here))->direction, ::SwitchDirection::Left);
    // Position is a plain array in x, y, z order, and the target is a nested object with its own
    // type and tag.
    auto position = read("SetPositionToUIElementFromWorld",
                         Json{{"Position", {1, 2, 3}}, {"Target", {{"TargetType", "TagId"}, {"Tag", "x"}}}});
    const auto moved = std::dynamic_pointer_cast<SetPosition>(built(*position));
    EXPECT_EQ(moved->position, (Vorek::Platform::Engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(moved->targetInfo.Tag, "x");
    auto pointer = read("SetHudTextTutorialPointerActionNode", Json{{"TargetTagId", "x"}, {"Type", "Tap"}});
    EXPECT_EQ(pointer->DisplayName(), "SetHudTextTutorialPointer: Tap to: x");
    auto rate = read("SetRateUsActionNode", Json{{"LocalizationConfig", "L"}});
    EXPECT_EQ(rate->DisplayName(), "SetRateUsAction");
    // None of these nodes requires a field, so an empty object must be enough to build each
    // command.
    for (const char* type : {"SetScoresCutsceneActionNode", "ActivateSettingsAboutUsActionNode",
                             "ClearHudAnimationActionNode"})
        EXPECT_NE(built(*read(type, Json::object())), nullptr) << type;

    // An unknown enum name is a format error and does not fall back to a default counter type.
    EXPECT_THROW(read("SetQuestionActionNode", Json{{"CounterType", "Twice"}}), Vorek::Platform::Graph::GraphFormatError);
}

} // namespace

// The story commands an asset may keep in its command lists, read from a spawn
// description's follow-ups and run as the spawn command would run them.
TEST(UIWidgetRoomTriggerTest, CommandsKeptInAnAssetLoadByTheirClassAndRun)
{
    // The list holds two commands of one class and a repeated Left, so it covers both several
    // instances of a class and duplicate directions.
    const auto record = Json::parse(R"({"type": "HudInscriptionLogic", "fields": {"Key": "k", "additionalActions": [
        {"type": "SetCameraBlockerAction", "fields": {"blockDirection": ["Left", "Left", "Up"]}},
        {"type": "SetSessionEndedMarkerAction", "fields": {"isRemoveAction": false}},
        {"type": "SpawnRoomStateEventTrigger", "fields": {"room": "A", "eventData": "here"}},
        {"type": "SpawnRoomStateEventTrigger", "fields": {"room": "B", "eventData": "there"}},
        {"type": "PlaySoundEventAction", "fields": {"path": "event:/Asset/Knock"}}]}})");
    const auto read = Vorek::Configs::ReadInscriptionSpawnLogic(record, "Story/Asset.json", nullptr);
    ASSERT_EQ(read->additionalActions.size(), 5u);

    TestWorld world(LifeStory);
    world.Start();
    world.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);
    // The current room decides which of the two triggers fires at once: A matches, B does not.
    world.contexts.game->ReplaceRoomState("A", ::RoomsType::Black);
    LogicConfigEntity& command = world.PushCommand(3, "triggers", 9);
    // Counted before the commands run, because a started world may already hold sounds of its own.
    const auto sounds = world.contexts.game->GetGroup(GameMatcher::AudioSound()).count();
    // All five commands go onto one command entity in list order, and the single frame after this
    // runs them all.
    for (const auto& each : read->additionalActions) ReactionsLogicExtentions::AddVerticalLogicCommand(command, each);
    world.Frame();

    GameContext& game = *world.contexts.game;
    ASSERT_TRUE(game.hasCameraBlock());
    // The repeated direction is dropped: Left, Left, Up in the asset ends as Left, Up in the
    // component.
    const auto& blocked = *game.cameraBlock().BlockDirections;
    EXPECT_EQ(std::vector<::SwitchDirection>(blocked.begin(), blocked.end()),
              (std::vector<::SwitchDirection>{::SwitchDirection::Left, ::SwitchDirection::Up}));
    EXPECT_TRUE(game.cameraBlockEntity()->isSavableEntity());
    EXPECT_EQ(game.GetGroup(GameMatcher::SessionEndedMarker()).count(), 1);
    const auto here = ::ContextsExtensions::GetEntitiesWithRoomStateEventTrigger(game, "A").ToVector();
    ASSERT_EQ(here.size(), 1u);
    EXPECT_TRUE(here[0]->hasUnsavableId()) << "the trigger of the current room fired";
    const auto there = ::ContextsExtensions::GetEntitiesWithRoomStateEventTrigger(game, "B").ToVector();
    ASSERT_EQ(there.size(), 1u);
    EXPECT_EQ(there[0]->eventStringData().Data, "there");
    EXPECT_FALSE(there[0]->hasUnsavableId()) << "the other waits for its room";
    // At least one more sound is asked for, not exactly one, so other sounds started in the same
    // frame do no harm.
    EXPECT_GE(world.contexts.game->GetGroup(GameMatcher::AudioSound()).count(), sounds + 1);
    // The message after the check is evaluated only when the check fails, so front is never called
    // on an empty list.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();

    // The command text is pasted into the list as it stands, so it must be valid JSON. Only a
    // GraphFormatError becomes a returned message; a parse error would leave the lambda and fail
    // the test. A record that loads returns "no fault", which matches none of the expected texts.
    const auto fault = [](const char* command) {
        const std::string text =
            std::string(R"({"type": "HudInscriptionLogic", "fields": {"additionalActions": [)").append(command).append("]}}");
        try {
            Vorek::Configs::ReadInscriptionSpawnLogic(Json::parse(text), "Story/Asset.json", nullptr);
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            return std::string(error.what());
        }
        return std::string("no fault");
    };
    // The message leads from the outside in: asset path, list field, zero-based index of the
    // command, field of that command, then the reason.
    EXPECT_EQ(fault(R"({"type": "SetCameraBlockerAction", "fields": {"blockDirection": ["Sideways"]}})"),
              "Story/Asset.json: field additionalActions: command 0: blockDirection: unknown value \"Sideways\"");
    // The string "yes" is not converted to a boolean.
    EXPECT_EQ(fault(R"({"type": "SetSessionEndedMarkerAction", "fields": {"isRemoveAction": "yes"}})"),
              "Story/Asset.json: field additionalActions: command 0: isRemoveAction: must be true or false");
    // A field the command doesn't know, here event in place of eventData, is refused and not
    // skipped.
    EXPECT_EQ(fault(R"({"type": "SpawnRoomStateEventTrigger", "fields": {"room": "A", "event": "x"}})"),
              "Story/Asset.json: field additionalActions: command 0: event: unknown field");
}
