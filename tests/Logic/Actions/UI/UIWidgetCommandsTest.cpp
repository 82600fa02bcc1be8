// The story's commands for questions, widgets and HUD pieces run on a small world and
// on a started story world; their nodes as a story file writes them, and those an
// asset keeps in its command lists, are read in UIWidgetCommandsReadTest.cpp.

#include "support/TestWorld.h"

#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/UI/QuestionsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Questions/SetQuestionAction.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Services/UITextHud/UITextHudFakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Logic::Actions::Questions::SetQuestionAction;
using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Testing::TestWorld;

namespace {

// Used only by the tests that start a whole story world; the fixture below gets by without a
// story.
const std::filesystem::path LifeStory =
    std::filesystem::path(__FILE__).parent_path() / "../../../support/stories/inscription-life";

// RoomsOrder holds shared tag constants rather than plain strings, so each room name is wrapped
// here.
std::shared_ptr<const Vorek::Configs::EditorConstants::TagConstant> Room(const std::string& name)
{
    return std::make_shared<const Vorek::Configs::EditorConstants::TagConstant>(name);
}

// A questions config naming views (their templates do not matter here); the draw is the engine's.
std::shared_ptr<Vorek::Configs::QuestionsConfig> QuestionsWithViews(const std::vector<std::string>& names)
{
    // The names are the keys and the templates stay null, which is enough because the question
    // command only writes a view's name to its entity.
    auto config = std::make_shared<Vorek::Configs::QuestionsConfig>();
    for (const auto& name : names) config->questionViews[name] = nullptr;
    return config;
}

// The fixture keeps a world that is never started and gives it only the configs and services these
// commands read. Commands are executed directly, with no frame in between, so whatever a frame
// would clean up stays visible to the test.
class UIWidgetCommandsTest : public ::testing::Test {
protected:
    UIWidgetCommandsTest()
    {
        auto rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
        // The list order is what the neighbour test relies on: A, B, C, with C and A adjacent
        // across the ends.
        rooms->RoomsOrder[::RoomsType::Black] = {Room("A"), Room("B"), Room("C")};
        world.configs.RoomsConfig = rooms;
        world.configs.QuestionsConfig = std::make_shared<Vorek::Configs::QuestionsConfig>();
        // The shared pointer shares an empty owner and merely points at world.configs, so it never
        // deletes the object, and the world must outlive its use. As it points at the live object,
        // a config replaced later in a test is seen by the commands too.
        world.contexts.services->ReplaceConfigsService(
            std::shared_ptr<Vorek::Configs::Configs>(std::shared_ptr<void>(), &world.configs));
        world.contexts.services->ReplaceLocalization(localization);
        // Room A is the current room at the start of each fixture test.
        game().ReplaceRoomState("A", ::RoomsType::Black);
    }

    GameContext& game() { return *world.contexts.game; }

    // The command gets a container entity made just for this call and destroyed afterwards. The
    // container lives in the logicConfig context, so it never shows in counts of game entities.
    void Run(ILogicCommand& command)
    {
        LogicConfigEntity& container = world.contexts.logicConfig->CreateEntity();
        command.ExecuteCommand(world.contexts, container);
        container.Destroy();
    }
    // Copies the group into a vector, so the result is a snapshot: entities made later do not
    // appear in it. Tests take back() as the newest entity.
    std::vector<GameEntity*> All(const Vorek::Platform::Ecs::Matcher& matcher)
    {
        const auto entities = game().GetGroup(matcher).GetEntities();
        return {entities.begin(), entities.end()};
    }
    // Keeps only the info lines, in the order they were logged; errors are checked separately
    // through world.Errors().
    std::vector<std::string> Infos()
    {
        std::vector<std::string> lines;
        for (const auto& record : world.log().records())
            if (record.level == LogLevel::Info) lines.push_back(record.text);
        return lines;
    }

