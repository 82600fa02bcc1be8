// The story's commands for questions, widgets and HUD pieces run on a small world,
// their nodes as a story file writes them, and those an asset keeps in its command
// lists.

#include "support/TestWorld.h"

#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/InscriptionSpawnLogic.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/UI/QuestionsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Questions/SetQuestionAction.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/UIWidgetActionNodes.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"
#include "Services/UITextHud/UITextHudFakes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Logic::Actions::Questions::SetQuestionAction;
using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Testing::TestWorld;
using Json = nlohmann::json;

namespace {

const std::filesystem::path LifeStory =
    std::filesystem::path(__FILE__).parent_path() / "../../../support/stories/inscription-life";

std::shared_ptr<const Vorek::Configs::EditorConstants::TagConstant> Room(const std::string& name)
{
    return std::make_shared<const Vorek::Configs::EditorConstants::TagConstant>(name);
}

// A questions config naming views (their templates do not matter here); the draw is the engine's.
std::shared_ptr<Vorek::Configs::QuestionsConfig> QuestionsWithViews(const std::vector<std::string>& names)
{
    auto config = std::make_shared<Vorek::Configs::QuestionsConfig>();
    for (const auto& name : names) config->questionViews[name] = nullptr;
    return config;
}

class UIWidgetCommandsTest : public ::testing::Test {
protected:
    UIWidgetCommandsTest()
    {
        auto rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
        rooms->RoomsOrder[::RoomsType::Black] = {Room("A"), Room("B"), Room("C")};
        world.configs.RoomsConfig = rooms;
        world.configs.QuestionsConfig = std::make_shared<Vorek::Configs::QuestionsConfig>();
        world.contexts.services->ReplaceConfigsService(
            std::shared_ptr<Vorek::Configs::Configs>(std::shared_ptr<void>(), &world.configs));
        world.contexts.services->ReplaceLocalization(localization);
        game().ReplaceRoomState("A", ::RoomsType::Black);
    }

    GameContext& game() { return *world.contexts.game; }

    void Run(ILogicCommand& command)
    {
        LogicConfigEntity& container = world.contexts.logicConfig->CreateEntity();
        command.ExecuteCommand(world.contexts, container);
        container.Destroy();
    }
    std::vector<GameEntity*> All(const Vorek::Platform::Ecs::Matcher& matcher)
    {
        const auto entities = game().GetGroup(matcher).GetEntities();
        return {entities.begin(), entities.end()};
    }
    std::vector<std::string> Infos()
    {
        std::vector<std::string> lines;
        for (const auto& record : world.log().records())
            if (record.level == LogLevel::Info) lines.push_back(record.text);
        return lines;
    }

