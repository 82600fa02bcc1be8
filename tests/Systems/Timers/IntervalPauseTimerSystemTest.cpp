/*
 * Drives the interval-pause timer system with a settable clock and checks what it leaves on the
 * pause entity and in the logic executor's queue. Each test creates one pause with Pause(), jumps
 * to a moment with FrameAt(), then reads the entity's components and the list from Commands().
 * Times are absolute offsets from FrameTestWorld::StartTime(), so a single frame may skip an hour.
 * The queue is not emptied between frames, so the command counts asserted are running totals.
 */
#include "Systems/Timers/IntervalPauseTimerSystem.h"

#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

using Vorek::Platform::Core::DateTime;
using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::Vector2;
using Vorek::Systems::IntervalPauseTimerSystem;
using Vorek::Testing::FrameTestWorld;

namespace {

constexpr std::uint64_t PauseId = 7;

class IntervalPauseTimerTest : public ::testing::Test {
protected:
    // Offsets and length are in seconds from the same start: Pause(40.0, {10.0, 20.0, 30.0},
    // false) is due at start+10, +20 and +30 and ends at start+40. The times keep the order given,
    // and the system takes the due ones from the front, so list them in ascending order.
    GameEntity& Pause(double seconds, const std::vector<double>& actionOffsets, bool fog)
    {
        const DateTime start = FrameTestWorld::StartTime();
        auto times = std::make_shared<std::deque<DateTime>>();
        for (const double offset : actionOffsets) times->push_back(start.AddSeconds(offset));
        GameEntity& pause = contexts.game->CreateEntity();
        pause.AddUnsavableId(PauseId);
        pause.AddIntervalPauseStateData(start, times, start.AddSeconds(seconds), IntervalPauseState::None, false, fog);
        return pause;
    }
    // A frame at `secondsAfterStart` of wall-clock time.
    void FrameAt(double secondsAfterStart)
    {
        // The clock is set, not moved on, so FrameAt(25.0) after FrameAt(5.0) means 25 s after the
        // start, not 30. It has to happen before Execute(), which compares the pause's times with
        // now.
        world.clock().Set(FrameTestWorld::StartTime().AddSeconds(secondsAfterStart));
        world.Advance(0.016f);
        system.Execute();
    }
    // The commands queued for the pause so far, in queue order.
    std::vector<LogicConfigEntity*> Commands() const
    {
        // With no system in the executor's order there is nothing to pass on, and front() on an
        // empty order would be undefined.
        if (world.executor->systemsOrder().empty()) return {};
        // EXPECT rather than ASSERT, because ASSERT macros can only be used in functions that
        // return void.
        EXPECT_EQ(world.executor->systemsOrder().size(), 1u);
        return world.executor->NewCommands(PauseId, world.executor->systemsOrder().front());
    }
    static void ExpectRaisesTheEvent(const LogicConfigEntity& command)
    {
        EXPECT_TRUE(command.isLogicCommand());
        EXPECT_EQ(command.triggeredObjectId().Value, PauseId);
        // The ASSERT leaves this helper before the component is read; it does not end the calling
        // test.
        ASSERT_TRUE(command.hasTriggerGameEventAction());
        EXPECT_EQ(command.triggerGameEventAction().GameEvent, GameLogicEvent::IntervalPauseEvent);
        EXPECT_EQ(command.triggerGameEventAction().TriggeredEntityId, PauseId);
    }
    static void ExpectDestroysThePause(const LogicConfigEntity& command)
    {
        // A command carries either the event or the destruction, so the missing trigger action
        // tells the two kinds apart.
        EXPECT_FALSE(command.hasTriggerGameEventAction());
        ASSERT_TRUE(command.hasDestroyEntitiesWithIdAction());
        const auto& ids = *command.destroyEntitiesWithIdAction().Ids;
        EXPECT_EQ(ids.size(), 1u);
        EXPECT_TRUE(ids.contains(PauseId));
    }
    // Counts the sounds of the whole context, so a second sound from any source would show up.
    int Sounds() { return contexts.game->GetGroup(GameMatcher::AudioSound()).count(); }

