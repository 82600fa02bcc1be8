// The notification, diary and sound commands, run as vertical commands through the
// logic passes (their nodes as the story files write them are in SoundActionNodesTest.cpp).

#include "support/ContentLoading.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include "Configs/ConfigsLoader.h"
#include "Configs/ContentError.h"
#include "Configs/Notifications/InterstitialNotificationsConfig.h"
#include "Configs/UI/DiaryConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Diary/DiaryActions.h"
#include "Logic/Actions/Notifications/InterstitialNotificationActions.h"
#include "Logic/Actions/Notifications/NotificationBatchActions.h"
#include "Logic/Actions/Sounds/SoundActions.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/SoundActionNodes.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vorek::ReactionConditionsEditor::Sounds;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Testing::TestWorld;

namespace {

// Commands are handed to Run, which puts them on one new command entity and plays a whole frame,
// and the tests then read the outcome from the entities of the game context. Each test gets a
// world of its own, but within a test the state carries over from one Run to the next, so later
// counts include the sounds made earlier. The diary fixture has to put its configuration in place
// before the world starts. The configuration test at the end uses no world and loads content from
// a folder instead.
constexpr int Lane = 7;
// Given to PushCommand with every command of this fixture. No test here creates an entity for it,
// so the commands are tested without the help of a caller entity.
constexpr std::uint64_t Caller = 900;

class SoundAndDiaryCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Start has to come before the error count, because whatever the start itself logs must
        // not be held against the command under test.
        world.Start();
        startErrors = world.Errors().size();
    }

    // Runs the commands as the vertical list of one command, through a whole frame.
    void Run(std::vector<std::shared_ptr<ILogicCommand>> commands)
    {
        // Steps given in one call share a command entity and a frame. Run({a, b}) therefore tests
        // b straight after a, while Run(a) followed by Run(b) lets a frame end in between.
        LogicConfigEntity& command = world.PushCommand(Caller, "vertical", Lane);
        for (auto& logic : commands) Vorek::Logic::ReactionsLogicExtentions::AddVerticalLogicCommand(command, logic);
        world.Frame();
    }
    // The argument has already been converted to the ILogicCommand pointer here, so the deduced
    // vector has the element type the other overload takes.
    void Run(std::shared_ptr<ILogicCommand> command) { Run(std::vector{std::move(command)}); }

    // The game entities playing the audio event path.
    std::vector<GameEntity*> Playing(const std::string& path)
    {
        std::vector<GameEntity*> found;
        // Sounds are found by their AudioSound component alone. One that was told to stop still
        // counts as long as its entity keeps that component, and the tests use this to see old and
        // new music side by side.
        for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            if (entity->audioSound().Path == path) found.push_back(entity);
        return found;
    }
    // A one-shot: plays once, ends by itself, not saved.
    static bool IsOneShot(const GameEntity& entity)
    {
        // All three conditions matter: music has no SelfDestructableSound, and a post-final sound
        // has one but is saved, so neither passes as a one-shot.
        return entity.hasSelfDestructableSound() && entity.selfDestructableSound().DestructMarker.empty() &&
               !entity.isSavableEntity();
    }
    // The errors logged since the start.
    std::vector<std::string> Errors()
    {
        const std::vector<std::string> all = world.Errors();
        // Skips the errors of the start: with 2 of them and 3 in the log now, only the third is
        // returned. This holds because the log only grows during a test.
        return {all.begin() + static_cast<std::ptrdiff_t>(startErrors), all.end()};
    }
    int Logged(const std::string& text, LogLevel level)
    {
        // Unlike Errors(), this searches the whole log, start included. Text and level must both
        // match exactly, and each match adds the bool as 1.
        int count = 0;
        for (const auto& record : world.log().records()) count += record.level == level && record.text == text;
        return count;
    }

    TestWorld world;
    std::size_t startErrors = 0;
};

