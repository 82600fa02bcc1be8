// The platform vibrators stepped by the timers feature over frames, and the state
// a cancel leaves.

#include "Services/Vibrator/PlatformVibrator.h"
#include "Services/Vibrator/VibratorBase.h"

#include "EcsExtentions/ServicesExtentions.h"
#include "Platform/Android/AndroidDeviceVibrator.h"
#include "Platform/Engine/Handheld.h"
#include "Services/ServicesEntity.h"
#include "Systems/Timers/FrameTimerSystems.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorek::Testing {
namespace {

using EcsExtentions::ServicesExtentions;
using Platform::Android::AndroidDeviceVibrator;
using Platform::Engine::Handheld;
using Platform::Engine::RuntimePlatform;
using Services::Vibrator::CreatePlatformVibrator;
using Services::Vibrator::VibrationPatternPhase;
using Services::Vibrator::VibratorBase;

// Records the device calls the base asks for.
class RecordingVibrator final : public VibratorBase {
public:
    // Lengths in milliseconds, in the order of the calls. Pauses do not appear here.
    std::vector<std::int64_t> vibrations;
    // Counts every stop that reaches the device, including the one made by starting a vibration.
    int cancels = 0;

protected:
    void VibrateImplementation(std::int64_t time) override { vibrations.push_back(time); }
    void CancelImplementation() override { ++cancels; }
};

// A world with one vibrator set as a service and the timer system that steps it. The vibrator is
// driven through the services entity, as ServicesExtentions expects.
class VibrationWorld {
public:
    explicit VibrationWorld(std::shared_ptr<IVibrator> vibrator, RuntimePlatform platform = RuntimePlatform::Desktop)
        : world(platform), vibrator(std::move(vibrator))
    {
        // `this->` is needed: the parameter of the same name was moved from in the initialiser
        // list and is null by now.
        entity = &world.contexts.services->SetVibrator(this->vibrator);
    }

    void Frame(float seconds)
    {
        // Time first, then the timer, so the step is measured against the time at the end of this
        // frame.
        world.Advance(seconds);
        timer.Execute();
    }
    // Set by a start, cleared by completion and by a stop; unlike the phase it also tells a
    // cancelled pattern from a running one.
    bool Active() const { return entity->isVibratorActive(); }
    VibrationPatternPhase Phase() { return vibrator->State()->Phase(); }