    // Kept as a member so that a test can still add texts after the service has taken it.
    std::shared_ptr<Vorek::Testing::TableLocalization> localization =
        std::make_shared<Vorek::Testing::TableLocalization>();
    TestWorld world;
};

// Each row runs one question and compares what the entity stores. Own answer keys count only with
// undefault set, and then each empty key still falls back alone: yes "" and no "n" give
// question_yes and n.
TEST_F(UIWidgetCommandsTest, AQuestionTakesItsViewAndAnswerKeysWithTheirDefaults)
{
    // The fields yes and no are what the command is given; view, yesKey and noKey are what the
    // entity must hold afterwards.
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
        // The empty string after q_key is the second question key; left empty, it must add no
        // Question25 component.
        SetQuestionAction ask(::QuestionResponseCouterType::Direct, "Mind", c.background, "q_key", "", c.undefault,
                              c.yes, c.no);
        Run(ask);
        // The newest question is taken, and it is destroyed at the end of the row so that no row
        // finds the question of another.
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

    // From here the config has views and the command names none, so the view must be drawn. In the
    // last row above, with no views in the config, the same empty name stayed empty.
    world.configs.QuestionsConfig = QuestionsWithViews({"Red", "Blue"});
    // The draw has to be queued before the command runs. Draw 1 lands on Blue, the second name
    // listed.
    world.random.Ints({1});
    SetQuestionAction drawn(::QuestionResponseCouterType::None, "QuestionDataName", "", "q_key", "q25", false, "", "");
    Run(drawn);
    GameEntity& question = *All(GameMatcher::Question()).back();
    EXPECT_EQ(question.question().viewName, "Blue") << "drawn from the config's views";
    EXPECT_EQ(question.question25().key, "q25");
}

// Follows one widget through add, second add, remove and add again without a frame in between. The
// command must tell a live widget, which it reuses, from one already flagged for destruction,
// which it leaves alone.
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

    // Clearing the flag by hand stands for a widget that has lost its view; the next add must
    // raise it again on the same entity.
    widget.isInNeedView(false);
    Run(add);
    EXPECT_EQ(All(GameMatcher::WaitForRestartWidget()).size(), 1u) << "a second add brings the widget back";
    EXPECT_TRUE(widget.isInNeedView());

    // Remove only flags the widget. The entity stays in the group, as no frame runs to clear it
    // away.
    Run(remove);
    EXPECT_TRUE(widget.isDestructed());
    Run(add);
    const auto widgets = All(GameMatcher::WaitForRestartWidget());
    // Two entities are expected: the flagged one still in the group, and the new one behind it.
    ASSERT_EQ(widgets.size(), 2u) << "the flagged widget is on its way out: a new one comes up";
    EXPECT_FALSE(widgets[1]->isDestructed());

    // Each run logs its remove flag first, and each add then logs whether the widget was made or
    // brought back. Three adds with two lines and one remove with one line give seven.
    EXPECT_EQ(Infos(), (std::vector<std::string>{"WaitRestartWidget: False", "Widget active", "WaitRestartWidget: False",
                                                 "Widget return", "WaitRestartWidget: True", "WaitRestartWidget: False",
                                                 "Widget active"}));
}

// Left and Down step back in the room order, Right and Up step forward, and both wrap around. From
// A, Left gives C; from C, Right gives A. None marks no room.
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
        // Triggers from earlier rows are not destroyed, so each row checks growth by one instead
        // of a fixed total.
        const std::size_t before = All(GameMatcher::RoomStateEventTrigger()).size();
        SpawnSomethingHereEventAction mark("unused", c.direction);
        Run(mark);
        const auto triggers = All(GameMatcher::RoomStateEventTrigger());
        // For None the count must stand still; there is no new trigger to look at, so the row ends
        // here.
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

