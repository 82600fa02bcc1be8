// The game on the sample content, leaving and coming back: what a pause leaves in
// the data folder's notifications file and the save, what a resume cancels and
// judges, the diary opened by its notification, the start messages, bad stored
// dates and quitting. The wall clock is a fake one the tests move.

#include "EcsController.h"
#include "support/SourcePaths.h"
#include "GameApplication.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Android/AndroidPowerManager.h"
#include "Platform/Android/AndroidRuntime.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Json.h"
#include "Services/Notifications/AndroidNotificationsPlatform.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Core::DateTime;
using Platform::Engine::RuntimePlatform;
using Platform::Engine::SystemLanguage;

// Steps a whole GameApplication on the sample content, frame by frame, and checks what leaving it
// and coming back do. A test builds a Game over its own data folder, runs frames until the game or
// its story is ready, then calls Pause or Quit and reads the notifications file and the entities.
// Time away passes only when a test advances the fake clock or starts a second Game at a later
// time on the same folder. Several checks must come straight after the resume, because later
// frames consume the events it raised. The headless Android settings are shared by the process, so
// the fixture restores them.
constexpr float kFrame = 1.0f / 60.0f;
// The expected dates count from this moment: 09:30 is half an hour after a pause at the start.
// Running frames does not move it, so a pause after hundreds of frames is still expected at
// 09:00:00.
const DateTime kStart = DateTime::FromParts(2024, 5, 1, 9, 0, 0);

// A notification as the data folder's file shows it.
struct Listed {
    std::string title;
    std::string text;
    std::string fireTime;
    std::string channel;
    std::string intentData;
    bool delivered = false;
    int id = 0;
};

// Gives an empty list when the file does not exist, the same answer as for a file with no
// notifications. The tests that expect an empty list after a return therefore first check that the
// same folder listed some. A missing key or malformed JSON throws and fails the test.
std::vector<Listed> ListedIn(const fs::path& folder)
{
    std::vector<Listed> listed;
    std::ifstream in(folder / "notifications.json");
    if (!in) return listed;
    const nlohmann::json document = nlohmann::json::parse(in);
    for (const auto& item : document.at("notifications")) {
        // The values fill Listed by position, so they must follow the order of its members. Five
        // of them are strings, and swapping two would still compile.
        listed.push_back({item.at("title").get<std::string>(), item.at("text").get<std::string>(),
                          item.at("fireTime").get<std::string>(), item.at("channel").get<std::string>(),
                          item.at("intentData").get<std::string>(), item.at("delivered").get<bool>(),
                          item.at("id").get<int>()});
    }
    return listed;
}

// Compares the intent data exactly. The default picks the items that carry none, not all items,
// which is how the mood notifications are told apart from the diary's in one file.
std::vector<std::string> FireTimes(const std::vector<Listed>& listed, std::string_view intentData = {})
{
    std::vector<std::string> times;
    for (const Listed& item : listed)
        if (item.intentData == intentData) times.push_back(item.fireTime);
    return times;
}

// The game with a clock the test holds.
struct Game {
    explicit Game(const fs::path& folder, DateTime now = kStart, RuntimePlatform platform = RuntimePlatform::Desktop,
                  SystemLanguage language = SystemLanguage::English, std::optional<int> openedFrom = {})
    {
        GameOptions options;
        options.dataFolder = folder;
        options.contentFolder = VorekTest::SampleContentDir();
        // The same seed for each Game, so two games taken through the same steps can be compared
        // text by text, as the quitting test does.
        options.seed = 7;
        auto owned = std::make_unique<Platform::Engine::FakeClock>(now);
        // Keep the raw pointer before the move below empties `owned`. The application's options
        // own the clock from then on, so `clock` may be used only while `app` lives.
        clock = owned.get();
        options.clock = std::move(owned);
        options.platform = platform;
        options.systemLanguage = language;
        options.logToTerminal = false;
        // Without a value this is an ordinary start; with one, the game is started as if that
        // notification had been tapped.
        options.openedFromNotification = openedFrom;
        app = std::make_unique<GameApplication>(std::move(options));
    }