    FrameTestWorld world;
    std::shared_ptr<IVibrator> vibrator;
    ServicesEntity* entity = nullptr;
    // Built from the services context before the constructor body sets the vibrator, so it must
    // stay below `world`.
    Systems::VibratorTimerSystem timer{*world.contexts.services};
};

TEST(VibratorBase, APatternRunsItsStepsOverFramesAndCallsTheDeviceAtEachVibration)
{
    // What is expected after one frame. The vibrations are all those since the start, not just the
    // ones of that frame.
    struct Frame {
        VibrationPatternPhase phase; // after the frame
        std::vector<std::int64_t> vibrations;
        bool active;
    };
    struct Case {
        const char* name;
        // Milliseconds, with vibration and pause taking turns and a vibration first: {30, 60, 90}
        // vibrates, pauses, vibrates.
        std::vector<std::int64_t> steps;
        float frameLength;
        std::vector<Frame> frames;
    };
    using enum VibrationPatternPhase;
    // In the first case frames of 20 ms give 40 ms after two and 60 ms after three, so the 50 ms
    // step ends in the third. The extra row after Complete shows that nothing more happens once a
    // pattern is done.
    const Case cases[] = {
        {"one duration of 50 ms",
         {50},
         0.02f,
         {{Vibration, {50}, true}, {Vibration, {50}, true}, {Complete, {50}, false}, {Complete, {50}, false}}},
        // 30 ms ends in the second frame, 60 ms in the sixth, 90 ms in the twelfth:
        // what a step overshoots is not carried into the next.
        {"30, 60, 90 ms",
         {30, 60, 90},
         0.016f,
         {{Vibration, {30}, true},
          {Pause, {30}, true},
          {Pause, {30}, true},
          {Pause, {30}, true},
          {Pause, {30}, true},
          {Vibration, {30, 90}, true},
          {Vibration, {30, 90}, true},
          {Vibration, {30, 90}, true},
          {Vibration, {30, 90}, true},
          {Vibration, {30, 90}, true},
          {Vibration, {30, 90}, true},
          {Complete, {30, 90}, false},
          {Complete, {30, 90}, false}}},
        {"an empty pattern completes in its first frame without the device", {}, 0.016f, {{Complete, {}, false}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Kept here as its own type, since the world holds it only as an IVibrator and could not
        // give back the recorded calls.
        auto recording = std::make_shared<RecordingVibrator>();
        VibrationWorld world(recording);

        ServicesExtentions::StartVibration(world.entity, test.steps);
        ASSERT_TRUE(world.Active());
        // An empty pattern has no first step to read. It is active after the start all the same,
        // and needs one frame to complete.
        if (!test.steps.empty()) {
            EXPECT_EQ(world.Phase(), Vibration);
            // Steps are given in milliseconds but timed in seconds: 50 becomes 0.05.
            EXPECT_FLOAT_EQ(world.vibrator->State()->CurrentTime(), static_cast<float>(test.steps[0]) / 1000.0f);
        }
        for (std::size_t i = 0; i < test.frames.size(); ++i) {
            // Counts frames from one, to match the frame numbers in the comment on the cases.
            SCOPED_TRACE(i + 1);
            world.Frame(test.frameLength);
            EXPECT_EQ(world.Phase(), test.frames[i].phase);
            EXPECT_EQ(recording->vibrations, test.frames[i].vibrations);
            EXPECT_EQ(world.Active(), test.frames[i].active);
        }
        // Stopped once, by the completion (StartVibration's stop found nothing running
        // and cancels too).
        EXPECT_EQ(recording->cancels, 2);
    }
}

TEST(VibratorBase, EachStepStartsItsTimerAtTheEnginesTimeSinceStart)
{
    auto recording = std::make_shared<RecordingVibrator>();
    VibrationWorld world(recording);
    // Moves the clock off zero before the start, so that a start time taken from the engine
    // differs from one that was never set.
    world.Frame(0.5f);
    ServicesExtentions::StartVibration(world.entity, std::vector<std::int64_t>{30, 60});
    const auto* state = world.vibrator->State();
    EXPECT_FLOAT_EQ(state->VibrationStartedAt(), 0.5f);
    EXPECT_FLOAT_EQ(state->VibrationTime(), 0.03f);
    EXPECT_TRUE(state->IsVibrate());

    // 0.25 s is longer than both steps together (0.09 s), yet only the first one ends: a frame
    // moves the pattern on by one step at most.
    world.Frame(0.25f);
    EXPECT_EQ(world.Phase(), VibrationPatternPhase::Pause);
    // The pause starts at the time of the frame, 0.5 + 0.25, and not at 0.53 where the vibration
    // was due to end.
    EXPECT_FLOAT_EQ(state->VibrationStartedAt(), 0.75f);
    EXPECT_FLOAT_EQ(state->VibrationTime(), 0.06f);
    EXPECT_FLOAT_EQ(state->CurrentTime(), 0.06f);
}

TEST(VibratorBase, CancelStopsTheDeviceAndZeroesTheTimerButKeepsThePhase)
{
    auto recording = std::make_shared<RecordingVibrator>();
    VibrationWorld world(recording);
    ServicesExtentions::StartVibration(world.entity, std::vector<std::int64_t>{200, 100});
    // 50 ms into a step of 200 ms, so the cancel meets a running vibration.
    world.Frame(0.05f);
    // Read after the start, because starting already cancels once.
    const int cancelsBefore = recording->cancels;

    ServicesExtentions::StopVibration(world.entity);

    const auto* state = world.vibrator->State();
    EXPECT_EQ(recording->cancels, cancelsBefore + 1);
    EXPECT_FALSE(state->IsVibrate());
    // Compared exactly: the cancel writes zeros, so there is no rounding to allow for.
    EXPECT_EQ(state->CurrentTime(), 0.0f);
    EXPECT_EQ(state->VibrationTime(), 0.0f);
    EXPECT_EQ(state->VibrationStartedAt(), 0.0f);
    // The phase still says Vibration after a cancel, so it cannot be used to ask whether the
    // vibrator is running; IsVibrate and the active flag can.
    EXPECT_EQ(state->Phase(), VibrationPatternPhase::Vibration);
    EXPECT_FALSE(world.Active());
    // No longer stepped.
    world.Frame(1.0f);
    EXPECT_EQ(recording->vibrations, (std::vector<std::int64_t>{200}));
}

TEST(VibratorBase, ANewVibrationReplacesTheRunningPatternAtOnce)
{
    auto recording = std::make_shared<RecordingVibrator>();
    VibrationWorld world(recording);
    ServicesExtentions::StartVibration(world.entity, std::vector<std::int64_t>{30, 60, 90});
    // 40 ms passes the 30 ms step, so the old pattern has its 90 ms vibration still to come.
    world.Frame(0.04f); // in the pause

    ServicesExtentions::StartVibration(world.entity, std::int64_t{50});

    // The 50 is recorded without a frame in between, so the device is called by the start itself.
    // The 90 of the old pattern never comes.
    EXPECT_EQ(recording->vibrations, (std::vector<std::int64_t>{30, 50}));
    EXPECT_EQ(world.Phase(), VibrationPatternPhase::Vibration);
    EXPECT_FLOAT_EQ(world.vibrator->State()->CurrentTime(), 0.05f);
    // A frame of exactly the step's length completes it; the step need not be overshot.
    world.Frame(0.05f);
    EXPECT_EQ(world.Phase(), VibrationPatternPhase::Complete);
    EXPECT_FALSE(world.Active());
}

// Each platform's vibrator through a whole pattern: what reached its device.
TEST(PlatformVibrators, EachPlatformDrivesItsOwnDevice)
{
    struct Case {
        const char* name;
        RuntimePlatform platform;
        std::vector<std::int64_t> androidVibrations;
        // Two for one full pattern: the stop that the start makes, and the one at completion.
        int androidCancels;
        // A bare count, as this device call carries no length: the steps 30 and 90 give 2.
        std::uint64_t handheldVibrations;
    };
    const Case cases[] = {
        {"Android: each vibration step for its length, stopped at the end", RuntimePlatform::Android, {30, 90}, 2, 0},
        {"iPhone: one fixed vibration per vibration step, never stopped", RuntimePlatform::IPhone, {}, 0, 2},
        {"desktop: nothing", RuntimePlatform::Desktop, {}, 0, 0},
        {"editor: nothing", RuntimePlatform::Editor, {}, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The Android and handheld counters are static, shared by all rows and by other tests in
        // the process, so each row has to start them from zero.
        AndroidDeviceVibrator::headless().Reset();
        Handheld::ResetVibrateCount();
        // Must come before the next line: CreatePlatformVibrator runs as an argument, before the
        // VibrationWorld has built its own engine world.
        FrameTestWorld engine(test.platform);
        VibrationWorld world(CreatePlatformVibrator(test.platform), test.platform);

        ServicesExtentions::StartVibration(world.entity, std::vector<std::int64_t>{30, 60, 90});
        // At 50 ms a frame the steps end in frames 1, 3 and 5. The cap of 20 only keeps a pattern
        // that never completes from looping forever, and the check below then fails.
        for (int frame = 0; frame < 20 && world.Active(); ++frame) world.Frame(0.05f);

        EXPECT_FALSE(world.Active());
        // The phases run to the end on desktop and editor as well; only the device calls are
        // absent there.
        EXPECT_EQ(world.Phase(), VibrationPatternPhase::Complete);
        EXPECT_EQ(AndroidDeviceVibrator::headless().vibrateCalls(), test.androidVibrations);
        EXPECT_EQ(AndroidDeviceVibrator::headless().cancelCalls(), test.androidCancels);
        EXPECT_EQ(Handheld::vibrateCount(), test.handheldVibrations);
    }
    // Leaves the shared counters at zero for whatever test runs next.
    AndroidDeviceVibrator::headless().Reset();
    Handheld::ResetVibrateCount();
}

} // namespace
} // namespace Vorek::Testing
