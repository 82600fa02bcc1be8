/*
 * Calls the debug operations of the runtime tools on a running sample game and looks for the mark
 * each one leaves: an entity, a component, a setting or a log line. Most tests go through
 * RunConsoleCommand(), as a console user would; the last two attach their own DebugRuntimeTools
 * part to the active scene to set its fields directly. A command takes effect within the call, so
 * the tests check its result without running a frame. Counts are compared with a value taken
 * beforehand, because the game may already hold entities of the same kind.
 */
#include "Test/DebugRuntimeTools/DebugRuntimeTools.h"

#include "Components/EnumNames.h"
#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Settings.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Vorek;
using Platform::Engine::Engine;
using Platform::Engine::LogLevel;
namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

// The members are public because the checks in OperationsLeaveTheirMarks reach them through a
// DebugRuntimeToolsTest reference. A TEST_F body is a derived class and could not use protected
// members that way.
class DebugRuntimeToolsTest : public ::testing::Test {
public:
    DebugRuntimeToolsTest() : folder(Vorek::Testing::FreshTempFolder("vorek-devtools"))
    {
        GameOptions options = Vorek::Testing::SampleGameOptions(folder);
        options.console = true;
        game = std::make_unique<GameApplication>(std::move(options));
        // Stops after 600 frames even if the console is not ready. The constructor cannot hold a
        // fatal assertion, so each test that needs the console asserts consoleReady() first.
        for (int frame = 0; frame < 600 && !game->consoleReady(); ++frame) game->Frame(frame == 0 ? 0.0f : kFrame);
    }
    ~DebugRuntimeToolsTest() override
    {
        // Members are destroyed only after this body has run, so without the reset the game would
        // still be alive while its data folder is removed.
        game.reset();
        fs::remove_all(folder);
    }

    GameContext& gameContext() { return *game->contexts().game; }
    GameEntity& vorek()
    {
        GameEntity* entity = gameContext().vorekStateEntity();
        // Throwing ends the test as a failure and lets callers use the reference without a null
        // check.
        if (entity == nullptr) throw std::runtime_error("no character");
        return *entity;
    }
    int Count(const Platform::Ecs::Matcher& matcher) { return gameContext().GetGroup(matcher).count(); }
    static bool Logged(std::string_view text, LogLevel level = LogLevel::Info)
    {
        return Engine::Current().log().Contains(text, level);
    }

    fs::path folder;
    std::unique_ptr<GameApplication> game;
};

TEST_F(DebugRuntimeToolsTest, BlackoutTwiceMakesOneBlackoutEntity)
{
    ASSERT_TRUE(game->consoleReady());
    ASSERT_FALSE(gameContext().hasBlackout());
    game->RunConsoleCommand("debug Blackout");
    // The second call comes with no frame in between, so it must find the entity the first one has
    // just made.
    game->RunConsoleCommand("debug Blackout");
    EXPECT_EQ(Count(GameMatcher::Blackout()), 1);
    GameEntity* blackout = gameContext().blackoutEntity();
    ASSERT_NE(blackout, nullptr);
    EXPECT_FLOAT_EQ(blackout->blackout().BlackOutTime, 1.5f);
    EXPECT_FALSE(blackout->blackout().TwoPhase);
    EXPECT_EQ(blackout->sortingGroupMember().Order, 178);
    EXPECT_FLOAT_EQ(blackout->sizeScaleAnchor().NativeSize.x, 5.661779f);
    EXPECT_FLOAT_EQ(blackout->sizeScaleAnchor().NativeSize.y, 9.957039f);
    EXPECT_EQ(blackout->color().Value.a, 1.0f);
    EXPECT_EQ(blackout->color().Value.r, 0.0f);
}

TEST_F(DebugRuntimeToolsTest, CreateEventForNeedsAnEntityWithTheId)
{
    ASSERT_TRUE(game->consoleReady());
    // Makes sure the character has an id, since the command can address an entity only by that
    // number.
    const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(vorek(), *game->contexts().services);
    const int before = Count(GameMatcher::GameLogicEvent());

    // An id far above the character's stands for no entity; the command must then create no event.
    game->RunConsoleCommand("debug CreateEventFor SimpleTap " + std::to_string(id + 100000));
    EXPECT_EQ(Count(GameMatcher::GameLogicEvent()), before);

    game->RunConsoleCommand("debug CreateEventFor SimpleTap " + std::to_string(id));
    ASSERT_EQ(Count(GameMatcher::GameLogicEvent()), before + 1);
    bool found = false;
    // The group may hold older events in any order, so the new one is searched for by both type
    // and id.
    for (GameEntity* event : gameContext().GetGroup(GameMatcher::GameLogicEvent()).GetEntities())
        found = found || (event->gameLogicEvent().EventType == ::GameLogicEvent::SimpleTap &&
                          event->gameLogicEvent().TriggeredEntityId == id);
    EXPECT_TRUE(found);
}