    Contexts& contexts() { return app->contexts(); }
    GameContext& game() { return *contexts().game; }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) app->Frame(kFrame);
    }

    // Waits for the controller and then for its systems, asking for the systems only once the
    // controller exists. It gives up after 200 frames, about 3.3 s of game time. A failed ASSERT
    // leaves only this helper, so callers have to check HasFatalFailure() themselves.
    void RunUntilStarted()
    {
        for (int frame = 0; frame < 200 && (app->controller() == nullptr || app->controller()->systems() == nullptr);
             ++frame)
            app->Frame(kFrame);
        ASSERT_NE(app->controller(), nullptr);
        ASSERT_NE(app->controller()->systems(), nullptr);
    }

    bool StorySetItsNotifications()
    {
        // Each has-check stands before the read of its component, so this can be asked on frames
        // where the story has not set them yet.
        GameContext& g = game();
        return g.hasMoodNotificationsSheduler() && g.moodNotificationsSheduler().NotificationsBatchId == "Evening" &&
               g.hasInterstitialNotificationSheduler() && g.interstitialNotificationSheduler().Pattern == "Daily" &&
               g.interstitialNotificationSheduler().Pool == "Reminders";
    }

    // Frames until the sample story's greeting has set the evening batch, the daily
    // pattern and the reminders pool (its mood set comes in the same group).
    void RunUntilStorySetItsNotifications()
    {
        RunUntilStarted();
        // At most 600 frames, 10 s of game time, so a story that never gets there fails the
        // assertion below instead of hanging the test.
        for (int frame = 0; frame < 600 && !StorySetItsNotifications(); ++frame) app->Frame(kFrame);
        ASSERT_TRUE(StorySetItsNotifications());
        // The condition above does not look at the mood set, on which the points of the records
        // depend; a few more frames leave room for the rest of the group.
        Frames(5);
    }

    // Blocks until the save service has written its file. A test that looks for the save while the
    // game is still alive needs this first, since the pause may return before the writing is done.
    void WaitForTheSave()
    {
        auto service = std::dynamic_pointer_cast<Services::SaveLoadService::SaveLoadService>(
            contexts().services->saveLoadService().Value);
        ASSERT_NE(service, nullptr);
        service->WaitUntilWritten();
    }

    // The store behind the running game's own notification service, so a tap made here is the one
    // the next resume finds.
    Platform::Notifications::LocalNotifications& store()
    {
        auto platform =
            std::dynamic_pointer_cast<AndroidNotificationsPlatform>(contexts().services->notificationsService().Value);
        EXPECT_NE(platform, nullptr);
        return platform->Notifications();
    }

    // Matches the whole text of a record, not a part of it, so a change in a message's wording
    // fails the tests that look for it.
    bool Logged(std::string_view text)
    {
        const auto& records = app->engine().log().records();
        return std::any_of(records.begin(), records.end(), [&](const auto& record) { return record.text == text; });
    }

    // The game logic events of that type, with their targets.
    std::vector<GameEntity*> Targets(GameLogicEvent type)
    {
        // Holds one entry for each event of the type, so its size counts events. An entry can be
        // null when the triggering entity is not found, which is why the tests check it before
        // use.
        std::vector<GameEntity*> targets;
        for (GameEntity* event : game().GetGroup(GameMatcher::GameLogicEvent()).GetEntities())
            if (event->gameLogicEvent().EventType == type)
                targets.push_back(
                    ContextsExtensions::GetEntityWithUnsavableId(game(), event->gameLogicEvent().TriggeredEntityId));
        return targets;
    }

    // A message flagged as destructed can still be in the group for a while. Leaving it out makes
    // the result the messages that are really up.
    std::vector<GameEntity*> LiveMessages()
    {
        std::vector<GameEntity*> live;
        for (GameEntity* message : game().GetGroup(GameMatcher::StartMessage()).GetEntities())
            if (!message->isDestructed()) live.push_back(message);
        return live;
    }

    // Returns a copy, and an empty list both when the component is absent and when it holds no
    // list, so callers need not tell these apart.
    std::vector<std::string> ShownMessages()
    {
        CalculationsContext& calculations = *contexts().calculations;
        if (!calculations.hasStartMessagesInfo() || !calculations.startMessagesInfo().ShownMessages) return {};
        return *calculations.startMessagesInfo().ShownMessages;
    }

    Platform::Engine::FakeClock* clock = nullptr;
    std::unique_ptr<GameApplication> app;
};