    std::shared_ptr<Vorek::Testing::TableLocalization> localization =
        std::make_shared<Vorek::Testing::TableLocalization>();
    TestWorld world;
};

TEST_F(UIWidgetCommandsTest, AQuestionTakesItsViewAndAnswerKeysWithTheirDefaults)
{
    struct Case {
        std::string why;
        std::string background;
        bool undefault;
        std::string yes;
        std::string no;
        std::string view;
        std::string yesKey;
        std::string noKey;
    };
    for (const Case& c : std::vector<Case>{
             {"the named view, default answers", "Dark", false, "y", "n", "Dark", "question_yes", "question_no"},
             {"answers ignored without undefault", "Dark", false, "y", "", "Dark", "question_yes", "question_no"},
             {"own answers", "Dark", true, "y", "n", "Dark", "y", "n"},
             {"an empty yes keeps its default", "Dark", true, "", "n", "Dark", "question_yes", "n"},
             {"no view in a config without views", "", false, "", "", "", "question_yes", "question_no"},
         }) {
        SCOPED_TRACE(c.why);
        SetQuestionAction ask(::QuestionResponseCouterType::Direct, "Mind", c.background, "q_key", "", c.undefault,
                              c.yes, c.no);
        Run(ask);
        GameEntity& question = *All(GameMatcher::Question()).back();
        EXPECT_EQ(question.question().viewName, c.view);
        EXPECT_EQ(question.question().questionKey, "q_key");
        EXPECT_EQ(question.question().yesKey, c.yesKey);
        EXPECT_EQ(question.question().noKey, c.noKey);
        EXPECT_FALSE(question.hasQuestion25());
        EXPECT_EQ(question.questionCounterType().DataName, "Mind");
        EXPECT_EQ(question.questionCounterType().CounterType, ::QuestionResponseCouterType::Direct);
        EXPECT_EQ(question.sortingGroupMember().Order, 30);
        EXPECT_EQ(question.orderInLayer().Value, 0);
        EXPECT_TRUE(question.isSavableEntity());
        EXPECT_TRUE(question.isIgnoredByInputSystem());
        question.Destroy();
    }

    world.configs.QuestionsConfig = QuestionsWithViews({"Red", "Blue"});
    world.random.Ints({1});
    SetQuestionAction drawn(::QuestionResponseCouterType::None, "QuestionDataName", "", "q_key", "q25", false, "", "");
    Run(drawn);
    GameEntity& question = *All(GameMatcher::Question()).back();
    EXPECT_EQ(question.question().viewName, "Blue") << "drawn from the config's views";
    EXPECT_EQ(question.question25().key, "q25");
}

TEST_F(UIWidgetCommandsTest, TheRestartWidgetIsUpOnceLogsItsStepsAndComesBackAfterARemoveInOneFrame)
{
    WaitRestartWidgetAction add(false);
    WaitRestartWidgetAction remove(true);
    Run(add);
    ASSERT_EQ(All(GameMatcher::WaitForRestartWidget()).size(), 1u);
    GameEntity& widget = *All(GameMatcher::WaitForRestartWidget())[0];
    EXPECT_EQ(widget.poolObjectSamplePath().Path, "WaitRestartWidgetView");
    EXPECT_TRUE(widget.isInNeedView());
    EXPECT_EQ(widget.sortingGroupMember().Order, 178);
    EXPECT_EQ(widget.orderInLayer().Value, 0);
    EXPECT_FALSE(widget.isSavableEntity());

    widget.isInNeedView(false);
    Run(add);
    EXPECT_EQ(All(GameMatcher::WaitForRestartWidget()).size(), 1u) << "a second add brings the widget back";
    EXPECT_TRUE(widget.isInNeedView());

    Run(remove);
    EXPECT_TRUE(widget.isDestructed());
    Run(add);
    const auto widgets = All(GameMatcher::WaitForRestartWidget());
    ASSERT_EQ(widgets.size(), 2u) << "the flagged widget is on its way out: a new one comes up";
    EXPECT_FALSE(widgets[1]->isDestructed());

    EXPECT_EQ(Infos(), (std::vector<std::string>{"WaitRestartWidget: False", "Widget active", "WaitRestartWidget: False",
                                                 "Widget return", "WaitRestartWidget: True", "WaitRestartWidget: False",
                                                 "Widget active"}));
}

TEST_F(UIWidgetCommandsTest, SomethingHereMarksTheNeighbourRoomOfTheRing)
{
    struct Case {
        ::SwitchDirection direction;
        std::string current;
        std::string marked; // "" marks nothing
    };
    for (const Case& c : std::vector<Case>{
             {::SwitchDirection::Left, "A", "C"},
             {::SwitchDirection::Down, "B", "A"},
             {::SwitchDirection::Right, "C", "A"},
             {::SwitchDirection::Up, "A", "B"},
             {::SwitchDirection::None, "A", ""},
         }) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        game().ReplaceRoomState(c.current, ::RoomsType::Black);
        const std::size_t before = All(GameMatcher::RoomStateEventTrigger()).size();
        SpawnSomethingHereEventAction mark("unused", c.direction);
        Run(mark);
        const auto triggers = All(GameMatcher::RoomStateEventTrigger());
        if (c.marked.empty()) {
            EXPECT_EQ(triggers.size(), before);
            continue;
        }
        ASSERT_EQ(triggers.size(), before + 1);
        EXPECT_EQ(triggers.back()->roomStateEventTrigger().RoomName, c.marked);
        EXPECT_EQ(triggers.back()->somethingHereEvent().EventRoom, c.marked);
        EXPECT_TRUE(triggers.back()->isSavableEntity());
    }
}