TEST_F(DebugRuntimeToolsTest, OperationsLeaveTheirMarks)
{
    ASSERT_TRUE(game->consoleReady());
    struct Case {
        const char* line;
        std::function<bool(DebugRuntimeToolsTest&)> done;
    };
    // An order of 0 means that the sorting order is not checked; any other value must match the
    // entity's sorting group exactly. SetCameraWeb is checked with -10, SetGyro by its path alone.
    const auto hasPath = [](DebugRuntimeToolsTest& t, std::string_view path, int order) {
        for (GameEntity* e : t.gameContext().GetGroup(GameMatcher::PoolObjectSamplePath()).GetEntities())
            if (e->poolObjectSamplePath().Path == path &&
                (order == 0 || (e->hasSortingGroupMember() && e->sortingGroupMember().Order == order)))
                return true;
        return false;
    };
    // The cases share one game and one log and run from top to bottom, so what an earlier command
    // logged is still there for a later check. TestRange depends on this: "11" must be in the log
    // and "10" must not have been written by it or by anything before it.
    const std::vector<Case> cases{
        {"debug ShakeVorek", [](auto& t) { return t.vorek().isShakedEvent(); }},
        {"debug TestGenderChanger She",
         [](auto& t) { return t.vorek().hasPlayerGender() && t.vorek().playerGender().GenderType == GenderType::She; }},
        {"debug SetVorekChorea",
         [](auto& t) {
             return t.vorek().hasVorekChoreaCondition() && t.vorek().vorekChoreaCondition().CurrentActions == 0 &&
                    t.vorek().vorekChoreaCondition().ChoreaCountActions == 2;
         }},
        {"debug SetCameraWeb", [&](auto& t) { return hasPath(t, "CameraWebView", -10); }},
        {"debug SetGyro", [&](auto& t) { return hasPath(t, "GyroHiddenGraffitiView", 0); }},
        {"debug SetQuestion",
         [](auto& t) {
             // The question key, the savable flag and the second key must all be found on the same
             // entity, not spread over several.
             for (GameEntity* e : t.gameContext().GetGroup(GameMatcher::Question()).GetEntities())
                 if (e->question().questionKey == "love_episode1_who_are_you" && e->isSavableEntity() &&
                     e->question25().key == "tutorial1_hl_they_show_hide")
                     return true;
             return false;
         }},
        {"debug SetLanguage 2", [](auto&) { return Settings::Language() == Language::English; }},
        {"debug TestRounding", [](auto&) { return Logged("0"); }},
        {"debug TestRange", [](auto&) { return Logged("11") && !Logged("10"); }},
        {"debug TestSub", [](auto&) { return Logged("BaseLol1") && Logged("BaseLol2"); }},
        {"debug TestBtn2",
         [](auto& t) {
             // Reads the id without ensuring it, so the character must have one by the time this
             // check runs.
             const auto id = t.vorek().unsavableId().Value;
             for (LogicConfigEntity* e :
                  t.game->contexts().logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand()).GetEntities())
                 if (e->changeMoodParamCommand().Value == 20.0f &&
                     e->changeMoodParamCommand().ParamComponentIndex == GameComponentsLookup::Shark &&
                     e->changeMoodParamCommand().ComponentContainerId == id)
                     return true;
             return false;
         }},
        {"debug LogicCommands ignored", [](auto&) { return Logged("Matches: 0") && Logged("Set: 0"); }},
    };
    for (const auto& c : cases) {
        game->RunConsoleCommand(c.line);
        EXPECT_TRUE(c.done(*this)) << c.line;
    }
}

TEST_F(DebugRuntimeToolsTest, LogicCommandsArePushedForTheCharacter)
{
    ASSERT_TRUE(game->consoleReady());
    auto& logic = *game->contexts().logicConfig;
    // Counts only the commands aimed at the character and checks that the id component is present
    // before reading it, because a command may have none. No frame runs between the calls, so the
    // count grows from before to before + 1 and then before + 2.
    const auto commandsFor = [&] {
        const auto id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(vorek(), *game->contexts().services);
        int count = 0;
        for (LogicConfigEntity* e : logic.GetGroup(LogicConfigMatcher::LogicCommand()).GetEntities())
            count += e->hasTriggeredObjectId() && e->triggeredObjectId().Value == id ? 1 : 0;
        return count;
    };
    const int before = commandsFor();
    game->RunConsoleCommand("debug TestCondition");
    EXPECT_EQ(commandsFor(), before + 1);
    game->RunConsoleCommand("debug CreateSyllableGame");
    EXPECT_EQ(commandsFor(), before + 2);
}

