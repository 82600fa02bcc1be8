/*
 * Starts the whole game on the sample content and checks what its first frames, its save and its
 * touch input leave in the contexts, the scenes and the log. A test builds a GameApplication over
 * a fresh folder, steps it with Frame and reads the results. Checks of the running game first wait
 * for the game scene's controller to have its systems, since either may be null while the boot
 * scene runs. The save test runs two games in turn on one folder, so that the second loads what
 * the first wrote.
 */
#include "EcsController.h"
#include "support/SampleGame.h"
#include "GameApplication.h"

#include "Contexts/Contexts.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Configs/Configs.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TypeNames.h"
#include "Platform/Engine/Screen.h"
#include "Views/VorekStateInputEventObjectView.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

// Compares the whole text of a record, so a message with anything before or after the given text
// does not count.
bool Logged(GameApplication& app, std::string_view text)
{
    const auto& records = app.engine().log().records();
    return std::any_of(records.begin(), records.end(), [&](const auto& record) { return record.text == text; });
}

// Frames until the game scene's controller has started.
void RunUntilGameStarted(GameApplication& app)
{
    // The cap of 200 frames, about 3.3 seconds of game time, turns a game that does not start into
    // a failed assertion instead of an endless loop. The controller is tested for null before its
    // systems are asked for.
    for (int frame = 0; frame < 200 && (app.controller() == nullptr || app.controller()->systems() == nullptr); ++frame)
        app.Frame(kFrame);
    ASSERT_NE(app.controller(), nullptr);
    ASSERT_NE(app.controller()->systems(), nullptr);
}

class GameApplicationTest : public ::testing::Test {
protected:
    ~GameApplicationTest() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-app");
};

TEST_F(GameApplicationTest, TheMainListHoldsItsEntriesInOrder)
{
    // The size goes with the list: a name added here without raising it does not compile, and one
    // taken out without lowering it leaves an empty name at the end that fails the comparison.
    constexpr std::array<std::string_view, 47> expected{
        "InitializeMetrics", "ClearDataOnInitSystem", "LoadMainStateSystem", "InitializeSettingsSystem",
        "InitializeMigrationsSystem", "ServicesRegister", "WaitForRestartSystemInitialize",
        "InitializeContextEventsFeature", "InitializeMoodShudulerSystem", "TimersFeature", "InputFeature",
        "StartMessageExecutor", "ReactionsFeature", "GraffitiLogicFeature", "MoveToSystem", "CloseDiarySystem",
        "ZoomFrameInteractSystem", "ZoomFrameActivator", "ZoomFrameCompleteSystem", "GameLogicCommandExecutorSystem",
        "GameLogicCommandsChainCleanupSystems", "PartialGraffitiViewSystem", "RoomsFeature", "CameraControlFeature",
        "VorekInitializeSystem", "FaceFlashesFeature", "VorekSequencesFeature", "SoundFeature", "AudioSoundFeature",
        "UISystemsFeature", "LoadPoolObjSampleFromCommonViewsSystem", "LoadViewSystem",
        "PushDestroyedViewsToPoolSystem", "ChangeViewSystem", "ChangePupilsPositionSystem", "AdsFeature",
        "CleanupSystems", "SortingLayerGroupsFeature", "BindEntityPositionToCameraSystem",
        "CalculateScaleSizeAnchorsSystem", "ColorMapSystem", "CustomEventListeners", "GameEventSystems",
        "PostGameEventSystems", "PostInitializeSystems", "MetricsSystem", "SaveOnTimerSystem"};

    GameApplication app(SampleGameOptions(folder));
    RunUntilGameStarted(app);
    const auto& entries = app.controller()->systems()->entries();
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        // typeid on a reference to a polymorphic object gives the class of the object itself, so
        // the names are those of the entries' own classes and not of the interface the list holds
        // them by.
        const auto& system = *entry;
        names.push_back(Platform::Core::ShortTypeName(typeid(system)));
    }
    EXPECT_EQ(names, std::vector<std::string>(expected.begin(), expected.end()));
}