// The three music kinds: their commands, holders and events.
struct MusicCase {
    std::string name;
    // The theme comes as a plain number and is cast to the enum of the music kind, which lets one
    // test body drive three unrelated enums.
    std::function<std::shared_ptr<ILogicCommand>(bool remove, int theme)> make;
    // Gives nullptr when no entity holds the component of this kind.
    std::function<GameEntity*(GameContext&)> holder;
    std::function<int(GameEntity&)> theme;
    // The component's index, for asking an entity that is no longer the holder whether it has
    // really lost the component.
    int component;
    std::string path;
    // Whether a remove also plays the transition sound. It is false for the layers, whose removes
    // must leave the transition count as it was.
    bool transitionOnRemove;
};

std::vector<MusicCase> MusicCases()
{
    // The rows are run in this order in one world, so the transitions counted for a row include
    // those of the rows before it.
    return {
        {"main",
         [](bool remove, int theme) { return std::make_shared<PlayBackgroundMainAction>(remove, MainTheme(theme)); },
         [](GameContext& game) { return game.mainBackgroundSoundEntity(); },
         [](GameEntity& e) { return static_cast<int>(e.mainBackgroundSound().Theme); },
         GameComponentsLookup::MainBackgroundSound, "event:/Music_Rooms", true},
        {"tutorial",
         [](bool remove, int theme) {
             // Both layer flags stay off here, as they have a test of their own.
             return std::make_shared<PlayBackgroundMusicAction>(remove, BackgroundTheme(theme), false, false);
         },
         [](GameContext& game) { return game.backgroundSoundEntity(); },
         [](GameEntity& e) { return static_cast<int>(e.backgroundSound().Theme); },
         GameComponentsLookup::BackgroundSound, "event:/background", true},
        {"layers",
         [](bool remove, int theme) { return std::make_shared<PlayLayerStateAction>(remove, LayerTheme(theme)); },
         [](GameContext& game) { return game.layerStateSoundEntity(); },
         [](GameEntity& e) { return static_cast<int>(e.layerStateSound().Theme); },
         GameComponentsLookup::LayerStateSound, "event:/Music_State_layers", false},
    };
}

TEST_F(SoundAndDiaryCommandsTest, MusicAddsChangeTheRunningThemeAndAHolderOnItsWayOutCountsAsAbsent)
{
    GameContext& game = *world.contexts.game;
    const std::string transition = "event:/Tutorial_Transition";
    // A running total over the three kinds. Each kind is removed three times, so it goes to 3
    // after main, to 6 after tutorial, and stays 6 for the layers.
    std::size_t transitions = 0;
    for (const MusicCase& music : MusicCases()) {
        SCOPED_TRACE(music.name);
        const std::size_t expectedTransitions = music.transitionOnRemove ? 1 : 0;

        // With nothing to stop, the remove must still play its transition where the kind has one,
        // and must not create a holder.
        Run(music.make(true, 0));
        transitions += expectedTransitions;
        EXPECT_EQ(Playing(transition).size(), transitions) << "a remove without music";
        EXPECT_EQ(music.holder(game), nullptr);

        // Both adds run in one frame. The first creates the sound with theme 1, the second finds
        // it and sets theme 0, so one entity with theme 0 is left.
        Run({music.make(false, 1), music.make(false, 0)});
        ASSERT_EQ(Playing(music.path).size(), 1u) << "the second add only changes the theme";
        GameEntity* first = music.holder(game);
        ASSERT_EQ(first, Playing(music.path)[0]);
        EXPECT_EQ(music.theme(*first), 0);
        // Running music is saved with the game and does not end by itself, which sets it apart
        // from the transitions checked at the end of the loop.
        EXPECT_TRUE(first->isSavableEntity());
        EXPECT_FALSE(first->hasSelfDestructableSound());

        // A remove followed by an add, in one list: the old holder keeps fading and a
        // new one plays.
        Run({music.make(true, 0), music.make(false, 1)});
        transitions += expectedTransitions;
        GameEntity* second = music.holder(game);
        ASSERT_NE(second, nullptr);
        // If the add had reused the entity that is being stopped, the new theme would fade out
        // together with the old one.
        EXPECT_NE(second, first);
        EXPECT_EQ(music.theme(*second), 1);
        EXPECT_FALSE(second->isStopSound());
        EXPECT_TRUE(first->isStopSound());
        // The old entity gives up its holder component at once but keeps its sound. That is how
        // the lookup can find the new holder while the old one is still fading.
        EXPECT_FALSE(first->HasComponent(music.component));
        EXPECT_EQ(Playing(music.path).size(), 2u);

        // A holder whose instance has ended waits for the end-of-frame cleanup.
        second->isDestructed(true);
        Run(music.make(false, 0));
        GameEntity* third = music.holder(game);
        ASSERT_NE(third, nullptr);
        EXPECT_NE(third, second);
        EXPECT_FALSE(second->HasComponent(music.component));
        // The stopped first, the flagged second and the new third: neither flag takes AudioSound
        // away, so all three are still counted after the frame.
        EXPECT_EQ(Playing(music.path).size(), 3u);

        Run(music.make(true, 0));
        transitions += expectedTransitions;
        EXPECT_TRUE(third->isStopSound());
        EXPECT_EQ(Playing(transition).size(), transitions);
        // Goes over the transitions of the earlier kinds too, since they stay in the group for the
        // whole test.
        for (GameEntity* sound : Playing(transition)) EXPECT_TRUE(IsOneShot(*sound));
    }
}

