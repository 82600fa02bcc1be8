// One pass of the pause list, on a pause and on a resume, and the systems of the
// list one at a time where the list does not hold them yet.

#include "Systems/ApplicationPauseSystems/ApplicationPauseSystems.h"
#include "Systems/ApplicationPauseSystems/IntervalPauseBackgroundSystem.h"
#include "Systems/ApplicationPauseSystems/MarkApplicationPauseObservers.h"
#include "Systems/ApplicationPauseSystems/SendRateUsEventObserver.h"
#include "Systems/ApplicationPauseSystems/StartGameEventSystem.h"

#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Services/SaveLoadService/ISaveLoadService.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Logic::LogicCommandIterator::IdentityHashCode;
using Services::SaveLoadService::ISaveLoadService;
using Systems::ApplicationPauseSystems::ApplicationPauseSystems;
using Systems::ApplicationPauseSystems::IntervalPauseBackgroundSystem;
using Systems::ApplicationPauseSystems::MarkApplicationPauseObservers;
using Systems::ApplicationPauseSystems::SendRateUsEventObserver;
using Systems::ApplicationPauseSystems::StartGameEventSystem;

// Remembers each save and what the observer and the viewed entity carried then.
class RecordingSave final : public ISaveLoadService {
public:
    // The flags are copied during the call because Cleanup clears the pause flags later, so
    // looking at the entities afterwards could not show what a save would have contained. A
    // pointer that is not set records false.
    void SaveState(Contexts&, const std::string& stateName) override
    {
        saved.push_back(stateName);
        observerBackgrounded.push_back(observer != nullptr && observer->isBackgrounded());
        viewedInNeedView.push_back(viewed != nullptr && viewed->isInNeedView());
    }
    Contexts& LoadState(Contexts& contexts, const std::string&) override { return contexts; }

    GameEntity* observer = nullptr;
    GameEntity* viewed = nullptr;
    std::vector<std::string> saved;
    std::vector<bool> observerBackgrounded;
    std::vector<bool> viewedInNeedView;
};

// Gives the entity a period of 60 seconds from the world's start time, with an empty queue and not
// paused, so a later IsPaused can only come from a system.
void AddWaitingPeriod(GameEntity& entity)
{
    const Platform::Core::DateTime start = FrameTestWorld::StartTime();
    entity.AddIntervalPauseStateData(start, std::make_shared<std::deque<Platform::Core::DateTime>>(), start.AddSeconds(60),
                                     IntervalPauseState::None, false, false);
}

// Sets entities that should react beside ones that lack a condition: waiting periods with and
// without the observer flag, an observer with a grade, one without, a grade without an observer,
// and entities with and without a view. A system that matches too widely gives itself away on the
// counterpart.
class PauseWorld {
public:
    PauseWorld()
    {
        // The list is built by its member initialiser before this body runs, so its systems exist
        // before the save service is registered and before these components are added.
        world.contexts.services->SetSaveLoadService(save);
        waiting.isApplicationPauseObserver(true);
        AddWaitingPeriod(waiting);
        AddWaitingPeriod(unobservedWaiting);
        gradedObserver.isApplicationPauseObserver(true);
        gradedObserver.AddRateUsUserGrade(RateUsAnswerType::Good, 5);
        ungradedObserver.isApplicationPauseObserver(true);
        gradedUnobserved.AddRateUsUserGrade(RateUsAnswerType::Good, 4);
        viewed.AddView(nullptr);
        save->observer = &waiting;
        save->viewed = &viewed;
        // Queued commands are filed under the identity hash of the system that queued them, which
        // is known only at run time. The key is therefore taken from the instance in the list, and
        // stays 0 if the list holds none.
        for (const auto& entry : list->entries())
            if (auto* system = dynamic_cast<SendRateUsEventObserver*>(entry.get())) rateUsOrderKey = IdentityHashCode(system);
    }

    // The state change the engine's callback makes, then Execute; Cleanup apart.
    void Execute(bool paused)
    {
        // Replace also serves the first call, when there is no pause state yet.
        game.ReplaceApplicationPauseState(paused);
        list->Execute();
    }
    void Cleanup() { list->Cleanup(); }