    // Members are built in this order: contexts refers into world, and system is constructed from
    // contexts.
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    IntervalPauseTimerSystem system{contexts};
};

TEST_F(IntervalPauseTimerTest, ActionTimesThatFallDueTogetherRaiseASingleEvent)
{
    GameEntity& pause = Pause(40.0, {10.0, 20.0, 30.0}, false);
    auto watcher = contexts.game->CreateCollector(GameMatcher::IntervalPauseStateData());
    // Start from zero, so that a later count comes from the system's own change of the state data
    // and not from the setup.
    watcher->ClearCollectedEntities();

    FrameAt(5.0);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(pause.intervalPauseStateData().State, IntervalPauseState::None);
    // An idle frame must not replace the component, or everything that reacts to it would wake
    // each frame.
    EXPECT_EQ(watcher->count(), 0);

    FrameAt(25.0); // the first two times are due
    const auto& data = pause.intervalPauseStateData();
    EXPECT_EQ(data.State, IntervalPauseState::SpawnInscription);
    // At 25 s the times 10 and 20 are taken and 30 is left, so three entries shrink to one while
    // only one event is queued.
    ASSERT_EQ(data.ActionsTime->size(), 1u);
    EXPECT_EQ(data.ActionsTime->front(), FrameTestWorld::StartTime().AddSeconds(30.0));
    EXPECT_EQ(watcher->count(), 1);
    auto commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    ExpectRaisesTheEvent(*commands[0]);

    FrameAt(26.0);
    // Nothing falls due between 25 s and 26 s, so the total stays at one.
    EXPECT_EQ(Commands().size(), 1u);

    FrameAt(30.0); // a time exactly now is due
    // The last time is used up although the pause itself runs on to 40 s; the total goes from one
    // to two.
    EXPECT_TRUE(pause.intervalPauseStateData().ActionsTime->empty());
    EXPECT_EQ(Commands().size(), 2u);
}

TEST_F(IntervalPauseTimerTest, APauseWhoseEndPassedRaisesOneEventThenHasItselfDestroyed)
{
    GameEntity& pause = Pause(40.0, {10.0, 20.0, 30.0}, true);

    FrameAt(3600.0); // the game was closed meanwhile

    const auto& data = pause.intervalPauseStateData();
    EXPECT_EQ(data.State, IntervalPauseState::Ended);
    EXPECT_TRUE(pause.isProcessedScriptableLogicData());
    // The end takes no inscription times.
    EXPECT_EQ(data.ActionsTime->size(), 3u);
    auto commands = Commands();
    // Three action times and the end are all overdue, yet the end alone is handled: one event and
    // one destruction. The event is queued first, while the pause it names still exists.
    ASSERT_EQ(commands.size(), 2u);
    ExpectRaisesTheEvent(*commands[0]);
    ExpectDestroysThePause(*commands[1]);
    EXPECT_TRUE(world.executor->IsRegistered(PauseId));

    // Ended: skipped until it is gone.
    FrameAt(3601.0);
    // A repeated ending would make this four, since Commands() returns everything queued so far.
    EXPECT_EQ(Commands().size(), 2u);
}

TEST_F(IntervalPauseTimerTest, AFoggedPauseGetsItsViewAndSoundOnceAndShowsTheElapsedShare)
{
    // No action times, so no inscription event mixes with the fog's own effects.
    GameEntity& pause = Pause(40.0, {}, true);

    FrameAt(0.0);
    EXPECT_EQ(pause.poolObjectSamplePath().Path, "IntervalPauseView");
    EXPECT_EQ(pause.color().Value, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(pause.sortingGroupMember().Order, 6);
    EXPECT_EQ(pause.orderInLayer().Value, 0);
    EXPECT_EQ(pause.orderInLayer().DefaultValue, 0);
    EXPECT_TRUE(pause.isBindToCameraPosition());
    EXPECT_EQ(pause.sizeScaleAnchor().NativeSize, (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(pause.colorMapUnit().UnitId, ColorUnit::Fog);
    EXPECT_TRUE(pause.colorMapUnit().IgnoreAlpha);
    EXPECT_EQ(pause.fogTextureIndex().Value, 0);
    // No time has passed, so the share is 0 / 40 = 0; the progress is there from the very first
    // frame.
    EXPECT_FLOAT_EQ(pause.intervalIndicatorProgress().Value, 0.0f);
    // For a 40 s pause the edge is 1 / 40 = 0.025, and the loop below expects the same value in
    // every later frame.
    EXPECT_FLOAT_EQ(pause.intervalIndicatorProgress().DisappearEdge, 1.0f / 40.0f);
    EXPECT_TRUE(pause.isUpdateViewEvent());

    ASSERT_EQ(Sounds(), 1);
    GameEntity* sound = contexts.game->GetGroup(GameMatcher::AudioSound()).GetSingleEntity();
    EXPECT_EQ(sound->audioSound().Path, "event:/Clock_Ambient");
    EXPECT_EQ(sound->selfDestructableSound().DestructMarker, "");
    EXPECT_EQ(sound->soundOwner().OwnerId, PauseId);
    EXPECT_TRUE(sound->isSavableEntity());

    // Each share is elapsed time over length: 10 / 40 = 0.25, 30 / 40 = 0.75, 40 / 40 = 1. The
    // last frame is also the one that ends the pause, and it still updates the progress.
    const std::vector<std::pair<double, float>> frames{{10.0, 0.25f}, {30.0, 0.75f}, {40.0, 1.0f}};
    for (const auto& [at, share] : frames) {
        SCOPED_TRACE(at);
        // Cleared by hand, so that finding it set after the frame proves the system raised it
        // again.
        pause.isUpdateViewEvent(false);
        FrameAt(at);
        EXPECT_FLOAT_EQ(pause.intervalIndicatorProgress().Value, share);
        EXPECT_FLOAT_EQ(pause.intervalIndicatorProgress().DisappearEdge, 1.0f / 40.0f);
        EXPECT_TRUE(pause.isUpdateViewEvent());
    }
    // Four frames have run and the sound made in the first is still the only one.
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(pause.intervalPauseStateData().State, IntervalPauseState::Ended);
}

TEST_F(IntervalPauseTimerTest, APauseWithoutFogGetsNoViewSoundOrProgressButTheSameEvents)
{
    GameEntity& pause = Pause(40.0, {10.0}, false);

    // At 15 s the time at 10 has fallen due; at 45 s the end at 40 has passed. That gives an
    // event, then an event with the destruction, three commands in all.
    FrameAt(15.0);
    FrameAt(45.0);

    EXPECT_FALSE(pause.hasPoolObjectSamplePath());
    EXPECT_FALSE(pause.hasIntervalIndicatorProgress());
    EXPECT_FALSE(pause.hasFogTextureIndex());
    EXPECT_FALSE(pause.isUpdateViewEvent());
    EXPECT_EQ(Sounds(), 0);
    auto commands = Commands();
    ASSERT_EQ(commands.size(), 3u);
    ExpectRaisesTheEvent(*commands[0]);
    ExpectRaisesTheEvent(*commands[1]);
    ExpectDestroysThePause(*commands[2]);
}

TEST_F(IntervalPauseTimerTest, ADestructedPauseIsSkipped)
{
    GameEntity& pause = Pause(40.0, {10.0}, true);
    // By 100 s both the action time and the end are overdue and fog is on, so only this flag can
    // hold the system back.
    pause.isDestructed(true);

    FrameAt(100.0);

    EXPECT_EQ(pause.intervalPauseStateData().State, IntervalPauseState::None);
    EXPECT_FALSE(pause.hasPoolObjectSamplePath());
    EXPECT_TRUE(Commands().empty());
}

} // namespace
