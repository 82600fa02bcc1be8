/*
 * Checks the systems that count component timers down by frame time: the vibration pattern
 * stepper, two visual timers and the game event timers. Each test sets the length of a frame with
 * the world's Advance and then calls Execute, so expiry is decided by exact arithmetic and not by
 * real time. The first three systems subtract and test in the same frame. The game event timer
 * tests first and subtracts afterwards, so it fires one frame later. Its results are split over
 * two phases: Execute raises the event and sets the completion flag, and Cleanup destroys the
 * timer.
 */
#include "Systems/Timers/FrameTimerSystems.h"

#include "support/FrameTestWorld.h"

#include "Services/Vibrator/IVibrator.h"
#include "Systems/Timers/TimersFeature.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Vorek::Services::Vibrator::IVibratorState;
using Vorek::Services::Vibrator::VibrationPatternPhase;
using Vorek::Systems::CrossSpriteTimerSystem;
using Vorek::Systems::DestructedTimerSystem;
using Vorek::Systems::GameLogicEventTimerSystem;
using Vorek::Systems::TimersFeature;
using Vorek::Systems::VibratorTimerSystem;
using Vorek::Testing::FrameTestWorld;

namespace {

// Keeps the state in plain fields, so a test can read what the system wrote. The start time isn't
// stored: its setter does nothing and its getter returns 0.
class PatternState final : public IVibratorState {
public:
    bool IsVibrate() const override { return isVibrate_; }
    void IsVibrate(bool value) override { isVibrate_ = value; }
    float CurrentTime() const override { return currentTime_; }
    void CurrentTime(float value) override { currentTime_ = value; }
    float VibrationTime() const override { return vibrationTime_; }
    void VibrationTime(float value) override { vibrationTime_ = value; }
    float VibrationStartedAt() const override { return 0.0f; }
    void VibrationStartedAt(float) override {}
    // The phase is left as it is, so the caller has to set the one that should follow.
    void CleanState() override
    {
        isVibrate_ = false;
        currentTime_ = vibrationTime_ = 0.0f;
    }
    void SetStateInfo(float secondTime) override { currentTime_ = vibrationTime_ = secondTime; }
    VibrationPatternPhase Phase() const override { return phase_; }
    void Phase(VibrationPatternPhase value) override { phase_ = value; }

private:
    bool isVibrate_ = false;
    float currentTime_ = 0.0f;
    float vibrationTime_ = 0.0f;
    VibrationPatternPhase phase_ = VibrationPatternPhase::None;
};

// A pattern of steps in seconds: vibrate, pause, vibrate, ...; the step after the
// last one completes the pattern.
class PatternVibrator final : public IVibrator {
public:
    // The list must hold at least one step, because Begin reads the first one straight away.
    explicit PatternVibrator(std::vector<float> steps) : steps_(std::move(steps)) { Begin(0); }

    void Vibrate(std::int64_t) override {}
    void Vibrate(const std::vector<std::int64_t>&) override {}
    void Cancel() override { ++cancels; }
    IVibratorState* State() override { return &state_; }
    // With steps {0.25, 0.5}, the first call loads 0.5 as a pause. The second finds no further
    // step, clears the times and reports Complete. The index stays on the last step, so another
    // call would report Complete again.
    void NextStep() override
    {
        ++nextSteps;
        if (index_ + 1 < steps_.size()) {
            Begin(index_ + 1);
        } else {
            state_.CleanState();
            state_.Phase(VibrationPatternPhase::Complete);
        }
    }

    int nextSteps = 0;
    int cancels = 0;

private:
    // Position in the list decides the phase: even indexes vibrate and odd ones pause.
    // SetStateInfo loads the full step length into the time that is counted down, so time overshot
    // in the previous step isn't carried over.
    void Begin(std::size_t index)
    {
        index_ = index;
        state_.SetStateInfo(steps_[index]);
        state_.Phase(index % 2 == 0 ? VibrationPatternPhase::Vibration : VibrationPatternPhase::Pause);
    }

    std::vector<float> steps_;
    std::size_t index_ = 0;
    PatternState state_;
};

// Returns a null state, for the case in which the system has nothing to count down. The counters
// reveal any step or cancel it makes regardless.
class VibratorWithoutState final : public IVibrator {
public:
    void Vibrate(std::int64_t) override {}
    void Vibrate(const std::vector<std::int64_t>&) override {}
    void Cancel() override { ++cancels; }
    IVibratorState* State() override { return nullptr; }
    void NextStep() override { ++nextSteps; }