    int Marked() const
    {
        // AnyOf matches an entity with either flag, so a count of zero means that both are gone
        // everywhere.
        return game.GetGroup(GameMatcher::AnyOf({&GameMatcher::Backgrounded(), &GameMatcher::Foregrounded()})).count();
    }
    std::vector<LogicConfigEntity*> RateUsCommands(const GameEntity& entity) const
    {
        // In these tests an entity gets its id when commands are queued for it, so no id means no
        // commands. The check must come before the value is read.
        if (!entity.hasUnsavableId()) return {};
        return world.executor->NewCommands(entity.unsavableId().Value, rateUsOrderKey);
    }

    // The order of the members matters: game refers to the contexts inside world, the entities are
    // created from game, and the list is built from the same contexts.
    FrameTestWorld world;
    GameContext& game = *world.contexts.game;
    std::shared_ptr<RecordingSave> save = std::make_shared<RecordingSave>();
    GameEntity& waiting = game.CreateEntity();
    GameEntity& unobservedWaiting = game.CreateEntity();
    GameEntity& gradedObserver = game.CreateEntity();
    GameEntity& ungradedObserver = game.CreateEntity();
    GameEntity& gradedUnobserved = game.CreateEntity();
    GameEntity& viewed = game.CreateEntity();
    GameEntity& unviewed = game.CreateEntity();
    GameEntity& blackout = game.SetBlackout(1.0f, 0.0f, false);
    std::unique_ptr<ApplicationPauseSystems> list = std::make_unique<ApplicationPauseSystems>(world.contexts);
    int rateUsOrderKey = 0;
};

TEST(ApplicationPauseSystems, OnePassDoesEachStepInItsDirection)
{
    struct Case {
        const char* name;
        bool paused;
    };
    for (const Case test : {Case{"pause or quit", true}, Case{"resume", false}}) {
        SCOPED_TRACE(test.name);
        // Each direction gets a world of its own, so nothing from the pause can leak into the
        // resume.
        PauseWorld world;

        world.Execute(test.paused);

        // E1: the observers, and only they, know the direction.
        for (GameEntity* observer : {&world.waiting, &world.gradedObserver, &world.ungradedObserver}) {
            // Exactly one flag is expected: a pause gives Backgrounded without Foregrounded, a
            // resume the reverse.
            EXPECT_EQ(observer->isBackgrounded(), test.paused);
            EXPECT_EQ(observer->isForegrounded(), !test.paused);
        }
        EXPECT_FALSE(world.unobservedWaiting.isBackgrounded() || world.unobservedWaiting.isForegrounded());
        EXPECT_FALSE(world.viewed.isBackgrounded() || world.viewed.isForegrounded());
        // E3: the blackout goes either way.
        EXPECT_TRUE(world.blackout.isDestructed());
        // E4: the observed waiting period is paused and inactive on a pause only.
        EXPECT_EQ(world.waiting.intervalPauseStateData().IsPaused, test.paused);
        EXPECT_EQ(world.waiting.isIntervalPauseInactive(), test.paused);
        EXPECT_FALSE(world.unobservedWaiting.intervalPauseStateData().IsPaused);
        EXPECT_FALSE(world.unobservedWaiting.isIntervalPauseInactive());
        // E5: the graded observer's event and destruction are queued on a pause.
        EXPECT_EQ(world.RateUsCommands(world.gradedObserver).size(), test.paused ? 2u : 0u);
        // The destruction is only queued. No executor runs in this pass, so the entity must still
        // be unmarked.
        EXPECT_FALSE(world.gradedObserver.isDestructed());
        EXPECT_TRUE(world.RateUsCommands(world.ungradedObserver).empty());
        EXPECT_TRUE(world.RateUsCommands(world.gradedUnobserved).empty());
        // Queuing would have given the entity an id, so its absence shows that the system never
        // touched it.
        EXPECT_FALSE(world.gradedUnobserved.hasUnsavableId());
        // E7: the shown entity needs its view again; one without a view does not.
        EXPECT_EQ(world.viewed.isInNeedView(), test.paused);
        EXPECT_EQ(world.viewed.isUpdateViewEvent(), test.paused);
        EXPECT_FALSE(world.unviewed.isInNeedView());
        // E8: saved on a pause, after the views were marked and before the cleanup.
        if (test.paused) {
            // One entry means one save per pass. The two recorded flags prove the order: the
            // observer still carried Backgrounded and the view was already marked when the save
            // ran.
            EXPECT_EQ(world.save->saved, (std::vector<std::string>{"MainState"}));
            EXPECT_EQ(world.save->observerBackgrounded, (std::vector<bool>{true}));
            EXPECT_EQ(world.save->viewedInNeedView, (std::vector<bool>{true}));
        } else {
            EXPECT_TRUE(world.save->saved.empty());
        }

        // C: nobody keeps either flag.
        world.Cleanup();
        EXPECT_EQ(world.Marked(), 0);
    }
}

