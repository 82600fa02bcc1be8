#include "Test/DebugRuntimeTools/DebugRuntimeTools.h"

#include "Components/EnumNames.h"
#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Audio/Headless.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Services/Settings.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace Vorek;
using Platform::Engine::Engine;
using Platform::Engine::LogLevel;
namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

class DebugRuntimeToolsTest : public ::testing::Test {
public:
    DebugRuntimeToolsTest() : folder(Vorek::Testing::FreshTempFolder("vorek-devtools"))
    {
        GameOptions options = Vorek::Testing::SampleGameOptions(folder);
        options.console = true;
        game = std::make_unique<GameApplication>(std::move(options));
        for (int frame = 0; frame < 600 && !game->consoleReady(); ++frame) game->Frame(frame == 0 ? 0.0f : kFrame);
    }
    ~DebugRuntimeToolsTest() override
    {
        game.reset();
        fs::remove_all(folder);
    }

    GameContext& gameContext() { return *game->contexts().game; }
    GameEntity& vorek()
    {
        GameEntity* entity = gameContext().vorekStateEntity();
        if (entity == nullptr) throw std::runtime_error("no character");
        return *entity;
    }
    int Count(const Platform::Ecs::Matcher& matcher) { return gameContext().GetGroup(matcher).count(); }
    static bool Logged(std::string_view text, LogLevel level = LogLevel::Info)
    {
        return Engine::Current().log().Contains(text, level);
    }
    static int LoggedStartingWith(std::string_view start)
    {
        int count = 0;
        for (const auto& record : Engine::Current().log().records())
            count += record.text.rfind(start, 0) == 0 ? 1 : 0;
        return count;
    }

    fs::path folder;
    std::unique_ptr<GameApplication> game;
};

TEST_F(DebugRuntimeToolsTest, BlackoutTwiceMakesOneBlackoutEntity)
{
    ASSERT_TRUE(game->consoleReady());
    ASSERT_FALSE(gameContext().hasBlackout());
    game->RunConsoleCommand("debug Blackout");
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
    const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(vorek(), *game->contexts().services);
    const int before = Count(GameMatcher::GameLogicEvent());

    game->RunConsoleCommand("debug CreateEventFor SimpleTap " + std::to_string(id + 100000));
    EXPECT_EQ(Count(GameMatcher::GameLogicEvent()), before);

    game->RunConsoleCommand("debug CreateEventFor SimpleTap " + std::to_string(id));
    ASSERT_EQ(Count(GameMatcher::GameLogicEvent()), before + 1);
    bool found = false;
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
    const auto hasPath = [](DebugRuntimeToolsTest& t, std::string_view path, int order) {
        for (GameEntity* e : t.gameContext().GetGroup(GameMatcher::PoolObjectSamplePath()).GetEntities())
            if (e->poolObjectSamplePath().Path == path &&
                (order == 0 || (e->hasSortingGroupMember() && e->sortingGroupMember().Order == order)))
                return true;
        return false;
    };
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
             const auto id = t.vorek().unsavableId().Value;
             for (LogicConfigEntity* e :
                  t.game->contexts().logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand()).GetEntities())
                 if (e->changeMoodParamCommand().Value == 20.0f &&
                     e->changeMoodParamCommand().ParamComponentIndex == GameComponentsLookup::Shark &&
                     e->changeMoodParamCommand().ComponentContainerId == id)
                     return true;
             return false;
         }},
        {"debug Test",
         [](auto&) {
             return Logged(R"({"NewBannerTime":45.0,"Attempts":[30.0,60.0,120.0]})") &&
                    Logged("NewBannerTime: 45; Attempts: 30, 60, 120") &&
                    Logged(R"({"AdsAvailable":true,"ProviderType":2})") &&
                    Logged("AdsAvailable: True; ProviderType: 2") && Logged("RestartAvailable: True; RestartAvailableAt: " +
                           Platform::Core::DateTime::FromParts(2023, 10, 30, 10, 0, 0).ToInvariantString());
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
    EXPECT_EQ(Count(GameMatcher::GameLogicEvent()), events);
}

TEST_F(DebugRuntimeToolsTest, MeasureLogsTheDistancesBetweenTheMarks)
{
    auto& scene = *game->scenes().activeScene();
    auto& tools = scene.CreateObject("Tools").AddPart<DebugRuntimeTools>();
    const auto mark = [&](const char* name, Platform::Engine::Vector3 at) {
        auto& transform = scene.CreateObject(name).transform();
        transform.position(at);
        return &transform;
    };
    tools.left = mark("Left", {-1.5f, 0.0f, 0.0f});
    tools.right = mark("Right", {1.5f, 0.0f, 0.0f});
    tools.up = mark("Up", {0.0f, 2.0f, 0.0f});
    tools.down = mark("Down", {0.0f, -2.0f, 0.0f});
    ASSERT_TRUE(tools.Run("Measure", {}));
    EXPECT_TRUE(Logged("Width: 3; Height: 4"));
    EXPECT_TRUE(Logged("Aspect: 0.75"));
    EXPECT_TRUE(Logged(Engine::Current().clock().Now().ToInvariantString()));
}

TEST_F(DebugRuntimeToolsTest, FixedUpdateStepsTheTweensInsteadOfTheApplication)
{
    auto& tools = game->scenes().activeScene()->CreateObject("Tools").AddPart<DebugRuntimeTools>();
    tools.contexts = &game->contexts();
    float value = 0.0f;
    Platform::Tween::TweenManager::Current().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Platform::Tween::Ease::Linear);

    game->Frame(kFrame); // the application steps it
    const float step = value;
    ASSERT_GT(step, 0.0f);

    tools.fixedUpdate = true;
    game->Frame(kFrame); // the tools step it, once
    EXPECT_NEAR(value, 2.0f * step, 1e-4f);

    tools.fixedUpdate = false;
    game->Frame(kFrame); // the application again
    EXPECT_NEAR(value, 3.0f * step, 1e-4f);
}