// This needs a started story world and a real frame, because firing and the destroy command that
// follows are done by the world's passes and not by the spawn command alone.
TEST(UIWidgetRoomTriggerTest, ARoomTriggerFiresAtOnceInTheCurrentRoomAndWaitsElsewhere)
{
    TestWorld world(LifeStory);
    world.Start();
    world.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);
    world.contexts.game->ReplaceRoomState("A", ::RoomsType::Black);
    LogicConfigEntity& command = world.PushCommand(3, "triggers", 9);
    // The two commands differ only in room and data. With A as the current room, the first fires
    // in the same frame and the second stays waiting.
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, std::make_shared<SpawnRoomStateEventTrigger>("A", "here"));
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, std::make_shared<SpawnRoomStateEventTrigger>("B", "there"));
    world.Frame();

    GameContext& game = *world.contexts.game;
    const auto there = ::ContextsExtensions::GetEntitiesWithRoomStateEventTrigger(game, "B").ToVector();
    ASSERT_EQ(there.size(), 1u);
    EXPECT_EQ(there[0]->eventStringData().Data, "there");
    EXPECT_EQ(there[0]->somethingHereEvent().EventRoom, "B");
    // Unlike the marks of the neighbour room test, these triggers are not savable.
    EXPECT_FALSE(there[0]->isSavableEntity());
    // The unsavable id serves as the sign of firing here: the waiting trigger must lack it and the
    // fired one must have it.
    EXPECT_FALSE(there[0]->hasUnsavableId()) << "it has not fired";
    EXPECT_FALSE(there[0]->isDestructed());
    const auto here = ::ContextsExtensions::GetEntitiesWithRoomStateEventTrigger(game, "A").ToVector();
    // The fired trigger can still be found after the frame, since it is flagged as destructed but
    // not yet gone.
    ASSERT_EQ(here.size(), 1u);
    EXPECT_TRUE(here[0]->hasUnsavableId()) << "it fired for its own id";
    EXPECT_TRUE(here[0]->isDestructed()) << "and its destroy command ran in a later pass of the frame";
    EXPECT_FALSE(here[0]->isSavableEntity());
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// With both key and tag empty there is nothing to name the text by, so the command must stop
// before it creates an entity.
TEST_F(UIWidgetCommandsTest, AHudTextWithLogicWithoutTagOrKeyIsAnErrorNamingTheNodeAndMakesNothing)
{
    // Counts every entity in the game context, so a half-made text of whatever kind would show up
    // too.
    const std::size_t before = game().GetEntities().size();
    // The last argument is the source name, and the error must carry it so that the node can be
    // found in its story.
    ShowHudTextWithLogicAction nothing(::InscriptionScriptType::SimpleTap, "", true, "", "", "", "g", "", "hud-node");
    Run(nothing);
    EXPECT_EQ(game().GetEntities().size(), before);
    EXPECT_EQ(world.Errors(),
              std::vector<std::string>{"ShowHudTextWithLogicAction: no tag and no key for the HUD text of hud-node"});
}

// The fixture's rooms config maps no inscription types, so PartialRub finds no script. The text is
// still made with its group and second key, but it gets no script mode, and one error names the
// type.
TEST_F(UIWidgetCommandsTest, AHudTextWithLogicGetsItsGroupAndSecondKeyAndStaysPlainWithoutLogic)
{
    localization->Text("hud_key", "Hello", "Hello");
    // The two draws are used in this order: 4.5 becomes the time of the original key and 1.25 the
    // time of the second one.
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
    // The text starts on its original key, not on the second one.
    EXPECT_FALSE(hud->text25Frame().Is25Frame);
    EXPECT_FALSE(hud->hasLogicScriptMode());
    EXPECT_EQ(world.Errors(), std::vector<std::string>{"Cant find inscription type: PartialRub"});
}