TEST(UIWidgetRoomTriggerTest, ARoomTriggerFiresAtOnceInTheCurrentRoomAndWaitsElsewhere)
{
    TestWorld world(LifeStory);
    world.Start();
    world.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);
    world.contexts.game->ReplaceRoomState("A", ::RoomsType::Black);
    LogicConfigEntity& command = world.PushCommand(3, "triggers", 9);
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, std::make_shared<SpawnRoomStateEventTrigger>("A", "here"));
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, std::make_shared<SpawnRoomStateEventTrigger>("B", "there"));
    world.Frame();

    GameContext& game = *world.contexts.game;
    const auto there = ::ContextsExtensions::GetEntitiesWithRoomStateEventTrigger(game, "B").ToVector();
    ASSERT_EQ(there.size(), 1u);
    EXPECT_EQ(there[0]->eventStringData().Data, "there");
    EXPECT_EQ(there[0]->somethingHereEvent().EventRoom, "B");
    EXPECT_FALSE(there[0]->isSavableEntity());
    EXPECT_FALSE(there[0]->hasUnsavableId()) << "it has not fired";
    EXPECT_FALSE(there[0]->isDestructed());
    const auto here = ::ContextsExtensions::GetEntitiesWithRoomStateEventTrigger(game, "A").ToVector();
    ASSERT_EQ(here.size(), 1u);
    EXPECT_TRUE(here[0]->hasUnsavableId()) << "it fired for its own id";
    EXPECT_TRUE(here[0]->isDestructed()) << "and its destroy command ran in a later pass of the frame";
    EXPECT_FALSE(here[0]->isSavableEntity());
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST_F(UIWidgetCommandsTest, AHudTextWithLogicWithoutTagOrKeyIsAnErrorNamingTheNodeAndMakesNothing)
{
    const std::size_t before = game().GetEntities().size();
    ShowHudTextWithLogicAction nothing(::InscriptionScriptType::SimpleTap, "", true, "", "", "", "g", "", "hud-node");
    Run(nothing);
    EXPECT_EQ(game().GetEntities().size(), before);
    EXPECT_EQ(world.Errors(),
              std::vector<std::string>{"ShowHudTextWithLogicAction: no tag and no key for the HUD text of hud-node"});
}

TEST_F(UIWidgetCommandsTest, AHudTextWithLogicGetsItsGroupAndSecondKeyAndStaysPlainWithoutLogic)
{
    localization->Text("hud_key", "Hello", "Hello");
    world.random.Floats({4.5f, 1.25f});
    ShowHudTextWithLogicAction show(::InscriptionScriptType::PartialRub, "hud_key", false, "", "", "", "grp", "hud_25");
    EXPECT_EQ(show.tagId, "hud_key") << "the key is the tag when none is given";
    Run(show);
    GameEntity* hud = ::ContextsExtensions::GetEntityWithTag(game(), "hud_key");
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->isUIText());
    EXPECT_EQ(hud->text().Value, "Hello");
    EXPECT_FALSE(hud->isInteractable());
    EXPECT_EQ(hud->groupId().Id, "grp");
    EXPECT_EQ(hud->text25Frame().OriginalKey, "hud_key");
    EXPECT_EQ(hud->text25Frame().Key25, "hud_25");
    EXPECT_EQ(hud->text25Frame().time, 4.5f);
    EXPECT_EQ(hud->text25Frame().time25, 1.25f);
    EXPECT_FALSE(hud->text25Frame().Is25Frame);
    EXPECT_FALSE(hud->hasLogicScriptMode());
    EXPECT_EQ(world.Errors(), std::vector<std::string>{"Cant find inscription type: PartialRub"});
}