TEST_F(DebugRuntimeToolsTest, AddDiaryNoteAddsTheThreeSampleNotes)
{
    ASSERT_TRUE(game->consoleReady());
    ASSERT_TRUE(gameContext().hasDiary());
    const auto notes = [&] {
        std::vector<std::string> ids;
        if (const auto& list = gameContext().diary().Notes)
            for (const auto& note : *list) ids.push_back(note->NoteId);
        return ids;
    };
    const std::size_t before = notes().size();
    game->RunConsoleCommand("debug AddDiaryNote");
    const auto after = notes();
    ASSERT_EQ(after.size(), before + 3);
    EXPECT_EQ(std::vector<std::string>(after.end() - 3, after.end()), DebugRuntimeTools::SampleDiaryNotes());
    EXPECT_TRUE(gameContext().diaryEntity()->hasDiaryNotificationSheduler());
    EXPECT_TRUE(gameContext().diaryEntity()->isApplicationPauseObserver());
}

TEST_F(DebugRuntimeToolsTest, TheAnalyticsProbesLogEachEventWithItsParameters)
{
    ASSERT_TRUE(game->consoleReady());
    game->RunConsoleCommand("debug TestMetricEvents");
    for (const char* name : {"AdButtonEvent: ", "AdRequestStatus: ", "StartMessageAcceptBattery: ", "StartMessageAccept: ",
                             "RateUs: ", "EnterTimeAfterNotificationSheduled: ", "TestEvent2: testEventParamValue",
                             "PointsOnClear: ", "VorekSlowFastEnd: ", "InscriptionLogicEnd: ", "QuestionResponseEvent: ",
                             "VorekDreamEndType: ", "SyllableComplete: ", "HiddenInscriptionComplete: ",
                             "ToxicInscriptionComplete: ", "StartMainGraph: ", "VorekReaction: ", "QuestionBranchEvent: ",
                             "CounterBranchEvent: ", "VorekMoodSelector: "})
        EXPECT_GE(LoggedStartingWith(name), 1) << name;

    // The dream-end probe is named after the object that holds the tools.
    auto& tools = game->scenes().activeScene()->CreateObject("Night Tools").AddPart<DebugRuntimeTools>();
    ASSERT_TRUE(tools.Run("TestDreamEndEvent", {}));
    EXPECT_TRUE(Logged(R"({"Night Tools" : "InRange", "common": "InRange"})"));
}

