// The sample game's settings menu, its forest question, its diary and its gallery in
// one stream, played by content/sample/Panels.touches: the eyes open the menu, the
// language tab is chosen and the eyes close it; a drag into Room1_2 makes the story
// ask its question and write a diary note; the yes button answers it, and the answer
// writes a second note and switches the diary's reminders on. The player then leaves
// the game and comes back by a tap on the first reminder (the test pauses the game,
// moves its fake clock on, taps and resumes), which opens the diary at its newest
// note, while the silence the answer started, run out meanwhile, ends on its branch
// for a pause the player left; a swipe turns back one note and the character button
// closes the diary. Last the gallery is opened, swiped to its second picture and
// closed. The test checks each on its own, then compares the transcript
// with tests/Application/golden/panels.transcript; regenerate that with
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='PanelsSampleGame*'
// and read its difference before keeping it.

#include "GameApplication.h"
#include "support/GoldenTranscript.h"
#include "support/SampleGame.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Platform/Notifications/LocalNotifications.h"
#include "Platform/Resources/Resources.h"
#include "Services/Notifications/AndroidNotificationsPlatform.h"
#include "Services/ServicesContext.h"
#include "Services/Settings.h"
#include "Tools/StoryTranscript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Platform::Notifications::NotificationIntentData;

constexpr float kFrame = 1.0f / 60.0f;
// The stream leaves a second's gap after the answer for the player's absence.
constexpr float kLeaveAt = 10.0f;