TEST_F(SoundAndDiaryCommandsTest, TutorialMusicCarriesItsLayers)
{
    Run(std::make_shared<PlayBackgroundMusicAction>(false, BackgroundTheme::Main, true, false));
    // The component is read before the next command runs, because an add changes the running music
    // and these values would no longer be the first command's.
    const auto& first = world.contexts.game->backgroundSound();
    EXPECT_EQ(first.Theme, BackgroundTheme::Main);
    EXPECT_TRUE(first.HorrorLayer);
    EXPECT_FALSE(first.TensionLayer);
    // The two flags are swapped on purpose. Layers that were merged instead of replaced would
    // leave HorrorLayer on.
    Run(std::make_shared<PlayBackgroundMusicAction>(false, BackgroundTheme::Uncanny, false, true));
    const auto& second = world.contexts.game->backgroundSound();
    EXPECT_EQ(second.Theme, BackgroundTheme::Uncanny);
    EXPECT_FALSE(second.HorrorLayer);
    EXPECT_TRUE(second.TensionLayer);
}

TEST_F(SoundAndDiaryCommandsTest, APostFinalBackgroundStopsTheOthersAndARemovePlaysOnlyTheTransition)
{
    Run(std::make_shared<PlayBackgroundPostFinalAction>(false, PostfinalSoundType::Release));
    ASSERT_EQ(Playing("event:/Postfinal_Release").size(), 1u);
    // Keeps hold of the entity itself, so that its stop flag can be checked after another sound
    // has taken over.
    GameEntity& release = *Playing("event:/Postfinal_Release")[0];
    EXPECT_EQ(release.postFinalBackground().Type, PostfinalSoundType::Release);
    EXPECT_TRUE(release.isSavableEntity()) << "the one saved one-shot";
    EXPECT_TRUE(release.hasSelfDestructableSound());

    // A different type gives a different event path, so the new sound and the stopped one can be
    // told apart by path.
    Run(std::make_shared<PlayBackgroundPostFinalAction>(false, PostfinalSoundType::Stagnation));
    ASSERT_EQ(Playing("event:/Postfinal_Stagnation").size(), 1u);
    GameEntity& stagnation = *Playing("event:/Postfinal_Stagnation")[0];
    EXPECT_TRUE(release.isStopSound());
    EXPECT_FALSE(stagnation.isStopSound());

    // Taken just before the remove, so that the difference shows what the remove alone has added.
    const std::size_t sounds = world.contexts.game->GetGroup(GameMatcher::AudioSound()).count();
    // The command names Release while Stagnation is playing. The remove has to stop what is
    // running, whatever type it was given.
    Run(std::make_shared<PlayBackgroundPostFinalAction>(true, PostfinalSoundType::Release));
    EXPECT_TRUE(stagnation.isStopSound());
    // One more sound in total means that the remove started its transition and no post-final
    // sound.
    EXPECT_EQ(world.contexts.game->GetGroup(GameMatcher::AudioSound()).count(), sounds + 1);
    // One transition comes from the remove, which leaves two from the two adds before it.
    EXPECT_EQ(Playing("event:/Tutorial_Transition").size(), 3u);
}