// The counterpart with a mapped type: the script found in the rooms config is attached to the text
// and carried on by the world's frames until the text waits for a tap.
TEST(UIWidgetHudLogicTest, AHudTextWithLogicRunsTheRoomsConfigsInscriptionScriptByItsTag)
{
    TestWorld world(LifeStory);
    auto rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
    // Borrows the story's own WallLogic script for SimpleTap, so the story must define it. The
    // rooms config is put in place before the world starts.
    rooms->inscriptionLogicTypes[::InscriptionScriptType::SimpleTap] =
        world.configs.ReactionsLogicConfig->InscriptionLogics.find("WallLogic")->second;
    world.configs.RoomsConfig = rooms;
    world.contexts.services->ReplaceLocalization(std::make_shared<Vorek::Testing::TableLocalization>());
    world.Start();
    // Eight zeros are queued so that integer draws made during the run have known results.
    for (int i = 0; i < 8; ++i) world.random.Ints({0});
    world.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);

    LogicConfigEntity& command = world.PushCommand(1, "hud", 5);
    ReactionsLogicExtentions::AddVerticalLogicCommand(
        command, std::make_shared<ShowHudTextWithLogicAction>(::InscriptionScriptType::SimpleTap, "hud_key", true,
                                                              "hud", "", "", "", ""));
    // One frame is not relied on to run the command, start the script and reach its step, so three
    // are run.
    for (int i = 0; i < 3; ++i) world.Frame();

    GameEntity* hud = ::ContextsExtensions::GetEntityWithTag(*world.contexts.game, "hud");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->hasLogicScriptMode());
    // The script's own id is Wall, while WallLogic is only the name it is stored under in the
    // config.
    EXPECT_EQ(hud->logicScriptMode().ScriptId, "Wall");
    EXPECT_TRUE(hud->isTapGraffitiLogic()) << "the step phase armed the text for a tap";
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// The commands share one world on purpose: the error from the missing settings menu stays in the
// log, and the last check relies on it being the only one.
TEST_F(UIWidgetCommandsTest, SmallWidgetCommandsWriteTheirEntitiesAndIgnoreAMissingTarget)
{
    SetScoresCutsceneAction scores;
    Run(scores);
    GameEntity& cutscene = *All(GameMatcher::PoolObjectSamplePath()).back();
    EXPECT_EQ(cutscene.poolObjectSamplePath().Path, "ScoresCutsceneView");
    EXPECT_TRUE(cutscene.isSavableEntity());

    SetRateUsAction rate("RateTexts", false);
    Run(rate);
    // A second run makes a second dialog; this command, unlike the restart widget, does not reuse
    // the one already up.
    Run(rate);
    const auto dialogs = All(GameMatcher::RateUsState());
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0]->rateUsState().State, ::RateUsState::GradeState);
    EXPECT_EQ(dialogs[0]->rateUsState().LocalizationConfig, "RateTexts");
    EXPECT_EQ(dialogs[0]->poolObjectSamplePath().Path, "RateUsView");
    EXPECT_TRUE(dialogs[0]->isUpdateViewEvent());
    // The remove needs no localization name and flags both dialogs, not just the first.
    SetRateUsAction unrate("", true);
    Run(unrate);
    EXPECT_TRUE(dialogs[0]->isDestructed() && dialogs[1]->isDestructed());

    ActivateSettingsAboutUsAction about;
    // There is no settings menu yet, so this run can only report the error; the run after the menu
    // is set must succeed.
    Run(about);
    EXPECT_EQ(world.Errors(), std::vector<std::string>{"SettingsMenu dont exist!!!!"});
    // The menu starts with values opposite to those expected: None, no about-us, already seen.
    // Each check below can therefore pass only if the command wrote that field.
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
    // No entity has this tag. The run must neither throw nor log, which the error count at the end
    // confirms.
    SetHudTextTutorialPointerAction nobody("nobody", ::TutorialGraffitiPointerType::Tap);
    Run(nobody);

    ::ActionTargetInfo target;
    target.TargetType = ::ActionTargetType::TagId;
    target.Tag = "hint-me";
    // The text needs a position before the move; starting at the origin, it can reach 1, 2, 3 only
    // through the command.
    text.AddPosition({0.0f, 0.0f, 0.0f});
    SetPosition move(target, {1.0f, 2.0f, 3.0f});
    Run(move);
    EXPECT_EQ(text.position().Value, (Vorek::Platform::Engine::Vector3{1.0f, 2.0f, 3.0f}));
    // The same target is reused for the second command; the first has already run, so changing the
    // tag does not affect its result.
    target.Tag = "nobody";
    SetPosition nowhere(target, {4.0f, 4.0f, 4.0f});
    Run(nowhere);
    // The single error is still the one from the missing settings menu above, so neither missing
    // tag added another.
    EXPECT_EQ(world.Errors().size(), 1u) << "a missing target is no error";
}

} // namespace