TEST_F(DebugRuntimeToolsTest, TheInscriptionRequestsAskForAPlace)
{
    ASSERT_TRUE(game->consoleReady());
    const auto& samples = DebugRuntimeTools::SampleGraffitiTexts();
    ASSERT_EQ(samples.size(), 16u);
    const auto requests = [&] {
        std::vector<GameEntity*> found;
        for (GameEntity* e : gameContext().GetGroup(GameMatcher::GetGraffitiPlace()).GetEntities()) found.push_back(e);
        return found;
    };
    ASSERT_TRUE(requests().empty());

    game->RunConsoleCommand("debug AddGraffitiText");
    auto asked = requests();
    ASSERT_EQ(asked.size(), 1u);
    GameEntity& text = *asked[0];
    ASSERT_TRUE(text.hasText());
    EXPECT_NE(std::find(samples.begin(), samples.end(), text.text().Value), samples.end()) << text.text().Value;
    Configs::Rooms::Graffiti::GraffitiTextPlaceInfo shape;
    shape.SetInfo(text.text().Value);
    EXPECT_EQ(text.characters().Value, shape.Characters);
    EXPECT_EQ(text.words().Value, shape.Words);
    EXPECT_EQ(text.maxCharactersInWord().Value, shape.MaxCharactersInWord);
    EXPECT_EQ(text.lineBreaks().Value, shape.LineBreaks);
    const std::string asText = text.text().Value;

    game->RunConsoleCommand("debug AddGraffitiImage");
    asked = requests();
    ASSERT_EQ(asked.size(), 2u);
    GameEntity& image = *(asked[0]->hasGraffitiId() ? asked[0] : asked[1]);
    ASSERT_TRUE(image.hasGraffitiId());
    EXPECT_EQ(image.graffitiId().Value, "Eye");
    EXPECT_FLOAT_EQ(image.width().Value, 1.0f);
    EXPECT_FLOAT_EQ(image.height().Value, 1.0f);

    // The place systems answer both in the next frame: no request is left.
    game->Frame(kFrame);
    EXPECT_TRUE(requests().empty());
    bool placed = false;
    for (GameEntity* e : gameContext().GetGroup(GameMatcher::Graffiti()).GetEntities())
        placed = placed || (e->hasText() && e->text().Value == asText);
    EXPECT_TRUE(placed);
}