TEST_F(SoundAndDiaryCommandsTest, AFanSpeedsUpStepByStepAndARemoveStopsItOnce)
{
    // The same two command objects are run again and again, so the step reached has to be kept on
    // the fan's entity and not in the command.
    const auto increase = std::make_shared<IncreaseFanAction>("fan", false);
    const auto remove = std::make_shared<IncreaseFanAction>("fan", true);
    Run(remove);
    EXPECT_EQ(world.contexts.game->fanSoundEntity(), nullptr) << "no fan to remove";

    // The first increase creates the fan with number 0, and the next two raise it to 1 and 2. The
    // fan is found through its tag, the name given to the command.
    for (int number = 0; number < 3; ++number) {
        Run(increase);
        GameEntity* fan = ContextsExtensions::GetEntityWithTag(*world.contexts.game, "fan");
        ASSERT_NE(fan, nullptr);
        EXPECT_EQ(fan->fanSound().FanNumber, number);
        EXPECT_TRUE(fan->fanSound().IsActive);
    }
    // Three increases leave one sound: speeding up changes the number on the fan and starts no
    // further event.
    ASSERT_EQ(Playing("event:/Fan_Modulation").size(), 1u);
    GameEntity& fan = *Playing("event:/Fan_Modulation")[0];
    EXPECT_TRUE(fan.isSavableEntity());
    EXPECT_FALSE(fan.hasSelfDestructableSound());

    // Two removes in one frame. The fan entity still exists for the second one, which has to
    // notice that the fan is already inactive.
    Run({remove, remove});
    // A remove switches the fan off but leaves its number where it was.
    EXPECT_EQ(fan.fanSound().FanNumber, 2);
    EXPECT_FALSE(fan.fanSound().IsActive);
    // The running fan had no SelfDestructableSound. The remove adds it, so from here on the sound
    // may end by itself.
    ASSERT_TRUE(fan.hasSelfDestructableSound());
    EXPECT_EQ(fan.selfDestructableSound().DestructMarker, "");
    EXPECT_EQ(Logged("Remove fan", LogLevel::Info), 1) << "the second remove does nothing";

    // An entity that carries a tag but is no fan. The increase must neither turn it into one nor
    // create a second entity for the name.
    GameEntity& lamp = world.contexts.game->CreateEntity();
    lamp.AddTag("lamp");
    Run(std::make_shared<IncreaseFanAction>("lamp", false));
    EXPECT_FALSE(lamp.hasFanSound()) << "a tag of another kind of entity";
    // The comparison covers the whole list, so it also shows that the increases and removes before
    // this logged no error.
    EXPECT_EQ(Errors(), std::vector<std::string>{"The entity tagged lamp has no FanSound"});
}