TEST_F(DebugRuntimeToolsTest, TheConsoleListsTheOperationsAndRefusesBadCalls)
{
    ASSERT_TRUE(game->consoleReady());
    game->RunConsoleCommand("help");
    EXPECT_TRUE(Logged("debug OPERATION [ARGS]: runs an operation of the runtime tools (debug help lists them)"));
    game->RunConsoleCommand("debug help");
    EXPECT_TRUE(Logged("debug Blackout"));
    EXPECT_TRUE(Logged("debug CreateEventFor EVENT ID"));
    EXPECT_TRUE(Logged("debug MoveTo TAG X Y Z SPEED"));

    const int events = Count(GameMatcher::GameLogicEvent());
    // Pairs each bad call with its exact error: an unknown operation, a missing argument, a number
    // with trailing text, and a value out of range. "1x" is refused as a whole and not read as 1.
    const struct {
        const char* line;
        const char* error;
    } refused[] = {
        {"debug Nothing", "Unknown debug operation: Nothing"},
        {"debug CreateEventFor SimpleTap", "usage: debug CreateEventFor EVENT ID"},
        {"debug CreateEventFor SimpleTap 1x", "Not a number in the id: \"1x\""},
        {"debug SetLanguage 7", "SetLanguage takes 1 (Russian) or 2 (English)"},
    };
    for (const auto& r : refused) {
        game->RunConsoleCommand(r.line);
        EXPECT_TRUE(Logged(r.error, LogLevel::Error)) << r.line;
    }
    // Two of the refused calls name a real event type, so this shows that they failed before
    // creating anything.
    EXPECT_EQ(Count(GameMatcher::GameLogicEvent()), events);
}

TEST_F(DebugRuntimeToolsTest, MeasureLogsTheDistancesBetweenTheMarks)
{
    auto& scene = *game->scenes().activeScene();
    auto& tools = scene.CreateObject("Tools").AddPart<DebugRuntimeTools>();
    // Returns a pointer to the transform of an object that the scene owns, so the marks stay valid
    // while the scene does.
    const auto mark = [&](const char* name, Platform::Engine::Vector3 at) {
        auto& transform = scene.CreateObject(name).transform();
        transform.position(at);
        return &transform;
    };
    // The marks give a width of 1.5 - (-1.5) = 3 and a height of 2 - (-2) = 4, hence the aspect 3
    // / 4 = 0.75.
    tools.left = mark("Left", {-1.5f, 0.0f, 0.0f});
    tools.right = mark("Right", {1.5f, 0.0f, 0.0f});
    tools.up = mark("Up", {0.0f, 2.0f, 0.0f});
    tools.down = mark("Down", {0.0f, -2.0f, 0.0f});
    ASSERT_TRUE(tools.Run("Measure", {}));
    EXPECT_TRUE(Logged("Width: 3; Height: 4"));
    EXPECT_TRUE(Logged("Aspect: 0.75"));
    // Matches only if the engine clock still gives the same text as when Measure ran, so no frame
    // may run in between.
    EXPECT_TRUE(Logged(Engine::Current().clock().Now().ToInvariantString()));
}

TEST_F(DebugRuntimeToolsTest, FixedUpdateStepsTheTweensInsteadOfTheApplication)
{
    auto& tools = game->scenes().activeScene()->CreateObject("Tools").AddPart<DebugRuntimeTools>();
    tools.contexts = &game->contexts();
    float value = 0.0f;
    // A linear tween adds the same amount for each equal frame, so the value counts the steps
    // taken. If the application and the tools both stepped it in the second frame, it would stand
    // at three steps instead of two.
    Platform::Tween::TweenManager::Current().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Platform::Tween::Ease::Linear);

    game->Frame(kFrame); // the application steps it
    const float step = value;
    // With a step of zero the comparisons below would hold whatever happened.
    ASSERT_GT(step, 0.0f);

    tools.fixedUpdate = true;
    game->Frame(kFrame); // the tools step it, once
    EXPECT_NEAR(value, 2.0f * step, 1e-4f);

    // Switching the flag off must hand the tweens back to the application, with no frame skipped
    // and none stepped twice.
    tools.fixedUpdate = false;
    game->Frame(kFrame); // the application again
    EXPECT_NEAR(value, 3.0f * step, 1e-4f);
}

} // namespace