class PauseResumeTest : public ::testing::Test {
protected:
    // Runs also when a test returns early. The SDK level, the battery exemption and the activity
    // are static state that would otherwise reach the next test. The folder goes last; the games
    // are locals of the test bodies and are gone by then.
    ~PauseResumeTest() override
    {
        Platform::Android::AndroidRuntime::SetHeadlessSdkInt(Platform::Android::AndroidRuntime::DefaultSdkInt);
        Platform::Android::AndroidPowerManager::headless().Reset();
        Platform::Android::AndroidRuntime::headlessActivity().Reset();
        fs::remove_all(folder);
    }
    fs::path folder = FreshTempFolder("vorek-pause");
};

// The first notification comes 30 minutes after the pause and the next two at steps of six hours:
// 09:30, 15:30, 21:30. The last two share a text because the second place in the batch is a
// sub-queue with a single entry.
TEST_F(PauseResumeTest, APauseSchedulesTheStorysNotificationsInTheDataFolderAndSaves)
{
    struct Case {
        const char* name;
        SystemLanguage language;
        bool clearTheBatch;
        // Fire time, title, text; in the order scheduled.
        std::vector<std::vector<std::string>> expected;
    };
    const std::vector<Case> cases = {
        {"the evening batch, a sub-queue of one cycled twice",
         SystemLanguage::English,
         false,
         {{"05/01/2024 09:30:00", "Vorek misses you", "You left so quickly."},
          {"05/01/2024 15:30:00", "Vorek misses you", "It is getting dark here."},
          {"05/01/2024 21:30:00", "Vorek misses you", "It is getting dark here."}}},
        {"the same in Russian",
         SystemLanguage::Russian,
         false,
         {{"05/01/2024 09:30:00", "Ворек скучает", "Ты ушёл так быстро."},
          {"05/01/2024 15:30:00", "Ворек скучает", "Здесь темнеет."},
          {"05/01/2024 21:30:00", "Ворек скучает", "Здесь темнеет."}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A folder for each case, so no game loads the save or the notifications of the one
        // before.
        const fs::path data = folder / test.name;
        fs::create_directories(data);
        Game game(data, kStart, RuntimePlatform::Desktop, test.language);
        game.RunUntilStorySetItsNotifications();
        // The assertions inside the helper end only the helper. Without this check the test would
        // go on with a game whose story never set its notifications.
        if (HasFatalFailure()) return;

        game.app->Pause(true);
        game.WaitForTheSave();

        const std::vector<Listed> listed = ListedIn(data);
        // Fatal on purpose: the loop indexes `expected` by the position in `listed`, so the sizes
        // must agree first.
        ASSERT_EQ(listed.size(), test.expected.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i].fireTime, test.expected[i][0]);
            EXPECT_EQ(listed[i].title, test.expected[i][1]);
            EXPECT_EQ(listed[i].text, test.expected[i][2]);
            EXPECT_EQ(listed[i].channel, "Vorek");
            EXPECT_FALSE(listed[i].delivered);
            EXPECT_EQ(listed[i].intentData, "");
        }
        // One record per notification, sharing the overdue points of the Calm set
        // (3) over the three that are scheduled.
        const auto records = game.game().GetGroup(GameMatcher::NotificationData()).GetEntities();
        ASSERT_EQ(records.size(), 3u);
        for (GameEntity* record : records) {
            // The records have to be in the save, because after a quit it is the next start that
            // judges them.
            EXPECT_TRUE(record->isSavableEntity());
            // These are the points a return hands out: 2 to love for an answer in time, 1 to shark
            // for each notification left too long. The resume test below adds them up.
            EXPECT_EQ(record->moodNotificationPoints().Good, 2.0f);
            EXPECT_EQ(record->moodNotificationPoints().Bad, 1.0f);
        }
        // The stored time is that of the pause itself, not 09:30, when the first notification
        // fires.
        EXPECT_EQ(game.game().moodNotificationsShedulerEntity()->moodNotificationShedulerTimeData().FirstSheduledTime, "05/01/2024 09:00:00");
        EXPECT_TRUE(fs::exists(data / "saves" / "MainState.dat"));
    }
}