TEST_F(SoundAndDiaryCommandsTest, ASoundEventIsAOneShotAndTheScreenPullObserverComesAndGoes)
{
    // The same event twice in one frame gives two sounds. Sound events are not merged or replaced
    // as music is.
    Run({std::make_shared<PlaySoundEventAction>("event:/Eyes"), std::make_shared<PlaySoundEventAction>("event:/Eyes")});
    ASSERT_EQ(Playing("event:/Eyes").size(), 2u);
    for (GameEntity* sound : Playing("event:/Eyes")) EXPECT_TRUE(IsOneShot(*sound));

    GameContext& game = *world.contexts.game;
    const auto set = std::make_shared<SetScreenPullObserverAction>(false);
    const auto remove = std::make_shared<SetScreenPullObserverAction>(true);
    // Removing an observer that is not there must be harmless. The check for errors at the end of
    // the test covers this call as well.
    Run(remove);
    EXPECT_FALSE(game.isRoomScreenPullObserver());
    // The second set finds the observer in place, so the group must still hold one entity and not
    // two.
    Run({set, set});
    ASSERT_TRUE(game.isRoomScreenPullObserver());
    EXPECT_TRUE(game.roomScreenPullObserverEntity()->isSavableEntity());
    EXPECT_EQ(game.GetGroup(GameMatcher::RoomScreenPullObserver()).count(), 1u);
    Run(remove);
    EXPECT_FALSE(game.isRoomScreenPullObserver());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SoundAndDiaryCommandsTest, TheInterstitialShedulerIsMadeOnceAndEachNameChangeIsSeen)
{
    GameContext& game = *world.contexts.game;
    // Created before the entity exists, so it will also collect the entity's creation. It has to
    // be emptied before a later change can be measured.
    auto collector = game.CreateCollector(GameMatcher::InterstitialNotificationSheduler());
    GameEntity& sheduler = Vorek::Configs::InterstitialNotificationsConfig::GetInterstitialShedulerEntity(world.contexts);
    // The first call created the entity and this one must return the same. The addresses are
    // compared because two separate entities could hold equal values.
    EXPECT_EQ(&Vorek::Configs::InterstitialNotificationsConfig::GetInterstitialShedulerEntity(world.contexts), &sheduler);
    EXPECT_TRUE(sheduler.isSavableEntity());
    EXPECT_TRUE(sheduler.isApplicationPauseObserver());
    EXPECT_EQ(sheduler.interstitialNotificationSheduler().Pattern, "");
    EXPECT_EQ(sheduler.interstitialNotificationSheduler().Pool, "");

    // A collector keeps an entity once, however often it changes. Without this clearing the count
    // would be 1 even if the command signalled nothing.
    collector->ClearCollectedEntities();
    Run(std::make_shared<Vorek::Logic::Actions::Notifications::SetInterstitialNotificationPatternAction>("weekly"));
    EXPECT_EQ(collector->count(), 1u) << "a change listeners see";
    collector->ClearCollectedEntities();
    Run(std::make_shared<Vorek::Logic::Actions::Notifications::SetInterstitialNotificationPoolAction>("keys"));
    EXPECT_EQ(collector->count(), 1u);
    // The pool command ran last and must have kept the pattern set before it. Each command changes
    // its own name and carries the other one over.
    EXPECT_EQ(game.interstitialNotificationSheduler().Pattern, "weekly");
    EXPECT_EQ(game.interstitialNotificationSheduler().Pool, "keys");
    EXPECT_EQ(game.GetGroup(GameMatcher::InterstitialNotificationSheduler()).count(), 1u);
}

TEST_F(SoundAndDiaryCommandsTest, ANotificationBatchStartsItsScheduleAfreshAndAClearLeavesNone)
{
    GameContext& game = *world.contexts.game;
    GameEntity& chosen = game.CreateEntity();
    // Time data left from an earlier run of the batch. Choosing the batch has to drop it,
    // otherwise the batch would go on with the old times.
    chosen.AddMoodNotificationShedulerTimeData("evening", "03/01/2024 10:00:00", "03/02/2024 10:00:00");
    GameEntity& other = game.CreateEntity();
    other.AddMoodNotificationShedulerTimeData("morning", "03/01/2024 10:00:00", "03/02/2024 10:00:00");

    Run(std::make_shared<SetNotificationBatchAction>("evening"));
    EXPECT_EQ(game.moodNotificationsSheduler().NotificationsBatchId, "evening");
    EXPECT_FALSE(chosen.hasMoodNotificationShedulerTimeData());
    // Only the times stored under the chosen id are dropped. Those of other batches have to stay.
    EXPECT_TRUE(other.hasMoodNotificationShedulerTimeData());

    Run(std::make_shared<ClearNotificationBatchAction>());
    // The component can still be read after the clear, so the sheduler stays and only its batch id
    // is emptied.
    EXPECT_EQ(game.moodNotificationsSheduler().NotificationsBatchId, "");
    EXPECT_TRUE(other.hasMoodNotificationShedulerTimeData());
}

// Adds a diary configuration with two notes to the fixture: one with notification texts of its
// own, and one that falls back to the defaults. The diary entity is not made here, because some
// tests need to run without it.
class DiaryCommandsTest : public SoundAndDiaryCommandsTest {
protected:
    void SetUp() override
    {
        auto diary = std::make_shared<Vorek::Configs::DiaryConfig>();
        // The default nickname should never reach a notification, since the note's own nickname
        // takes its place.
        diary->DefaultDiaryNotificationsConfig = {"default_title", "default_body", "nobody"};
        // In order: title, body, whether the note has its own notification texts, those texts, and
        // the nickname. The nickname inside the texts is left empty because the note's own is the
        // one used.
        diary->Notes.insert_or_assign("own", Vorek::Configs::DiaryNoteConfig{"t1", "b1", true, {"own_title", "own_body", ""}, "Ann"});
        // The flag is false, so the texts marked unused must be passed over in favour of the
        // defaults.
        diary->Notes.insert_or_assign("plain", Vorek::Configs::DiaryNoteConfig{"t2", "b2", false, {"unused", "unused", ""}, "Bob"});
        world.configs.DiaryConfig = diary;
        // Comes last, since it starts the world, which should already have this configuration by
        // then.
        SoundAndDiaryCommandsTest::SetUp();
    }
    GameEntity& MakeDiary()
    {
        // The diary starts without a list of notes, so the first note added has to create it.
        GameEntity& diary = world.contexts.game->SetDiary(nullptr);
        diary.isSavableEntity(true);
        return diary;
    }
};