    int nextSteps = 0;
    int cancels = 0;
};

class FrameTimersTest : public ::testing::Test {
protected:
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
};

TEST_F(FrameTimersTest, AVibrationStepEndsInTheFrameItsTimeReachesZeroAndTheLastStepStopsThePattern)
{
    auto vibrator = std::make_shared<PatternVibrator>(std::vector<float>{0.25f, 0.5f});
    ServicesEntity& service = contexts.services->SetVibrator(vibrator);
    service.isVibratorActive(true);
    // The system works on the services context, so the vibrator and its active flag are set on
    // that context's entity before the first Execute.
    VibratorTimerSystem system(*contexts.services);

    world.Advance(0.125f);
    system.Execute();
    EXPECT_EQ(vibrator->nextSteps, 0);
    EXPECT_FLOAT_EQ(vibrator->State()->CurrentTime(), 0.125f);

    world.Advance(0.125f); // exactly 0 left
    system.Execute();
    EXPECT_EQ(vibrator->nextSteps, 1);
    EXPECT_EQ(vibrator->State()->Phase(), VibrationPatternPhase::Pause);
    EXPECT_TRUE(service.isVibratorActive());

    // The frame exceeds the 0.5 pause by 0.25, yet NextStep is called only once. It leaves the
    // phase at Complete, and in the same Execute the system cancels the vibrator and clears the
    // active flag.
    world.Advance(0.75f); // past the end of the pause, the last step
    system.Execute();
    EXPECT_EQ(vibrator->nextSteps, 2);
    EXPECT_EQ(vibrator->cancels, 1);
    EXPECT_FALSE(service.isVibratorActive());

    // Stopped: nothing counts any more.
    system.Execute();
    EXPECT_EQ(vibrator->nextSteps, 2);
}

TEST_F(FrameTimersTest, AVibratorWithoutStateOrNotActiveIsLeftAlone)
{
    auto stateless = std::make_shared<VibratorWithoutState>();
    ServicesEntity& service = contexts.services->SetVibrator(stateless);
    service.isVibratorActive(true);
    VibratorTimerSystem system(*contexts.services);
    world.Advance(1.0f);

    system.Execute();
    EXPECT_EQ(stateless->nextSteps, 0);
    EXPECT_EQ(stateless->cancels, 0);
    // The missing state doesn't switch the vibrator off: the flag stays set and no step is taken.
    EXPECT_TRUE(service.isVibratorActive());

    auto idle = std::make_shared<PatternVibrator>(std::vector<float>{0.25f});
    contexts.services->ReplaceVibrator(idle);
    service.isVibratorActive(false);
    // The frame time of 1 second is well past the 0.25 step, so the unchanged time is due to the
    // cleared flag and not to a step that is still running.
    system.Execute();
    EXPECT_EQ(idle->nextSteps, 0);
    EXPECT_FLOAT_EQ(idle->State()->CurrentTime(), 0.25f);
}

TEST_F(FrameTimersTest, TheVisualTimersCountDownInPlaceAndFlagTheirEntityWhenTheyRunOut)
{
    // Wraps each timer's own component calls behind the same set of functions, so that both
    // systems go through identical checks.
    struct Case {
        std::string name;
        std::function<std::unique_ptr<Vorek::Platform::Ecs::IExecuteSystem>(GameContext&)> make;
        std::function<void(GameEntity&, float)> start;
        std::function<bool(const GameEntity&)> running;
        std::function<const void*(const GameEntity&)> component;
        std::function<bool(const GameEntity&)> complete;
    };
    const std::vector<Case> cases{
        {"Timer", [](GameContext& g) { return std::make_unique<DestructedTimerSystem>(g); },
         [](GameEntity& e, float t) { e.AddTimer(t); }, [](const GameEntity& e) { return e.hasTimer(); },
         [](const GameEntity& e) -> const void* { return &e.timer(); },
         [](const GameEntity& e) { return e.isTimerComplete(); }},
        {"CrossSpriteExistingTimer", [](GameContext& g) { return std::make_unique<CrossSpriteTimerSystem>(g); },
         [](GameEntity& e, float t) { e.AddCrossSpriteExistingTimer(t); },
         [](const GameEntity& e) { return e.hasCrossSpriteExistingTimer(); },
         [](const GameEntity& e) -> const void* { return &e.crossSpriteExistingTimer(); },
         [](const GameEntity& e) { return e.isCrossSpriteExistingTimerComplete(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto system = c.make(*contexts.game);
        GameEntity& entity = contexts.game->CreateEntity();
        c.start(entity, 0.5f);
        // The address is kept to show that the component is updated where it is.
        const void* component = c.component(entity);
        // A replace would show up here.
        using Vorek::Platform::Ecs::Added;
        // Created after the timer was added, so that addition isn't collected. Countdown by
        // replacing the component would make the count nonzero.
        auto collector =
            contexts.game->CreateCollector({Added(GameMatcher::Timer()), Added(GameMatcher::CrossSpriteExistingTimer())});

        // The frame times are exact binary fractions, so 0.5 - 0.25 - 0.125 - 0.125 gives exactly
        // 0 with no rounding, and the last frame tests the boundary itself.
        world.Advance(0.25f);
        system->Execute();
        world.Advance(0.125f);
        system->Execute();
        EXPECT_TRUE(c.running(entity));
        EXPECT_EQ(c.component(entity), component);
        EXPECT_FALSE(c.complete(entity));

        world.Advance(0.125f); // exactly 0 left
        system->Execute();
        EXPECT_FALSE(c.running(entity));
        EXPECT_TRUE(c.complete(entity));
        EXPECT_EQ(collector->count(), 0);
    }
}

class GameEventTimerTest : public FrameTimersTest {
protected:
    // The timer starts without an UnsavableId. Tests that care about the id either add one or
    // check the one it receives when it fires.
    GameEntity& Timer(float seconds)
    {
        GameEntity& timer = contexts.game->CreateEntity();
        timer.AddGameEventTimer(seconds, GameLogicEvent::TimerComplete);
        return timer;
    }
    // One frame of the timers: their Execute, then their Cleanup.
    void RunFrame(float seconds)
    {
        world.Advance(seconds);
        timers.Execute();
        timers.Cleanup();
    }
    // Copies the pointers out of the group, so the list keeps the entities found at the time of
    // the call.
    std::vector<GameEntity*> Events()
    {
        std::vector<GameEntity*> events;
        for (GameEntity* e : contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) events.push_back(e);
        return events;
    }

    // Runs the whole feature instead of a single system, since raising the event and destroying
    // the timer happen in different phases.
    TimersFeature timers{contexts};
};

TEST_F(GameEventTimerTest, AHalfSecondTimerRaisesItsEventInTheFirstFrameThatFindsItAtOrBelowZero)
{
    GameEntity& timer = Timer(0.5f);
    // 0.5 -> 0.3 -> 0.1 -> -0.1: only the fourth frame finds it at or below 0.
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        RunFrame(0.2f);
        EXPECT_TRUE(Events().empty());
        EXPECT_TRUE(contexts.game->HasEntity(timer));
    }
    // The third frame took the time to about -0.1, but its test ran before the subtraction and
    // still saw 0.1, so no event exists yet.
    EXPECT_LE(timer.gameEventTimer().CurrentTime, 0.0f);

    // RunFrame isn't used here because its Cleanup would destroy the timer before its flag and id
    // could be read.
    world.Advance(0.2f);
    timers.Execute();
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    // The timer had no id until now; it received one so that the event can refer to it by value
    // and remain meaningful after the timer is destroyed.
    ASSERT_TRUE(timer.hasUnsavableId());
    EXPECT_EQ(events[0]->gameLogicEvent().EventType, GameLogicEvent::TimerComplete);
    EXPECT_EQ(events[0]->gameLogicEvent().TriggeredEntityId, timer.unsavableId().Value);
    EXPECT_TRUE(timer.isGameEventTimerComplete());

    timers.Cleanup();
    EXPECT_FALSE(contexts.game->HasEntity(timer));
    // The event itself is the executor's to destroy.
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(GameEventTimerTest, ATimerMadeWithZeroRaisesItsEventTheFirstTimeItIsSeenAndKeepsItsId)
{
    GameEntity& timer = Timer(0.0f);
    // An id that is already present must be reused, because a new one would break whatever refers
    // to the timer by 42.
    timer.AddUnsavableId(42);

    world.Advance(0.016f);
    timers.Execute();

    // One Execute is enough: the test comes before the subtraction and 0 counts as expired, so no
    // frame is spent counting down.
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->gameLogicEvent().TriggeredEntityId, 42u);
    EXPECT_EQ(timer.unsavableId().Value, 42u);
}

TEST_F(GameEventTimerTest, ATimerRestoredAfterItFiredDoesNotFireAgain)
{
    // Saved between the frame's Execute (which raised the event) and its Cleanup.
    GameEntity& timer = Timer(-0.1f);
    // The time alone, -0.1, would make the timer fire. The completion flag is what stops a second
    // event, while Cleanup still destroys the timer because of it.
    timer.isGameEventTimerComplete(true);

    RunFrame(0.016f);

    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(contexts.game->HasEntity(timer));
}

} // namespace