TEST(ApplicationPauseSystems, ThePauseOfAGradedRateUsEntityRaisesRateUsEventOnceAndDestroysIt)
{
    PauseWorld world;
    world.Execute(true);
    // Cleanup ends the pass before the next one begins, so the resume starts without the flags of
    // the pause.
    world.Cleanup();
    // The resume that follows sends nothing more.
    world.Execute(false);
    world.Cleanup();

    const auto commands = world.RateUsCommands(world.gradedObserver);
    ASSERT_EQ(commands.size(), 2u);
    // Safe to read after the size check, because RateUsCommands returns an empty list for an
    // entity without an id.
    const std::uint64_t id = world.gradedObserver.unsavableId().Value;
    // The event comes first and the destruction second, since the event names the entity that the
    // second command destroys.
    ASSERT_TRUE(commands[0]->hasTriggerGameEventAction());
    EXPECT_EQ(commands[0]->triggerGameEventAction().GameEvent, GameLogicEvent::RateUsEvent);
    EXPECT_EQ(commands[0]->triggerGameEventAction().TriggeredEntityId, id);
    ASSERT_TRUE(commands[1]->hasDestroyEntitiesWithIdAction());
    const auto& ids = *commands[1]->destroyEntitiesWithIdAction().Ids;
    // Copied into a vector so that the comparison also fixes the number of ids: this entity and no
    // other.
    EXPECT_EQ(std::vector<std::uint64_t>(ids.begin(), ids.end()), (std::vector<std::uint64_t>{id}));
    // Two passes but one save, because a resume does not save.
    EXPECT_EQ(world.save->saved.size(), 1u);
}

TEST(ApplicationPauseSystems, AResumeAfterTheSavedPauseDoesNotActOnTheSavedBackgroundedFlags)
{
    // What a load at start brings back: observers saved while they carried
    // Backgrounded, collected by the reactive systems as they are loaded.
    PauseWorld world;
    // Set while the list already exists, so its reactive systems collect both entities before the
    // pass. A system that acted on them without checking the flag again would pause the period and
    // queue the rate-us commands during a resume.
    world.waiting.isBackgrounded(true);
    world.gradedObserver.isBackgrounded(true);

    world.Execute(false);
    world.Cleanup();

    EXPECT_FALSE(world.waiting.intervalPauseStateData().IsPaused);
    EXPECT_FALSE(world.waiting.isIntervalPauseInactive());
    EXPECT_TRUE(world.RateUsCommands(world.gradedObserver).empty());
    EXPECT_EQ(world.Marked(), 0);
}

TEST(ApplicationPauseSystems, WithoutAPauseStateNoObserverIsMarked)
{
    PauseWorld world;
    // Run alone, with three observers present but no pause state: without a direction, neither
    // flag may be set.
    MarkApplicationPauseObservers mark(world.world.contexts);
    mark.Execute();
    EXPECT_EQ(world.Marked(), 0);
}

TEST(ApplicationPauseSystems, TheWaitingPeriodsChangeIsAnnouncedAsAReplace)
{
    PauseWorld world;
    int replaced = 0;
    auto& group = world.game.GetGroup(GameMatcher::IntervalPauseStateData());
    // Listens for updates of the period's component only, so setting the flags below does not
    // count.
    auto token = group.OnEntityUpdated.Add([&](auto&&...) { ++replaced; });
    IntervalPauseBackgroundSystem system(world.world.contexts);
    // The flags are set by hand after the system is built, so that it can collect the changes. One
    // entity goes to the background and the other to the foreground, and only the first may be
    // replaced.
    world.waiting.isBackgrounded(true);
    world.unobservedWaiting.isForegrounded(true);

    system.Execute();

    // The handler holds a reference to a local variable, so it is taken off once the system has
    // run.
    group.OnEntityUpdated.Remove(token);
    // A value changed in place would leave this at 0. One replace shows that listeners hear of the
    // pause, and that the foregrounded period is left alone.
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(world.waiting.intervalPauseStateData().IsPaused);
    EXPECT_FALSE(world.unobservedWaiting.intervalPauseStateData().IsPaused);
}