TEST_F(PauseResumeTest, WithoutMoodNotificationsThePauseSchedulesTheDailyReminders)
{
    Game game(folder);
    game.RunUntilStorySetItsNotifications();
    if (HasFatalFailure()) return;
    // This has to come after the story has set its batch, or the greeting would set "Evening"
    // again, and before the pause, which does the scheduling. The daily pattern and its pool stay
    // as the story left them.
    game.game().ReplaceMoodNotificationsSheduler("");

    game.app->Pause(true);

    const std::vector<Listed> listed = ListedIn(folder);
    // The first reminder comes a full day after the pause and the others a day apart, all at the
    // hour of the pause.
    EXPECT_EQ(FireTimes(listed),
              (std::vector<std::string>{"05/02/2024 09:00:00", "05/03/2024 09:00:00", "05/04/2024 09:00:00"}));
    // The order in which the texts are drawn is left open, so they are compared as a set. With
    // three notifications listed, a repeated text would leave only two entries and fail.
    std::set<std::string> texts;
    for (const Listed& item : listed) {
        EXPECT_EQ(item.title, "Vorek misses you");
        texts.insert(item.text);
    }
    EXPECT_EQ(texts, (std::set<std::string>{"Come and see me before it gets dark.", "Something appeared on the wall.",
                                            "I am still waiting."}))
        << "the three pairs of the pool, each once";
    // Reminders leave no record, so a later resume has no answer to judge for them.
    EXPECT_EQ(game.game().GetGroup(GameMatcher::NotificationData()).count(), 0);
}