TEST(UIWidgetHudLogicTest, AHudTextWithLogicRunsTheRoomsConfigsInscriptionScriptByItsTag)
{
    TestWorld world(LifeStory);
    auto rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
    rooms->inscriptionLogicTypes[::InscriptionScriptType::SimpleTap] =
        world.configs.ReactionsLogicConfig->InscriptionLogics.find("WallLogic")->second;
    world.configs.RoomsConfig = rooms;
    world.contexts.services->ReplaceLocalization(std::make_shared<Vorek::Testing::TableLocalization>());
    world.Start();
    for (int i = 0; i < 8; ++i) world.random.Ints({0});
    world.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);

    LogicConfigEntity& command = world.PushCommand(1, "hud", 5);
    ReactionsLogicExtentions::AddVerticalLogicCommand(
        command, std::make_shared<ShowHudTextWithLogicAction>(::InscriptionScriptType::SimpleTap, "hud_key", true,
                                                              "hud", "", "", "", ""));
    for (int i = 0; i < 3; ++i) world.Frame();

    GameEntity* hud = ::ContextsExtensions::GetEntityWithTag(*world.contexts.game, "hud");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->hasLogicScriptMode());
    EXPECT_EQ(hud->logicScriptMode().ScriptId, "Wall");
    EXPECT_TRUE(hud->isTapGraffitiLogic()) << "the step phase armed the text for a tap";
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST_F(UIWidgetCommandsTest, SmallWidgetCommandsWriteTheirEntitiesAndIgnoreAMissingTarget)
{
    SetScoresCutsceneAction scores;
    Run(scores);
    GameEntity& cutscene = *All(GameMatcher::PoolObjectSamplePath()).back();
    EXPECT_EQ(cutscene.poolObjectSamplePath().Path, "ScoresCutsceneView");
    EXPECT_TRUE(cutscene.isSavableEntity());

    SetRateUsAction rate("RateTexts", false);
    Run(rate);
    Run(rate);
    const auto dialogs = All(GameMatcher::RateUsState());
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0]->rateUsState().State, ::RateUsState::GradeState);
    EXPECT_EQ(dialogs[0]->rateUsState().LocalizationConfig, "RateTexts");
    EXPECT_EQ(dialogs[0]->poolObjectSamplePath().Path, "RateUsView");
    EXPECT_TRUE(dialogs[0]->isUpdateViewEvent());
    SetRateUsAction unrate("", true);
    Run(unrate);
    EXPECT_TRUE(dialogs[0]->isDestructed() && dialogs[1]->isDestructed());

    ActivateSettingsAboutUsAction about;
    Run(about);
    EXPECT_EQ(world.Errors(), std::vector<std::string>{"SettingsMenu dont exist!!!!"});
    GameEntity& menu = game().SetSettingsMenu(::SettingsState::None, false, true);
    Run(about);
    EXPECT_EQ(menu.settingsMenu().State, ::SettingsState::AboutUs);
    EXPECT_TRUE(menu.settingsMenu().HasAboutUs);
    EXPECT_FALSE(menu.settingsMenu().UserSawAboutUs);
    EXPECT_TRUE(menu.isUpdateViewEvent());

    GameEntity& text = game().CreateEntity();
    text.AddTag("hint-me");
    SetHudTextTutorialPointerAction hint("hint-me", ::TutorialGraffitiPointerType::Rub);
    Run(hint);
    EXPECT_EQ(text.tutorialGraffitiPointer().Type, ::TutorialGraffitiPointerType::Rub);
    SetHudTextTutorialPointerAction nobody("nobody", ::TutorialGraffitiPointerType::Tap);
    Run(nobody);

    ::ActionTargetInfo target;
    target.TargetType = ::ActionTargetType::TagId;
    target.Tag = "hint-me";
    text.AddPosition({0.0f, 0.0f, 0.0f});
    SetPosition move(target, {1.0f, 2.0f, 3.0f});
    Run(move);
    EXPECT_EQ(text.position().Value, (Vorek::Platform::Engine::Vector3{1.0f, 2.0f, 3.0f}));
    target.Tag = "nobody";
    SetPosition nowhere(target, {4.0f, 4.0f, 4.0f});
    Run(nowhere);
    EXPECT_EQ(world.Errors().size(), 1u) << "a missing target is no error";
}