TEST(SendRateUsEventObserver, SendRateUsEventsGivesTheEntityAnIdAndQueuesUnderTheOrderKey)
{
    FrameTestWorld world;
    GameEntity& rateUs = world.contexts.game->CreateEntity();

    // The entity is new and has no id, so the call has to provide one. The value 77 is arbitrary,
    // but the lookup below must use the same key to find the commands.
    SendRateUsEventObserver::SendRateUsEvents(rateUs, world.contexts, 77);

    ASSERT_TRUE(rateUs.hasUnsavableId());
    const auto commands = world.executor->NewCommands(rateUs.unsavableId().Value, 77);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0]->triggerGameEventAction().GameEvent, GameLogicEvent::RateUsEvent);
    EXPECT_TRUE(commands[1]->destroyEntitiesWithIdAction().Ids->contains(rateUs.unsavableId().Value));
}

// The resume's story event, with the diary in each of its states.
TEST(StartGameEventSystem, AResumeFiresUnpauseGameOnANewTargetMarkedWhenTheDiaryIsShown)
{
    // None creates no diary entity at all, while Hidden creates one with neither a view nor a
    // request for one.
    enum class Diary { None, Hidden, InNeedView, Viewed };
    struct Case {
        const char* name;
        Diary diary;
        bool paused;
        int events;
        bool diaryStartGame;
    };
    const Case cases[] = {
        {"resume without a diary", Diary::None, false, 1, false},
        {"resume with a hidden diary", Diary::Hidden, false, 1, false},
        {"resume with the diary about to open", Diary::InNeedView, false, 1, true},
        {"resume with the diary open", Diary::Viewed, false, 1, true},
        {"pause with the diary open", Diary::Viewed, true, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FrameTestWorld world;
        GameContext& game = *world.contexts.game;
        // Built before the pause state is set, so that the change below reaches it.
        StartGameEventSystem system(world.contexts);
        if (test.diary != Diary::None) {
            GameEntity& diary = game.SetDiary(nullptr);
            if (test.diary == Diary::InNeedView) diary.isInNeedView(true);
            if (test.diary == Diary::Viewed) diary.AddView(nullptr);
        }
        game.ReplaceApplicationPauseState(test.paused);

        system.Execute();

        auto events = game.GetGroup(GameMatcher::GameLogicEvent()).GetEntities();
        // Must stop the test on a wrong count, because events[0] is read below. The paused case
        // expects none and skips the remaining checks.
        ASSERT_EQ(static_cast<int>(events.size()), test.events);
        if (test.events == 0) continue;
        EXPECT_EQ(events[0]->gameLogicEvent().EventType, GameLogicEvent::UnpauseGame);
        // The event carries only an id, so the target is looked up by it.
        GameEntity* target =
            ContextsExtensions::GetEntityWithUnsavableId(game, events[0]->gameLogicEvent().TriggeredEntityId);
        ASSERT_NE(target, nullptr);
        // The target must be an entity other than the one holding the pause state; the diary mark
        // is read from that target.
        EXPECT_NE(target, game.applicationPauseStateEntity());
        EXPECT_EQ(target->isDiaryStartGame(), test.diaryStartGame);
    }
}

TEST(StartGameEventSystem, EveryResumeFiresAgainAndAPauseDoesNot)
{
    FrameTestWorld world;
    GameContext& game = *world.contexts.game;
    StartGameEventSystem system(world.contexts);
    // Three of the four values are resumes, so three events are expected. The last false repeats
    // the value before it and still fires, because a replace with an equal value counts as a
    // change. The events pile up, as nothing here consumes them.
    for (const bool paused : {false, true, false, false}) {
        game.ReplaceApplicationPauseState(paused);
        system.Execute();
    }
    EXPECT_EQ(game.GetGroup(GameMatcher::GameLogicEvent()).count(), 3);
}

} // namespace
} // namespace Vorek::Testing