TEST_F(DebugRuntimeToolsTest, TheTestEntityIsSavedWithTheGame)
{
    ASSERT_TRUE(game->consoleReady());
    const int calculations = game->contexts().calculations->count();
    game->RunConsoleCommand("debug CreateTestEntity");
    game->RunConsoleCommand("debug CreateTestEntity");
    const auto fixtures = [](GameContext& context) {
        int count = 0;
        for (GameEntity* e : context.GetGroup(GameMatcher::Scaled()).GetEntities())
            count += e->isCompleteGraffitiLogic() && e->hasCommonId() && e->isSavableEntity() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(fixtures(gameContext()), 2);
    // Each press gives the fixture a key of its own.
    EXPECT_NE(ContextsExtensions::GetEntityWithCommonId(gameContext(), 1), nullptr);
    EXPECT_NE(ContextsExtensions::GetEntityWithCommonId(gameContext(), 2), nullptr);
    EXPECT_GE(game->contexts().calculations->count(), calculations + 2);
    // Almost every component: well over a hundred on the game entity.
    GameEntity* fixture = ContextsExtensions::GetEntityWithCommonId(gameContext(), 1);
    ASSERT_NE(fixture, nullptr);
    EXPECT_GT(fixture->componentCount(), 100);
    EXPECT_TRUE(fixture->hasPosition());

    // The next save writes both, with every placeholder, and they read back.
    Services::SaveLoadService::SaveLoadService saves;
    saves.SaveState(game->contexts(), "fixture");
    saves.WaitUntilWritten();
    Contexts loaded;
    saves.LoadState(loaded, "fixture");
    EXPECT_EQ(fixtures(*loaded.game), 2);
    GameEntity* read = ContextsExtensions::GetEntityWithCommonId(*loaded.game, 1);
    ASSERT_NE(read, nullptr);
    EXPECT_GE(read->componentCount(), fixture->componentCount());

    // The game runs on with them (its systems may act on their placeholder values).
    EXPECT_NO_THROW(for (int frame = 0; frame < 10; ++frame) game->Frame(kFrame));
}

// The audio probes against a headless middleware the test steps itself.
class DebugRuntimeToolsAudioTest : public ::testing::Test {
public:
    DebugRuntimeToolsAudioTest() : folder(Vorek::Testing::FreshTempFolder("vorek-devtools-audio"))
    {
        Platform::Audio::IAudioMiddleware::Install(audio);
        GameOptions options = Vorek::Testing::SampleGameOptions(folder);
        options.console = true;
        game = std::make_unique<GameApplication>(std::move(options));
        for (int frame = 0; frame < 600 && !game->consoleReady(); ++frame) game->Frame(frame == 0 ? 0.0f : kFrame);
    }
    ~DebugRuntimeToolsAudioTest() override
    {
        game.reset();
        Platform::Audio::IAudioMiddleware::Install(nullptr);
        fs::remove_all(folder);
    }
    static bool Logged(std::string_view text) { return Engine::Current().log().Contains(text, LogLevel::Info); }

    std::shared_ptr<Platform::Audio::HeadlessAudio> audio = std::make_shared<Platform::Audio::HeadlessAudio>();
    fs::path folder;
    std::unique_ptr<GameApplication> game;
};

TEST_F(DebugRuntimeToolsAudioTest, StreamingAssentListsTheBanksAndWhetherTheyLoaded)
{
    ASSERT_TRUE(game->consoleReady());
    game->RunConsoleCommand("debug StreamingAssent");
    EXPECT_TRUE(Logged("For bank: bank:/Master"));
    EXPECT_TRUE(Logged("event:/Screen/Screen_Swipe"));
    EXPECT_TRUE(Logged("For bank: bank:/Master.strings"));
    EXPECT_TRUE(Logged("All banks loaded: True"));
    EXPECT_TRUE(Logged("Master banks loaded: True"));
    EXPECT_TRUE(Logged("bank:/Master.strings loaded: True"));

    Engine::Current().log().Clear();
    audio->LoadBank("bank:/Voices");
    game->RunConsoleCommand("debug StreamingAssent");
    EXPECT_TRUE(Logged("For bank: bank:/Voices"));
    EXPECT_TRUE(Logged("All banks loaded: False"));
    EXPECT_TRUE(Logged("Master banks loaded: True"));
    audio->Step(0.0f);
    game->RunConsoleCommand("debug StreamingAssent");
    EXPECT_TRUE(Logged("All banks loaded: True"));
}

TEST_F(DebugRuntimeToolsAudioTest, TheSoundProbesPlayAndReport)
{
    ASSERT_TRUE(game->consoleReady());
    const std::string timer = "event:/Inscriptions/Hidden_Inscription_Timer";
    game->RunConsoleCommand("debug SoundTest");
    GameEntity* sound = nullptr;
    for (GameEntity* e : game->contexts().game->GetGroup(GameMatcher::HiddenInscriptionTimerSound()).GetEntities())
        sound = e;
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->audioSound().Path, timer);
    EXPECT_GE(sound->hiddenInscriptionTimerSound().Pitch, -5.0f);
    EXPECT_LE(sound->hiddenInscriptionTimerSound().Pitch, 3.0f);
    game->Frame(kFrame);
    const auto playing = [&](const std::string& path) -> std::optional<Platform::Audio::HeadlessAudio::InstanceRecord> {
        for (const auto& record : audio->Instances())
            if (record.path == path) return record;
        return std::nullopt;
    };
    const auto started = playing(timer);
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->state, Platform::Audio::HeadlessAudio::InstanceState::Playing);

    game->RunConsoleCommand("debug ShowSoundEvents");
    EXPECT_TRUE(Logged(std::to_string(started->handle) + "; " + sound->ToString()));

    game->RunConsoleCommand("debug ShowEvent");
    const auto swipe = playing("event:/Screen/Screen_Swipe");
    ASSERT_TRUE(swipe.has_value());
    EXPECT_EQ(swipe->state, Platform::Audio::HeadlessAudio::InstanceState::Playing);
    EXPECT_EQ(swipe->callbackMask, Platform::Audio::AllCallbackTypes);
    EXPECT_TRUE(swipe->released);
    // Its callback runs on the middleware's thread; the line comes on the next frame.
    audio->Stop(swipe->handle, Platform::Audio::StopMode::Immediate);
    audio->Step(0.1f);
    EXPECT_FALSE(Logged("Destroyed"));
    game->Frame(kFrame);
    EXPECT_TRUE(Logged("Destroyed"));
}

} // namespace