TEST_F(DiaryCommandsTest, ANoteAppendsADatedRecordEachTimeAndSetsTheNotificationTexts)
{
    // This runs before MakeDiary on purpose: the command must not create a diary of its own.
    Run(std::make_shared<AddDiaryNoteAction>("own"));
    EXPECT_FALSE(world.contexts.game->hasDiary()) << "no diary, nothing happens";

    GameEntity& diary = MakeDiary();
    // The test clock moves only when told to, so the note of the next run can be compared with
    // this time exactly.
    const auto first = world.clock().Now();
    Run(std::make_shared<AddDiaryNoteAction>("own"));
    world.clock().AdvanceSeconds(90);
    // The note "own" is added a second time and must give a second record rather than renew the
    // first. "plain" follows in the same frame, so its texts are the ones left standing.
    Run({std::make_shared<AddDiaryNoteAction>("own"), std::make_shared<AddDiaryNoteAction>("plain")});

    const auto& notes = *diary.diary().Notes;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0]->NoteId, "own");
    EXPECT_EQ(notes[0]->NoteDate, first);
    EXPECT_EQ(notes[1]->NoteId, "own");
    EXPECT_EQ(notes[1]->NoteDate, first.AddSeconds(90));
    EXPECT_EQ(notes[2]->NoteId, "plain");
    for (const auto& note : notes) EXPECT_EQ(note->ViewsCount, 0);

    // The last note's texts: the default ones, with its own nickname.
    const auto& texts = *diary.diaryNotificationSheduler().config;
    EXPECT_EQ(texts.TitleKey, "default_title");
    EXPECT_EQ(texts.BodyKey, "default_body");
    EXPECT_EQ(texts.Nickname, "Bob");
    EXPECT_TRUE(diary.isApplicationPauseObserver());
    // The nickname "Bob" has to be written to a copy of the default texts. Written to the
    // configuration itself, it would show up here in place of "nobody".
    EXPECT_EQ(world.configs.DiaryConfig->DefaultDiaryNotificationsConfig.Nickname, "nobody") << "the config stays";

    // This note has its own texts, so they replace the defaults left by "plain", nickname
    // included.
    Run(std::make_shared<AddDiaryNoteAction>("own"));
    EXPECT_EQ(diary.diaryNotificationSheduler().config->TitleKey, "own_title");
    EXPECT_EQ(diary.diaryNotificationSheduler().config->Nickname, "Ann");
}

TEST_F(DiaryCommandsTest, AnUnknownNoteIsLoggedTwiceAndAddsNothing)
{
    GameEntity& diary = MakeDiary();
    Run(std::make_shared<AddDiaryNoteAction>("lost"));
    // The same text is expected at both levels, once each, so a search by text alone would find
    // two records.
    EXPECT_EQ(Logged("Cant find note: lost", LogLevel::Error), 1);
    EXPECT_EQ(Logged("Cant find note: lost", LogLevel::Info), 1);
    // The list is still missing, so a failed lookup must end the command before it touches the
    // diary.
    EXPECT_EQ(diary.diary().Notes, nullptr);
    EXPECT_FALSE(diary.hasDiaryNotificationSheduler());
    EXPECT_FALSE(diary.isApplicationPauseObserver());
}