std::size_t Find(const Lines& lines, std::string_view text, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

Platform::Notifications::LocalNotifications& DeviceNotifications(GameApplication& game)
{
    auto platform = std::dynamic_pointer_cast<AndroidNotificationsPlatform>(
        game.contexts().services->notificationsService().Value);
    if (!platform) throw std::logic_error("the game runs without the device's notifications");
    return platform->Notifications();
}

std::vector<NotificationIntentData> DiaryReminders(const std::vector<NotificationIntentData>& all)
{
    std::vector<NotificationIntentData> reminders;
    std::copy_if(all.begin(), all.end(), std::back_inserter(reminders),
                 [](const NotificationIntentData& item) { return item.Record.IntentData == "IsDiaryNotificaion"; });
    return reminders;
}

class PanelsSampleGame : public ::testing::Test {
protected:
    ~PanelsSampleGame() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-panels-game");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(PanelsSampleGame, SettingsTheAnswerTheDiaryByItsReminderAndTheGalleryInOneStream)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "Panels.touches");
    auto* clock = dynamic_cast<Platform::Engine::FakeClock*>(options.clock.get());
    ASSERT_NE(clock, nullptr);
    GameApplication game(std::move(options));
    Contexts& contexts = game.contexts();
    GameContext& world = *contexts.game;

    bool settingsOpened = false;
    bool askedInRoom12 = false;
    bool left = false;
    std::vector<NotificationIntentData> reminders;
    bool diaryOpenedByItsReminder = false;
    int mostLoads = 0;
    int frames = 0;
    for (; frames < 1500 && !game.touchPlayer()->finished(); ++frames) {
        game.Frame(frames == 0 ? 0.0f : kFrame);
        const float now = static_cast<float>(frames) * kFrame;
        settingsOpened = settingsOpened || (world.settingsMenuEntity() && world.settingsMenuEntity()->isMenuOpened());
        if (!askedInRoom12 && world.GetGroup(GameMatcher::Question()).count() > 0)
            askedInRoom12 = world.hasRoomState() && world.roomState().Value == "Room1_2";
        if (!left && now >= kLeaveAt) {
            left = true;
            GameEntity* diary = world.diaryEntity();
            ASSERT_NE(diary, nullptr);
            EXPECT_FALSE(diary->hasView()) << "the diary is shut until its reminder opens it";
            game.Pause(true);
            auto& notifications = DeviceNotifications(game);
            reminders = DiaryReminders(notifications.ScheduledNotifications());
            ASSERT_FALSE(reminders.empty()) << "the answer switched the reminders on";
            // The first reminder is shown a while later, and the player taps it.
            clock->AdvanceSeconds(60.0);
            ASSERT_TRUE(notifications.OpenFromNotification(reminders.front().Id));
            game.Pause(false);
            diaryOpenedByItsReminder = diary->isInNeedView() && diary->hasDiaryCurrentNote() &&
                                       diary->diaryCurrentNote().CurrentNode == 1;
        }
        mostLoads = std::max(mostLoads, Platform::Resources::Resources::Current().pendingCount());
    }
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    for (int i = 0; i < 60; ++i) game.Frame(kFrame);

    // The settings: opened and closed again on the chosen tab.
    EXPECT_TRUE(settingsOpened);
    ASSERT_NE(world.settingsMenuEntity(), nullptr);
    EXPECT_FALSE(world.settingsMenuEntity()->isMenuOpened());
    EXPECT_EQ(world.settingsMenu().State, SettingsState::Language);
    // The answer: the story's own question, asked in its room, counted, and gone.
    EXPECT_TRUE(askedInRoom12);
    EXPECT_EQ(world.GetGroup(GameMatcher::Question()).count(), 0) << "the destroy command removed the question";
    GameEntity* counter = ContextsExtensions::GetEntityWithTag(world, "Forest");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->questionCounter().Good, 1);
    EXPECT_EQ(counter->questionCounter().Bad, 0);
    // The reminders: the answer's note's texts, and the tap opened the diary at its newest note.
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].Record.Title, "Your answer");
    EXPECT_EQ(reminders[0].Record.Text, "friend, the diary has a new note.");
    EXPECT_TRUE(diaryOpenedByItsReminder);
    // The diary: the story's two notes; back at the first, which was shown on the turn; closed.
    GameEntity* diary = world.diaryEntity();
    ASSERT_NE(diary, nullptr);
    const auto& notes = *diary->diary().Notes;
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0]->NoteId, "the_owl");
    EXPECT_EQ(notes[1]->NoteId, "the_answer");
    EXPECT_EQ(diary->diaryCurrentNote().CurrentNode, 0);
    EXPECT_EQ(notes[1]->ViewsCount, 2) << "the newest note, freshly opened";
    EXPECT_EQ(notes[0]->ViewsCount, 1);
    EXPECT_FALSE(diary->hasView()) << "the character button closed it";
    EXPECT_FALSE(diary->hasDiaryNotificationSheduler()) << "no more reminders until the next note";
    EXPECT_EQ(world.GetGroup(GameMatcher::IntervalPauseStateData()).count(), 0) << "the silence is over";
    // The gallery: closed again, its second page's pictures loaded (the missing one white).
    GameEntity* gallery = world.galleryEntity();
    ASSERT_NE(gallery, nullptr);
    EXPECT_FALSE(gallery->galleryState().IsOpened);
    EXPECT_EQ(gallery->gallery().Items->size(), 4u);
    const auto& resources = Platform::Resources::Resources::Current();
    EXPECT_EQ(resources.References("GalleryArt/Base/Window"), 1);
    EXPECT_EQ(resources.References("GalleryArt/Faces/Vorek"), 0) << "never the current page's neighbour";
    EXPECT_LE(mostLoads, 3);
    game.Quit();

    const Lines& transcript = game.transcript()->lines();
    const std::size_t settingsOpen = Find(transcript, "settings menu opens on None");
    ASSERT_LT(settingsOpen, transcript.size());
    const std::size_t settingsClosed = Find(transcript, "settings menu closes on Language", settingsOpen);
    ASSERT_LT(settingsClosed, transcript.size());
    const std::size_t asked = Find(transcript, "question \"question_forest\" asked", settingsClosed);
    ASSERT_LT(asked, transcript.size());
    EXPECT_LT(Find(transcript, "diary holds 1 notes, the last \"the_owl\"", asked), transcript.size());
    const std::size_t answered = Find(transcript, "question \"question_forest\" answered Yes", asked);
    ASSERT_LT(answered, transcript.size());
    EXPECT_LT(Find(transcript, "question counter Forest: good 1, bad 0", answered), transcript.size());
    const std::size_t listening = Find(transcript, "script ForestQuestion at forest-listen", answered);
    ASSERT_LT(listening, transcript.size()) << "the answer reached the story";
    const std::size_t written = Find(transcript, "diary holds 2 notes, the last \"the_answer\"", listening);
    ASSERT_LT(written, transcript.size());
    const std::size_t newest = Find(transcript, "diary at note 1", written);
    ASSERT_LT(newest, transcript.size());
    // The silence ran out while the player was away: back in the game it ends on the
    // branch for a pause the player left, and the story goes on to its signs.
    const std::size_t resumed = Find(transcript, "script ForestPause at forest-pause-resumed", newest);
    ASSERT_LT(resumed, transcript.size());
    EXPECT_LT(Find(transcript, "script ForestQuestion at forest-signs", resumed), transcript.size());
    const std::size_t back = Find(transcript, "diary at note 0", newest);
    ASSERT_LT(back, transcript.size());
    EXPECT_LT(Find(transcript, "(closeDiary)", back), transcript.size()) << "closing the diary told the story";
    const std::size_t opened = Find(transcript, "gallery opened", back);
    ASSERT_LT(opened, transcript.size());
    EXPECT_LT(Find(transcript, "gallery closed", opened), transcript.size());

    ExpectGoldenTranscript("panels.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
