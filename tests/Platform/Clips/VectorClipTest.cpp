/*
 * Checks how a controller turns play time into frames of a clip. Time comes in through Advance,
 * StepFrames, RunToEnd or Update, and each frame passed is raised by the clip in order, while the
 * controller raises one stop when a clip played once ends. The tests cover exact frame boundaries,
 * loops, long runs without drift, and handlers that stop or replay in the middle of a step. They
 * record raised frames and count stops through one shared rig.
 */
#include "Platform/Clips/VectorClip.h"

#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Platform::Clips {
namespace {

// A clip and its controller on one object, with every frame change and stop recorded.
struct ClipRig {
    // The recording handlers capture this, so the rig must not be copied or moved. They are
    // registered first and run ahead of the handlers a test adds, so a frame is recorded before a
    // test's handler reacts to it.
    explicit ClipRig(int frames, float rate, LoopMode mode = LoopMode::Once)
    {
        clip.frameCount = frames;
        clip.frameRate = rate;
        controller.loopMode = mode;
        controller.Start();
        clip.OnFrameChanged.Add([this](VectorClip& changed) { raised.push_back(changed.currentFrame()); });
        controller.OnStop.Add([this](ClipController&) { ++stops; });
    }

    Engine::SceneObject object{"Clip"};
    VectorClip& clip = object.AddPart<VectorClip>();
    ClipController& controller = object.AddPart<ClipController>();
    std::vector<int> raised;
    int stops = 0;
};

// A list of time steps in seconds and what must have happened after the last one.
struct TimingCase {
    std::string name;
    LoopMode mode;
    std::vector<float> advances;
    // Raised after Play's own frame 0.
    std::vector<int> raised;
    int frame;
    bool playing;
    int stops;
};

// Four frames at 10 a second: frame k during [k / 10, (k + 1) / 10), 0.4 s a run.
TEST(VectorClip, FramesFollowThePlayTimeOneByOneAndAClipPlayedOnceStopsOnceAtItsEnd)
{
    // With steps of 0.15 s the third reaches 0.45 s, past the end at 0.4 s, and the other seven
    // change nothing. A loop does not raise every frame of a long step: 2.05 s is five turns and
    // 0.05 s, yet only 1, 2, 3, 0 are raised, one pass that finishes on the right frame. 2.15 s
    // adds frame 1 to that. Negative time is ignored and does not play backwards.
    const std::vector<TimingCase> cases = {
        {"inside the first frame", LoopMode::Once, {0.05f}, {}, 0, true, 0},
        {"at the second frame's start", LoopMode::Once, {0.1f}, {1}, 1, true, 0},
        {"a big step raises each frame between", LoopMode::Once, {0.35f}, {1, 2, 3}, 3, true, 0},
        {"at the end: stopped on the last frame", LoopMode::Once, {0.4f}, {1, 2, 3}, 3, false, 1},
        {"past the end in two steps, then more", LoopMode::Once, {0.3f, 0.3f, 1.0f}, {1, 2, 3}, 3, false, 1},
        {"ten steps of a frame and a half", LoopMode::Once, std::vector<float>(10, 0.15f), {1, 2, 3}, 3, false, 1},
        {"looped: at the end it starts over", LoopMode::Loop, {0.4f}, {1, 2, 3, 0}, 0, true, 0},
        {"looped: into the second turn", LoopMode::Loop, {0.25f, 0.25f}, {1, 2, 3, 0, 1}, 1, true, 0},
        {"looped: five turns show each frame once", LoopMode::Loop, {2.05f}, {1, 2, 3, 0}, 0, true, 0},
        {"looped: five turns and a frame", LoopMode::Loop, {2.15f}, {1, 2, 3, 0, 1}, 1, true, 0},
        {"no time passes", LoopMode::Once, {0.0f, -1.0f}, {}, 0, true, 0},
    };
    for (const TimingCase& row : cases) {
        SCOPED_TRACE(row.name);
        ClipRig rig(4, 10.0f, row.mode);
        rig.controller.Play();
        ASSERT_EQ(rig.raised, std::vector<int>{0}) << "play shows frame 0 even when the clip is on it";
        // Drops the frame 0 raised by Play, which the table leaves out.
        rig.raised.clear();
        for (const float seconds : row.advances) rig.controller.Advance(seconds);
        EXPECT_EQ(rig.raised, row.raised);
        EXPECT_EQ(rig.clip.currentFrame(), row.frame);
        EXPECT_EQ(rig.controller.isPlaying(), row.playing);
        EXPECT_EQ(rig.stops, row.stops);
    }
}

TEST(VectorClip, StepsOfOneFrameAddUpToExactFramesOverALongClip)
{
    // A thirtieth of a second has no exact binary form, so adding it up again and again could land
    // just short of a boundary and show a frame late. ASSERT in the loop stops at the first frame
    // that drifts.
    ClipRig rig(100, 30.0f);
    rig.controller.Play();
    for (int frame = 1; frame < 100; ++frame) {
        rig.controller.StepFrames(1);
        ASSERT_EQ(rig.clip.currentFrame(), frame);
    }
    EXPECT_TRUE(rig.controller.isPlaying());
    EXPECT_EQ(rig.stops, 0);
    // The last frame is shown for its full length: 99 steps reach frame 99, and only the hundredth
    // ends the clip.
    rig.controller.StepFrames(1);
    EXPECT_FALSE(rig.controller.isPlaying());
    EXPECT_EQ(rig.stops, 1);
    EXPECT_EQ(rig.clip.currentFrame(), 99);
    EXPECT_EQ(rig.raised.size(), 100u) << "frame 0 at play, then each frame once";
}

TEST(VectorClip, RunToEndStopsAClipPlayedOnceAndLeavesALoopAlone)
{
    ClipRig once(5, 24.0f);
    once.controller.Play();
    once.controller.StepFrames(2);
    once.controller.RunToEnd();
    // Running to the end does not jump: frames 3 and 4 are raised on the way from frame 2.
    EXPECT_EQ(once.raised, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(once.controller.isPlaying());
    EXPECT_EQ(once.stops, 1);
    once.controller.RunToEnd();
    EXPECT_EQ(once.stops, 1) << "a stopped clip does not stop again";

    ClipRig looped(5, 24.0f, LoopMode::Loop);
    looped.controller.Play();
    looped.controller.StepFrames(2);
    looped.controller.RunToEnd();
    // A loop has no end to run to, so the call leaves both frame and play state as they were.
    EXPECT_EQ(looped.clip.currentFrame(), 2);
    EXPECT_TRUE(looped.controller.isPlaying());
}

TEST(VectorClip, StopRaisesNothingAndHoldsTheFrameUntilPlayRewinds)
{
    ClipRig rig(4, 10.0f);
    rig.controller.Play();
    rig.controller.StepFrames(2);
    rig.raised.clear();
    // Unlike reaching the end, this halt does not raise the stop event, and time given afterwards
    // is ignored.
    rig.controller.Stop();
    rig.controller.Advance(1.0f);
    EXPECT_TRUE(rig.raised.empty());
    EXPECT_EQ(rig.stops, 0);
    EXPECT_EQ(rig.clip.currentFrame(), 2);
    // Play starts over and does not resume: the held frame 2 is left for frame 0, and the time
    // returns to 0.
    rig.controller.Play();
    EXPECT_EQ(rig.raised, std::vector<int>{0});
    EXPECT_FLOAT_EQ(rig.controller.time(), 0.0f);
}

TEST(VectorClip, PlayFromTheStopHandlerRestartsCleanlyFromFrameZero)
{
    ClipRig rig(4, 10.0f);
    int restarts = 0;
    // Runs inside the controller's own end-of-clip handling, after the rig has counted the stop.
    rig.controller.OnStop.Add([&](ClipController& controller) {
        ++restarts;
        controller.Play();
    });
    rig.controller.Play();
    // Ends within the step; the time past the end is not carried into the new run.
    rig.controller.Advance(0.55f);
    EXPECT_EQ(rig.raised, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(rig.stops, 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(rig.controller.isPlaying());
    EXPECT_FLOAT_EQ(rig.controller.time(), 0.0f);
    EXPECT_EQ(rig.clip.currentFrame(), 0);

    // Each end restarts the clip, so this must return after one end; running until playback stops
    // would never finish.
    rig.controller.RunToEnd();
    EXPECT_EQ(rig.stops, 2);
    EXPECT_EQ(rig.clip.currentFrame(), 0);
    EXPECT_TRUE(rig.controller.isPlaying());
}

TEST(VectorClip, AFrameHandlerThatStopsOrReplaysEndsTheStepWhereItActed)
{
    ClipRig stopped(6, 10.0f);
    stopped.clip.OnFrameChanged.Add([&](VectorClip& clip) {
        // The step of 0.55 s would reach frame 5. Once the handler has stopped the controller at
        // frame 2, the rest of the step must not raise or show anything more.
        if (clip.currentFrame() == 2) stopped.controller.Stop();
    });
    stopped.controller.Play();
    stopped.controller.Advance(0.55f);
    EXPECT_EQ(stopped.raised, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(stopped.clip.currentFrame(), 2);
    EXPECT_EQ(stopped.stops, 0);

    ClipRig replayed(6, 10.0f);
    bool once = true;
    replayed.clip.OnFrameChanged.Add([&](VectorClip& clip) {
        if (clip.currentFrame() == 3 && once) {
            // Cleared before the replay so that reaching frame 3 again would not start yet another
            // run.
            once = false;
            replayed.controller.Play();
        }
    });
    replayed.controller.Play();
    replayed.controller.Advance(0.55f);
    // The 0.25 s left after frame 3 is dropped, so the step ends on the frame 0 raised by the
    // nested Play.
    EXPECT_EQ(replayed.raised, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(replayed.clip.currentFrame(), 0);
    replayed.controller.StepFrames(1);
    EXPECT_EQ(replayed.clip.currentFrame(), 1) << "the new run's time starts at 0";
}

TEST(VectorClip, SetCurrentFrameClampsAndRaisesOnlyOnAChangeUnlessForced)
{
    ClipRig rig(4, 10.0f);
    // Frames run from 0 to 3, so 9 becomes 3. Asking for 3 again is silent, the forced call raises
    // it once more, and -2 becomes 0.
    rig.clip.SetCurrentFrame(9);
    rig.clip.SetCurrentFrame(3);
    rig.clip.SetCurrentFrame(3, true);
    rig.clip.SetCurrentFrame(-2);
    EXPECT_EQ(rig.raised, (std::vector<int>{3, 3, 0}));
}

TEST(VectorClip, UpdateAdvancesByTheEnginesScaledFrameTime)
{
    Testing::FrameTestWorld world;
    ClipRig rig(10, 10.0f);
    rig.controller.Play();
    world.engine().time().timeScale(0.5f);
    // At half speed 0.4 s of real time gives 0.2 s of scaled time, which is frame 2 at 10 a
    // second. The expected time counts the step once, from the Update called below.
    world.Advance(0.4f);
    rig.controller.Update();
    EXPECT_FLOAT_EQ(rig.controller.time(), 0.2f);
    EXPECT_EQ(rig.clip.currentFrame(), 2);
}

TEST(VectorClip, AControllerWithoutAClipFindsTheOneOnItsObject)
{
    Engine::SceneObject object{"Clip"};
    // Added before the clip, so there is nothing to find yet at this point, and Start is never
    // called. The lookup must happen when the controls are used, and it leaves the clip it found
    // in the controller's own field.
    auto& controller = object.AddPart<ClipController>();
    auto& clip = object.AddPart<VectorClip>();
    clip.frameCount = 3;
    clip.frameRate = 10.0f;
    controller.Play();
    controller.StepFrames(1);
    EXPECT_EQ(controller.clip, &clip);
    EXPECT_EQ(clip.currentFrame(), 1);
}

} // namespace
} // namespace Vorek::Platform::Clips