TEST_F(DiaryCommandsTest, DiaryNotificationsSwitchOnTheDiaryOnly)
{
    // Without a diary there is nothing to switch on, and the flag must not end up on some other or
    // new entity.
    Run(std::make_shared<ActiveDiaryNotificationsAction>(true));
    EXPECT_EQ(world.contexts.game->GetGroup(GameMatcher::ActiveSheduler()).count(), 0u);
    GameEntity& diary = MakeDiary();
    Run(std::make_shared<ActiveDiaryNotificationsAction>(true));
    EXPECT_TRUE(diary.isActiveSheduler());
    Run(std::make_shared<ActiveDiaryNotificationsAction>(false));
    EXPECT_FALSE(diary.isActiveSheduler());
}

TEST(DiaryConfigTest, ReadsNotesFromTheContentFolderAndNamesABrokenField)
{
    namespace fs = std::filesystem;
    // Four steps up from this source file lead past Actions, Logic and tests to the root of the
    // project.
    const fs::path sample = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "content" / "sample";
    const fs::path folder = Vorek::Testing::FreshTempFolder("vorek-diary-config");
    // The test overwrites a file, so it works on a copy. The whole sample is copied because the
    // loader reads a complete content folder.
    fs::copy(sample, folder, fs::copy_options::recursive);
    // The stream is a temporary that closes at the end of the statement, so the text is fully on
    // disk before the next load. Truncating removes the text of the previous case.
    const auto write = [&](const std::string& text) { std::ofstream(folder / "DiaryConfig.json", std::ios::trunc) << text; };

    // n1 has notification texts of its own and two competing nicknames, n2 has nothing but a
    // title. Between them they cover the custom texts and the fallback.
    write(R"({"DefaultDiaryNotificationsConfig": {"TitleKey": "dt", "BodyKey": "db"},
              "Notes": {"n2": {"TitleKey": "t2"}, "n1": {"BodyKey": "b1", "CustomNotificationsLogic": true,
                        "NotificationsConfig": {"TitleKey": "ct", "BodyKey": "cb", "Nickname": "x"}, "Nickname": "Ann"}}})");
    const auto configs = Vorek::Testing::LoadContent(folder).configs;
    const auto& diary = *configs->DiaryConfig;
    ASSERT_EQ(diary.Notes.size(), 2u);
    const auto own = diary.GetNote("n1");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->BodyKey, "b1");
    EXPECT_EQ(own->NotificationsConfig.TitleKey, "ct");
    // The nickname of the note wins over the "x" given inside its notification texts.
    EXPECT_EQ(own->NotificationsConfig.Nickname, "Ann");
    const auto plain = diary.GetNote("n2");
    ASSERT_NE(plain, nullptr);
    // Without CustomNotificationsLogic the note takes the default texts at loading. Its nickname
    // still comes from the note, which has none here.
    EXPECT_EQ(plain->NotificationsConfig.TitleKey, "dt");
    EXPECT_EQ(plain->NotificationsConfig.Nickname, "");

    // A faulty diary file and the dotted path at which the loader has to report it.
    struct Broken {
        std::string text;
        std::string field;
    };
    // The rows cover a wrong value type, an unknown key inside a note, a list where an object
    // belongs, and an unknown key in the default texts.
    for (const Broken& broken : std::vector<Broken>{
             {R"({"Notes": {"n1": {"TitleKey": 3}}})", "Notes.n1.TitleKey"},
             {R"({"Notes": {"n1": {"CustomNotificationsLogic": "yes"}}})", "Notes.n1.CustomNotificationsLogic"},
             {R"({"Notes": {"n1": {"Title": "t"}}})", "Notes.n1.Title"},
             {R"({"Notes": []})", "Notes"},
             {R"({"DefaultDiaryNotificationsConfig": {"Nick": ""}})", "DefaultDiaryNotificationsConfig.Nick"},
         }) {
        SCOPED_TRACE(broken.text);
        write(broken.text);
        try {
            Vorek::Testing::LoadContent(folder);
            // Records the failure without leaving the test, so the remaining rows still run and
            // the folder is removed.
            ADD_FAILURE() << "loaded";
        } catch (const Vorek::Configs::ContentError& error) {
            EXPECT_EQ(error.file(), folder / "DiaryConfig.json");
            EXPECT_EQ(error.field(), broken.field) << error.what();
        }
    }
    fs::remove_all(folder);
}

} // namespace