TEST_F(GameApplicationTest, TheBootSceneOpensTheGameSceneAfterASecond)
{
    GameApplication app(SampleGameOptions(folder));
    app.Frame(kFrame);
    ASSERT_NE(app.scenes().activeScene(), nullptr);
    EXPECT_EQ(app.scenes().activeScene()->buildIndex(), 0);
    // Just under a second of frames: still booting.
    for (int frame = 0; frame < 55; ++frame) app.Frame(kFrame);
    // With the first frame that makes 56 frames, or 56/60 = 0.93 seconds, short of the second
    // after which the scene changes.
    EXPECT_EQ(app.scenes().activeScene()->buildIndex(), 0);
    RunUntilGameStarted(app);
    EXPECT_EQ(app.scenes().activeScene()->buildIndex(), 1);
}

TEST_F(GameApplicationTest, StartInitializesTheListsAndResumesBeforeTheFirstFrame)
{
    GameApplication app(SampleGameOptions(folder));
    RunUntilGameStarted(app);
    Contexts& contexts = app.contexts();

    // The pause pass ran once as a resume.
    ASSERT_TRUE(contexts.game->hasApplicationPauseState());
    EXPECT_FALSE(contexts.game->applicationPauseState().IsPaused);
    // The services are registered, the scene services made their entities, the
    // start-of-game event waits with the executor.
    ASSERT_TRUE(contexts.services->hasGameLogicCommandsExecutor());
    EXPECT_TRUE(contexts.services->hasEngineMainCamera());
    EXPECT_TRUE(contexts.services->hasPool());
    EXPECT_TRUE(contexts.game->isMainCamera());
    EXPECT_TRUE(contexts.game->isUIRoot());
    EXPECT_FALSE(contexts.game->GetGroup(GameMatcher::IsScreenToWorldPlane()).GetEntities().empty());
    EXPECT_TRUE(contexts.calculations->hasWaitForRestart());
    EXPECT_FALSE(contexts.calculations->waitForRestart().RestartAvailable);

    // Frames run Execute then Cleanup: a flag set before a frame is seen by the
    // frame's systems and gone after its cleanup.
    GameEntity& touched = contexts.game->CreateEntity();
    touched.isTouched(true);
    app.Frame(kFrame);
    EXPECT_FALSE(touched.isTouched());
}

TEST_F(GameApplicationTest, ASecondStartLoadsWhatTheFirstSaved)
{
    {
        GameApplication first(SampleGameOptions(folder));
        RunUntilGameStarted(first);
        // The message appears when the settings are made anew, so here it shows that the folder
        // held no save, and its absence in the second game shows that they were loaded.
        EXPECT_TRUE(Logged(first, "New settings entity"));
        first.Quit();
    }
    EXPECT_TRUE(fs::exists(folder / "saves" / "MainState.dat"));

    GameApplication second(SampleGameOptions(folder));
    RunUntilGameStarted(second);
    EXPECT_FALSE(Logged(second, "New settings entity"));
    // Without this check a second game with no settings at all would also pass, since it logs
    // nothing either.
    EXPECT_TRUE(second.contexts().game->hasSettingsMenu());
}

TEST_F(GameApplicationTest, ATouchStreamIsTheDeviceInputOfEachFrameBeforeTheSceneRuns)
{
    // Sets a screen other than the stream's, so that the check after construction can tell that
    // the stream's screen line replaced it.
    const Platform::Engine::Screen::Scope screen({720, 1280, 300.0f});
    GameOptions options = SampleGameOptions(folder);
    options.touches = Platform::Input::TouchStream::Parse("screen 1080 1920 400\n"
                                                          "0.0 0 began 540 960\n"
                                                          "0.05 0 moved 560 960\n"
                                                          "0.1 0 ended 560 960\n",
                                                          "test.touches");
    GameApplication app(std::move(options));
    EXPECT_EQ(Platform::Engine::Screen::settings(), (Platform::Engine::ScreenSettings{1080, 1920, 400.0f}));
    ASSERT_NE(app.touchPlayer(), nullptr);

    std::vector<Platform::Input::TouchPhase> phases;
    // A frame of zero length puts the stream at time 0, where the began sample is due. The loop
    // then reads the touches at 0, 1/60 and so on up to 7/60: the moved sample at 0.05 falls on
    // frame 3 and the ended one at 0.1 on frame 6, the frames between are stationary, and the last
    // read finds no touch.
    app.Frame(0.0f);
    for (int frame = 0; frame < 8; ++frame) {
        const auto touches = app.engine().input().touches();
        if (!touches.empty()) phases.push_back(touches[0].phase);
        app.Frame(kFrame);
    }
    using Platform::Input::TouchPhase;
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Stationary,
                                               TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Stationary,
                                               TouchPhase::Ended}));
    EXPECT_TRUE(app.touchPlayer()->finished());
    // Counts samples of the stream, not frames with a touch: seven phases were seen, but the four
    // stationary ones come from no line of the stream.
    EXPECT_EQ(app.touchPlayer()->replayedTouchSamples(), 3u);
}