TEST_F(PauseResumeTest, AResumeCancelsEverythingJudgesTheAnswersAndChangesTheMood)
{
    struct Case {
        const char* name;
        double away; // seconds after the pause at 09:00
        GameLogicEvent event;
        ::NotificationResponseType type;
        float love;  // change
        float shark; // change
    };
    // 09:30 in time until 11:30; 15:30 until 21:30; 21:30 until 03:30.
    const Case cases[] = {
        {"before the first fires", 10 * 60, GameLogicEvent::EarlyGameStart, ::NotificationResponseType::Early, 0, 0},
        {"in the first one's waiting time", 2 * 3600, GameLogicEvent::AfterNotificationGameStart,
         ::NotificationResponseType::InRange, 2, 0},
        {"after the first one's waiting time", 4 * 3600, GameLogicEvent::AfterNotificationGameStart,
         ::NotificationResponseType::Overdue, 0, 1},
        {"two late, the last in time", 13 * 3600, GameLogicEvent::AfterNotificationGameStart,
         ::NotificationResponseType::InRange, 2, 2},
        {"all late", 20 * 3600, GameLogicEvent::AfterNotificationGameStart, ::NotificationResponseType::Overdue, 0, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path data = folder / test.name;
        fs::create_directories(data);
        Game game(data);
        game.RunUntilStorySetItsNotifications();
        if (HasFatalFailure()) return;
        GameEntity* vorek = game.game().vorekStateEntity();
        ASSERT_NE(vorek, nullptr);
        // Taken before the pause, so the checks below measure the change and do not depend on what
        // the story gave before.
        const float love = vorek->love().Value;
        const float shark = vorek->shark().Value;

        game.app->Pause(true);
        ASSERT_EQ(ListedIn(data).size(), 3u);
        // No frame runs between the pause and the resume; the game meets the whole absence at once
        // when it comes back.
        game.clock->AdvanceSeconds(test.away);
        // Earlier events of this type may still be there, so the resume is checked by the
        // difference of exactly one.
        const std::size_t unpaused = game.Targets(GameLogicEvent::UnpauseGame).size();
        game.app->Pause(false);

        EXPECT_TRUE(ListedIn(data).empty()) << "scheduled ones cancelled, shown ones dismissed";
        EXPECT_EQ(game.game().GetGroup(GameMatcher::NotificationData()).count(), 0) << "every record judged";
        EXPECT_EQ(game.Targets(GameLogicEvent::UnpauseGame).size(), unpaused + 1);
        // Read before any further frame runs, since the story's frames take these events.
        const auto starts = game.Targets(test.event);
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_NE(starts[0], nullptr);
        EXPECT_EQ(starts[0]->notificationEventResponseType().Type, test.type);

        // The events were checked straight after the resume, but the mood is read only after a few
        // frames, when the systems have had time to act on them.
        game.Frames(5);
        EXPECT_EQ(vorek->love().Value - love, test.love);
        EXPECT_EQ(vorek->shark().Value - shark, test.shark);
    }
}

// The diary as a new note leaves it: its notes, the note's notification texts,
// reminders on.
GameEntity& GiveTheDiaryTwoNotes(GameContext& game)
{
    auto notes = std::make_shared<std::vector<std::shared_ptr<DiaryNoteRDM>>>();
    // Both notes carry the same date. The newest is the one at the end of the list, index 1, and
    // that is the current note the test expects.
    for (const char* id : {"first", "second"}) {
        auto note = std::make_shared<DiaryNoteRDM>();
        note->NoteId = id;
        note->NoteDate = kStart;
        notes->push_back(note);
    }
    // The game made its diary at the start.
    game.ReplaceDiary(notes);
    GameEntity& diary = *game.diaryEntity();
    // Needed for the launch case, where a second game gets the diary, its notes and its reminders
    // from the save.
    diary.isSavableEntity(true);
    // The text is the same as that of the first mood notification, "You left so quickly.", so only
    // the intent data tells the two apart in the file.
    diary.AddDiaryNotificationSheduler(std::make_shared<DiaryNotificationsConfig>(
        DiaryNotificationsConfig{"notification_default_title", "notification_evening_1", "Nick"}));
    diary.isApplicationPauseObserver(true);
    diary.isActiveSheduler(true);
    return diary;
}

TEST_F(PauseResumeTest, ADiaryNotificationThatOpensTheGameOpensTheDiaryAtTheNewestNote)
{
    enum class Way { BroughtBack, Launched };
    for (const Way way : {Way::BroughtBack, Way::Launched}) {
        SCOPED_TRACE(way == Way::BroughtBack ? "a tap brings the paused game back" : "a tap starts the game");
        const fs::path data = folder / (way == Way::BroughtBack ? "back" : "launch");
        fs::create_directories(data);
        // Held by pointer because the launch case must destroy this game before it builds another
        // on the same folder.
        auto game = std::make_unique<Game>(data);
        game->RunUntilStorySetItsNotifications();
        if (HasFatalFailure()) return;
        // Done before the pause, since the reminders are scheduled there. They come 45 and 90
        // seconds after it.
        GiveTheDiaryTwoNotes(game->game());

        game->app->Pause(true);
        const std::vector<Listed> listed = ListedIn(data);
        EXPECT_EQ(FireTimes(listed, "IsDiaryNotificaion"),
                  (std::vector<std::string>{"05/01/2024 09:00:45", "05/01/2024 09:01:30"}));
        EXPECT_EQ(FireTimes(listed).size(), 3u) << "the mood notifications beside them";
        const auto first = std::find_if(listed.begin(), listed.end(),
                                        [](const Listed& item) { return item.intentData == "IsDiaryNotificaion"; });
        ASSERT_NE(first, listed.end());
        EXPECT_EQ(first->title, "Vorek misses you");
        EXPECT_EQ(first->text, "You left so quickly.");
        const int id = first->id;

        // The player taps the first reminder once it is shown.
        if (way == Way::BroughtBack) {
            // At 09:01:00 the first reminder, due at 09:00:45, is shown and the second, due at
            // 09:01:30, is not. The tap has to come before the resume, which is where the game
            // looks for it.
            game->clock->AdvanceSeconds(60);
            ASSERT_TRUE(game->store().OpenFromNotification(id));
            game->app->Pause(false);
        } else {
            // Quitting writes the save and the list the next game starts from. The new game has
            // its own clock, set to the same 09:01:00 as in the other case.
            game->app->Quit();
            game.reset();
            game = std::make_unique<Game>(data, kStart.AddSeconds(60), RuntimePlatform::Desktop,
                                          SystemLanguage::English, id);
            game->RunUntilStarted();
            if (HasFatalFailure()) return;
        }

        GameEntity* diary = game->game().diaryEntity();
        ASSERT_NE(diary, nullptr);
        // Brought back, the diary asks for its view; launched, the start's frames have
        // loaded it.
        if (way == Way::BroughtBack)
            EXPECT_TRUE(diary->isInNeedView());
        else
            EXPECT_TRUE(diary->hasView() && !diary->isInNeedView());
        ASSERT_TRUE(diary->hasDiaryCurrentNote());
        EXPECT_EQ(diary->diaryCurrentNote().CurrentNode, 1);
        ASSERT_TRUE(diary->hasLastNotificationId());
        EXPECT_EQ(diary->lastNotificationId().Id, id);
        EXPECT_FALSE(diary->hasDiaryNotificationSheduler()) << "no more reminders until the next note";
        if (way == Way::BroughtBack) {
            // Right after the resume, before the story's frames take the event.
            const auto unpaused = game->Targets(GameLogicEvent::UnpauseGame);
            ASSERT_FALSE(unpaused.empty());
            ASSERT_NE(unpaused.back(), nullptr);
            EXPECT_TRUE(unpaused.back()->isDiaryStartGame());
        }
        // Covers the mood notifications and the second reminder too, not just the one that was
        // tapped.
        EXPECT_TRUE(ListedIn(data).empty()) << "the resume cancelled and dismissed them";
    }
}

TEST_F(PauseResumeTest, ANotificationThatIsNotShownOpensTheGameAsUsual)
{
    {
        Game game(folder);
        game.RunUntilStorySetItsNotifications();
        if (HasFatalFailure()) return;
        game.app->Quit();
    }
    // Read once the first game is gone. The id is kept here because the first start in the loop
    // may already cancel the notification in the file.
    const std::vector<Listed> listed = ListedIn(folder);
    ASSERT_FALSE(listed.empty());
    // Still to come at this start, and an id that was never given.
    for (const int id : {listed.front().id, 999}) {
        SCOPED_TRACE(id);
        // It is 09:01 at this start and the earliest notification is due at 09:30, so the listed
        // id exists but has not been shown. The second round continues from the folder as the
        // first one left it.
        Game again(folder, kStart.AddSeconds(60), RuntimePlatform::Desktop, SystemLanguage::English, id);
        again.RunUntilStarted();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(again.Logged("Notification " + std::to_string(id) + " is not shown; the game opens as usual."));
        // A refused id must leave no intent behind, or a later step could still act on it.
        EXPECT_FALSE(again.store().GetLastNotificationIntent().has_value());
    }
}

TEST_F(PauseResumeTest, StartMessagesComeOneAtATimeAndOncePerSavedState)
{
    struct Case {
        const char* name;
        RuntimePlatform platform;
        int apiLevel;
        bool exempt;
        std::vector<std::string> shown;
    };
    // The battery request needs Android, API level 23 or higher, and an app that is not exempt
    // yet. Level 22 is the last one without it, and each of the other cases drops one of the
    // conditions or meets them all.
    const Case cases[] = {
        {"desktop: no battery request", RuntimePlatform::Desktop, 33, false, {"GDPR_revision_2"}},
        {"android, not exempt", RuntimePlatform::Android, 33, false, {"GDPR_revision_2", "IgnoreBatteryOptimizations"}},
        {"android, exempt", RuntimePlatform::Android, 33, true, {"GDPR_revision_2"}},
        {"android below the request's level", RuntimePlatform::Android, 22, false, {"GDPR_revision_2"}},
    };
    // In step with `shown`: the message with the first id has the first path, so one index serves
    // both lists.
    const std::vector<std::string> paths = {"StartMessageGDPR", "StartMessageRequestIgnoreBatteryPermission"};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Both settings are made before the Game is built, so they already hold when it decides
        // which messages to show.
        Platform::Android::AndroidRuntime::SetHeadlessSdkInt(test.apiLevel);
        Platform::Android::AndroidPowerManager::headless().SetIgnoringBatteryOptimizations(test.exempt);
        const fs::path data = folder / test.name;
        fs::create_directories(data);
        {
            Game game(data, kStart, test.platform);
            game.RunUntilStarted();
            if (HasFatalFailure()) return;
            for (std::size_t shown = 0; shown < test.shown.size(); ++shown) {
                SCOPED_TRACE(test.shown[shown]);
                game.Frames(3);
                auto live = game.LiveMessages();
                ASSERT_EQ(live.size(), 1u);
                EXPECT_EQ(live[0]->poolObjectSamplePath().Path, paths[shown]);
                // The id is in the list while its message is still up, not only after it is
                // accepted: in the first round the list already has one entry.
                EXPECT_EQ(game.ShownMessages(),
                          std::vector<std::string>(test.shown.begin(), test.shown.begin() + shown + 1));
                // Leaving and coming back while it is up shows nothing beside it.
                game.app->Pause(true);
                game.app->Pause(false);
                game.Frames(3);
                live = game.LiveMessages();
                ASSERT_EQ(live.size(), 1u);
                EXPECT_EQ(live[0]->poolObjectSamplePath().Path, paths[shown]);
                // Accepted, as its view does.
                live[0]->isDestructed(true);
                live[0]->isExecuteStartMessageCommand(true);
            }
            game.Frames(3);
            EXPECT_TRUE(game.LiveMessages().empty());
            EXPECT_EQ(game.ShownMessages(), test.shown);
            game.app->Quit();
        }
        // The platform and the exemption are unchanged, so in the not exempt case the request
        // would still apply. It stays away because the saved list already holds its id.
        Game again(data, kStart.AddSeconds(3600), test.platform);
        again.RunUntilStarted();
        again.Frames(5);
        EXPECT_TRUE(again.LiveMessages().empty());
        EXPECT_EQ(again.game().GetGroup(GameMatcher::ExecuteStartMessageCommand()).count(), 0);
        EXPECT_EQ(again.ShownMessages(), test.shown);
    }
}