TEST(UIWidgetActionNodesTest, NodesBuildTheirCommandsFromTheirFieldsWithTheirDefaults)
{
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    RegisterUIWidgetActionNodeTypes(registry);
    const auto read = [&](const std::string& type, const Json& fields, const std::string& uid = "n1") {
        std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create(type);
        if (!node) throw std::logic_error("no node type " + type);
        Vorek::Platform::Graph::NodeFields reader(fields, "story.json", uid, nullptr);
        node->ReadFields(reader);
        reader.RefuseUnread();
        return node;
    };
    const auto built = [](const Vorek::Platform::Graph::Node& node) {
        TestWorld world;
        LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
        dynamic_cast<const VerticalCommandLogicNode&>(node).InitializeAction(entity);
        return entity.executeCommandsAction().Commands->back();
    };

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
    auto& rng = graph.AddNode(registry.Create("ShowHudTextWithLogicActionNode"), "rng-uid",
                              "ShowHudTextWithLogicActionNode");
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
    auto position = read("SetPositionToUIElementFromWorld",
                         Json{{"Position", {1, 2, 3}}, {"Target", {{"TargetType", "TagId"}, {"Tag", "x"}}}});
    const auto moved = std::dynamic_pointer_cast<SetPosition>(built(*position));
    EXPECT_EQ(moved->position, (Vorek::Platform::Engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(moved->targetInfo.Tag, "x");
    auto pointer = read("SetHudTextTutorialPointerActionNode", Json{{"TargetTagId", "x"}, {"Type", "Tap"}});
    EXPECT_EQ(pointer->DisplayName(), "SetHudTextTutorialPointer: Tap to: x");
    auto rate = read("SetRateUsActionNode", Json{{"LocalizationConfig", "L"}});
    EXPECT_EQ(rate->DisplayName(), "SetRateUsAction");
    for (const char* type : {"SetScoresCutsceneActionNode", "ActivateSettingsAboutUsActionNode",
                             "ClearHudAnimationActionNode"})
        EXPECT_NE(built(*read(type, Json::object())), nullptr) << type;

    EXPECT_THROW(read("SetQuestionActionNode", Json{{"CounterType", "Twice"}}), Vorek::Platform::Graph::GraphFormatError);
}

} // namespace

// The story commands an asset may keep in its command lists, read from a spawn
// description's follow-ups and run as the spawn command would run them.
TEST(UIWidgetRoomTriggerTest, CommandsKeptInAnAssetLoadByTheirClassAndRun)
{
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
    world.contexts.game->ReplaceRoomState("A", ::RoomsType::Black);
    LogicConfigEntity& command = world.PushCommand(3, "triggers", 9);
    const auto sounds = world.contexts.game->GetGroup(GameMatcher::AudioSound()).count();
    for (const auto& each : read->additionalActions) ReactionsLogicExtentions::AddVerticalLogicCommand(command, each);
    world.Frame();

    GameContext& game = *world.contexts.game;
    ASSERT_TRUE(game.hasCameraBlock());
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
    EXPECT_GE(world.contexts.game->GetGroup(GameMatcher::AudioSound()).count(), sounds + 1);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();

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
    EXPECT_EQ(fault(R"({"type": "SetCameraBlockerAction", "fields": {"blockDirection": ["Sideways"]}})"),
              "Story/Asset.json: field additionalActions: command 0: blockDirection: unknown value \"Sideways\"");
    EXPECT_EQ(fault(R"({"type": "SetSessionEndedMarkerAction", "fields": {"isRemoveAction": "yes"}})"),
              "Story/Asset.json: field additionalActions: command 0: isRemoveAction: must be true or false");
    EXPECT_EQ(fault(R"({"type": "SpawnRoomStateEventTrigger", "fields": {"room": "A", "event": "x"}})"),
              "Story/Asset.json: field additionalActions: command 0: event: unknown field");
}