TEST_F(GameApplicationTest, TheSampleStoryGivesVorekHisCalmSetAndHisTouchableView)
{
    GameApplication app(SampleGameOptions(folder));
    RunUntilGameStarted(app);
    // Ten more frames after the start give the story and the view loading time to reach the state
    // checked below.
    for (int frame = 0; frame < 10; ++frame) app.Frame(kFrame);
    Contexts& contexts = app.contexts();

    GameEntity* vorek = contexts.game->vorekStateEntity();
    ASSERT_NE(vorek, nullptr);
    ASSERT_TRUE(vorek->hasCurrentHeadsSet());
    ASSERT_TRUE(vorek->hasCurrentHandsSet());
    EXPECT_EQ(vorek->currentHeadsSet().ConfigName, "Calm");
    EXPECT_EQ(vorek->currentHandsSet().ConfigName, "Calm");
    ASSERT_TRUE(vorek->hasHeadSequence());
    ASSERT_TRUE(vorek->hasHandSequence());
    const ::HeadSequence head = vorek->headSequence().Sequence;
    const ::HandsSequence hand = vorek->handSequence().Sequence;
    // Two clips are accepted for the head and two for the hand, so the test does not hang on which
    // of them was picked.
    EXPECT_TRUE(head == ::HeadSequence::Neutral01 || head == ::HeadSequence::Neutral01Pupilied);
    EXPECT_TRUE(hand == ::HandsSequence::Idle0 || hand == ::HandsSequence::Idle1);
    EXPECT_EQ(vorek->love().Value, 0.0f);
    EXPECT_EQ(vorek->shark().Value, 0.0f);
    EXPECT_TRUE(vorek->isLyricMood());
    EXPECT_FALSE(vorek->isAggroMood());

    // The touchable view of the sample's BodyPartsConfig, "VorekStateView", is loaded:
    // a pooled copy of that template.
    const auto& configs = *contexts.services->configsService().Value;
    ASSERT_NE(configs.BodyPartsConfig->vorekEventObjectView, nullptr);
    const Platform::Engine::SceneObject& sample = configs.BodyPartsConfig->vorekEventObjectView->sceneObject();
    EXPECT_EQ(sample.name(), "VorekStateView");
    ASSERT_TRUE(vorek->hasView());
    const Platform::Engine::SceneObject& shown = vorek->view().Value->Transform().sceneObject();
    // A different address with the same name tells the loaded copy from the template itself.
    EXPECT_NE(&shown, &sample);
    EXPECT_EQ(shown.name(), sample.name());
    EXPECT_NE(shown.GetPart<Views::VorekStateInputEventObjectView>(), nullptr);
    EXPECT_FALSE(vorek->hasPoolObjectSample()) << "taken once the view is loaded";

    // The fresh game shows "Room1_3" while Vorek stands in "Room1_1", so he is not
    // drawn and none of his head or hand clips exists.
    ASSERT_NE(contexts.game->roomStateEntity(), nullptr);
    EXPECT_EQ(contexts.game->roomState().Value, "Room1_3");
    EXPECT_EQ(vorek->currentVorekRoom().Value, "Room1_1");
    EXPECT_FALSE(vorek->isDrawAnimation());
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::VorekSequence()).count(), 0);
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::HeadSequenceViewData()).count(), 0);
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::HandSequenceViewData()).count(), 0);
}

} // namespace
} // namespace Vorek::Testing