TEST_F(PauseResumeTest, AStoredBatchDateThatDoesNotParseIsLoggedAndTreatedAsAbsent)
{
    {
        Game game(folder);
        game.RunUntilStorySetItsNotifications();
        if (HasFatalFailure()) return;
        // As a damaged or hand-edited save would hold it.
        game.game().moodNotificationsShedulerEntity()->ReplaceMoodNotificationShedulerTimeData("Evening", "13/45/2024 99:00:00", "not a date");
        game.app->Quit();
        EXPECT_TRUE(game.Logged("Cant parse: 13/45/2024 99:00:00"));
        EXPECT_EQ(FireTimes(ListedIn(folder)),
                  (std::vector<std::string>{"05/01/2024 09:30:00", "05/01/2024 15:30:00", "05/01/2024 21:30:00"}))
            << "the chain is not moved";
    }
    // The next start loads the date as it was saved and judges the first answer.
    Game again(folder, kStart.AddSeconds(3600));
    again.RunUntilStarted();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(again.Logged("Cant parse: 13/45/2024 99:00:00"));
    again.Frames(5);
    ASSERT_NE(again.game().vorekStateEntity(), nullptr);
    EXPECT_EQ(again.game().vorekStateEntity()->love().Value, 2.0f);
}

TEST_F(PauseResumeTest, QuittingSavesAndSchedulesAsAPauseDoes)
{
    // Separate folders, so the two runs share only the seed and the start time and neither loads
    // what the other wrote.
    const fs::path paused = folder / "paused";
    const fs::path quit = folder / "quit";
    fs::create_directories(paused);
    fs::create_directories(quit);
    std::vector<Listed> afterPause;
    {
        Game game(paused);
        game.RunUntilStorySetItsNotifications();
        if (HasFatalFailure()) return;
        game.app->Pause(true);
        // Read while the game is still paused, before its destruction could change the file.
        afterPause = ListedIn(paused);
    }
    {
        Game game(quit);
        game.RunUntilStorySetItsNotifications();
        if (HasFatalFailure()) return;
        game.app->Quit();
    }
    const std::vector<Listed> afterQuit = ListedIn(quit);
    ASSERT_EQ(afterQuit.size(), 3u);
    ASSERT_EQ(afterPause.size(), afterQuit.size());
    for (std::size_t i = 0; i < afterQuit.size(); ++i) {
        // Times and texts are compared pair by pair in the order of the file; the sizes were
        // checked above so that the index is valid in both lists.
        EXPECT_EQ(afterQuit[i].fireTime, afterPause[i].fireTime);
        EXPECT_EQ(afterQuit[i].text, afterPause[i].text);
    }
    ASSERT_TRUE(fs::exists(quit / "saves" / "MainState.dat"));

    // Started again after all of them fired: the saved records are judged, and the
    // file no longer lists what the start cancelled.
    Game again(quit, kStart.AddSeconds(20 * 3600));
    again.RunUntilStarted();
    if (HasFatalFailure()) return;
    again.Frames(5);
    ASSERT_NE(again.game().vorekStateEntity(), nullptr);
    EXPECT_EQ(again.game().vorekStateEntity()->shark().Value, 3.0f);
    // This game is not paused again, so nothing new has been scheduled when the file is read.
    EXPECT_TRUE(ListedIn(quit).empty());
}

} // namespace
} // namespace Vorek::Testing
