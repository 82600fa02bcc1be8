/*
 * Pins down what each playback control does to a clip: the frames raised, whether a stop is
 * raised, and the state left behind. A table runs short scripts of calls against a fresh
 * four-frame clip and compares one ordered log, so the order of frame changes and stops is tested
 * along with their number. Separate tests cover handlers that call back into the controller in the
 * middle of a control, and a controller that has no clip at all.
 */
#include "Platform/Clips/VectorClip.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Vorek::Platform::Clips {
namespace {

// Four frames at 10 a second on one object; every frame change ("f<n>") and stop
// ("stop", with the frame shown and whether it was the end) logged in order.
struct Rig {
    // The handlers capture this, and the clip and controller are references into the object, so a
    // rig has to stay where it was built. Start is called by hand here, and the handlers are added
    // after it, so the log holds only what the test's own calls raise.
    explicit Rig(LoopMode mode = LoopMode::Once)
    {
        clip.frameCount = 4;
        clip.frameRate = 10.0f;
        controller.loopMode = mode;
        controller.Start();
        clip.OnFrameChanged.Add([this](VectorClip& changed) {
            log.push_back(std::string("f").append(std::to_string(changed.currentFrame())));
        });
        controller.OnStop.Add([this](ClipController& stopped) {
            // The suffix for a controller still playing occurs in no expected log: the controller
            // must leave the playing state before it raises the stop. A handler can then call Play
            // without having it undone.
            log.push_back(std::string(stopped.reachedEnd() ? "end" : "stop") + " at f" +
                          std::to_string(stopped.currentFrame()) + (stopped.isPlaying() ? " playing" : ""));
        });
    }

    // Declared first because the two references below are initialised from it.
    Engine::SceneObject object{"Clip"};
    VectorClip& clip = object.AddPart<VectorClip>();
    ClipController& controller = object.AddPart<ClipController>();
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// One script of calls with the whole log it must produce and the state it must leave.
struct ControlCase {
    std::string name;
    LoopMode mode;
    std::function<void(ClipController&)> run;
    Log log;
    int frame;
    bool playing;
    bool reachedEnd;
    // Play time at the end, in seconds.
    float time;
};

TEST(ClipControls, PlayStopRewindGoToLoopAndRateScaleAsATable)
{
    // Worked from a frame of 0.1 s and a run of 0.4 s. The looped row plays 0.45 + 0.5 = 0.95 s,
    // which is two full turns and 0.15 s, so it ends on frame 1. Play time is clip time, after
    // scaling: 0.25 s at rate scale 0.5 gives 0.125 s. A clip that reached its end keeps the time
    // 0.4 while showing frame 3. Going to a frame raises it only if it differs from the shown one,
    // whereas rewinding a playing clip raises frame 0 even when it is already on it.
    const std::vector<ControlCase> cases = {
        {"play again rewinds to the first frame", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.StepFrames(2); c.Play(); },
         {"f0", "f1", "f2", "f0"}, 0, true, false, 0.0f},
        {"played once: the end stops it on its last frame", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.RunToEnd(); c.Advance(1.0f); },
         {"f0", "f1", "f2", "f3", "end at f3"}, 3, false, true, 0.4f},
        {"looped: it runs on through its end", LoopMode::Loop,
         [](ClipController& c) { c.Play(); c.Advance(0.45f); c.Advance(0.5f); },
         {"f0", "f1", "f2", "f3", "f0", "f1", "f2", "f3", "f0", "f1"}, 1, true, false, 0.15f},
        {"stop and rewind while playing: frame 0, then the stop", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.StepFrames(2); c.StopAndRewind(); c.Advance(1.0f); },
         {"f0", "f1", "f2", "f0", "stop at f0"}, 0, false, false, 0.0f},
        {"stop and rewind on frame 0 still raises frame 0", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.StopAndRewind(); },
         {"f0", "f0", "stop at f0"}, 0, false, false, 0.0f},
        {"stop and rewind a looped clip stops it", LoopMode::Loop,
         [](ClipController& c) { c.Play(); c.Advance(0.55f); c.StopAndRewind(); },
         {"f0", "f1", "f2", "f3", "f0", "f1", "f0", "stop at f0"}, 0, false, false, 0.0f},
        {"stop and rewind a halted clip: a rewind, no stop", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.StepFrames(2); c.Stop(); c.StopAndRewind(); },
         {"f0", "f1", "f2", "f0"}, 0, false, false, 0.0f},
        {"stop and rewind after the end: no second stop", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.RunToEnd(); c.StopAndRewind(); },
         {"f0", "f1", "f2", "f3", "end at f3", "f0"}, 0, false, false, 0.0f},
        {"stop and rewind a clip never played, on frame 0: nothing", LoopMode::Once,
         [](ClipController& c) { c.StopAndRewind(); },
         {}, 0, false, false, 0.0f},
        {"go to a frame while playing plays on from it", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.GoToFrame(2); c.StepFrames(1); },
         {"f0", "f2", "f3"}, 3, true, false, 0.3f},
        {"go to a frame of a halted clip holds it there", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.Stop(); c.GoToFrame(3); c.Advance(1.0f); },
         {"f0", "f3"}, 3, false, false, 0.3f},
        {"go to the frame it shows raises nothing", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.StepFrames(1); c.GoToFrame(1); },
         {"f0", "f1"}, 1, true, false, 0.1f},
        {"go to a frame beyond either end is clamped", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.GoToFrame(9); c.GoToFrame(-4); },
         {"f0", "f3", "f0"}, 0, true, false, 0.0f},
        {"go to the last frame and play: the next frame is the end", LoopMode::Once,
         [](ClipController& c) { c.GoToAndPlay(3); c.StepFrames(1); },
         {"f3", "end at f3"}, 3, false, true, 0.4f},
        {"go to and play looped: from that frame round again", LoopMode::Loop,
         [](ClipController& c) { c.GoToAndPlay(2); c.StepFrames(3); },
         {"f2", "f3", "f0", "f1"}, 1, true, false, 0.1f},
        {"rate scale 2 plays twice as fast", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.rateScale = 2.0f; c.Advance(0.1f); },
         {"f0", "f1", "f2"}, 2, true, false, 0.2f},
        {"rate scale 0.5 plays half as fast", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.rateScale = 0.5f; c.Advance(0.25f); },
         {"f0", "f1"}, 1, true, false, 0.125f},
        {"rate scale 2 reaches the end in half the time", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.rateScale = 2.0f; c.Advance(0.2f); },
         {"f0", "f1", "f2", "f3", "end at f3"}, 3, false, true, 0.4f},
        {"rate scale 0, below 0 or not a number holds the clip", LoopMode::Once,
         [](ClipController& c) {
             c.Play();
             // Each step of a second would run past the 0.4 s clip if the scale were ignored. NaN
             // needs its own thought because it compares false with everything: a test for scale
             // <= 0 would let it through.
             for (const float scale : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
                 c.rateScale = scale;
                 c.Advance(1.0f);
             }
         },
         {"f0"}, 0, true, false, 0.0f},
        {"stepping by frames ignores the rate scale", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.rateScale = 3.0f; c.StepFrames(1); },
         {"f0", "f1"}, 1, true, false, 0.1f},
        {"a step of no finite length does nothing", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.Advance(std::numeric_limits<float>::infinity()); c.Advance(std::numeric_limits<float>::quiet_NaN()); },
         {"f0"}, 0, true, false, 0.0f},
        {"a huge step ends a clip played once", LoopMode::Once,
         [](ClipController& c) { c.Play(); c.Advance(std::numeric_limits<float>::max()); },
         {"f0", "f1", "f2", "f3", "end at f3"}, 3, false, true, 0.4f},
    };
    for (const ControlCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new rig for each row, so no time, frame or log entry carries over.
        Rig rig(row.mode);
        row.run(rig.controller);
        EXPECT_EQ(rig.log, row.log);
        EXPECT_EQ(rig.clip.currentFrame(), row.frame);
        // The controller has to report the same frame as the clip it drives.
        EXPECT_EQ(rig.controller.currentFrame(), row.frame);
        EXPECT_EQ(rig.controller.isPlaying(), row.playing);
        EXPECT_EQ(rig.controller.reachedEnd(), row.reachedEnd);
        // Compared with a tolerance because times such as 0.3 and 0.4 have no exact binary form.
        EXPECT_NEAR(rig.controller.time(), row.time, 1e-5f);
    }
}

// The widgets that replay a hint do so from the stop event, whichever stop it was.
TEST(ClipControls, AStopHandlerMayPlayAgainAndAFrameHandlerThatReplaysCancelsTheStop)
{
    Rig replayed;
    // Added after the rig's logging handler, so the log shows the stop first and then the frame 0
    // raised by this Play. The check keeps a run that reaches its own end from starting again.
    replayed.controller.OnStop.Add([](ClipController& stopped) {
        if (!stopped.reachedEnd()) stopped.Play();
    });
    replayed.controller.Play();
    replayed.controller.StepFrames(2);
    replayed.controller.StopAndRewind();
    EXPECT_EQ(replayed.log, (Log{"f0", "f1", "f2", "f0", "stop at f0", "f0"}));
    EXPECT_TRUE(replayed.controller.isPlaying());
    replayed.controller.StepFrames(1);
    EXPECT_EQ(replayed.clip.currentFrame(), 1) << "the new run starts at the first frame";

    Rig rescued;
    bool rescue = true;
    rescued.clip.OnFrameChanged.Add([&](VectorClip& clip) {
        // Frame 0 is raised by Play and by the rewind alike; the play state tells them apart,
        // since StopAndRewind clears it before it raises the frame. The flag limits the rescue to
        // one.
        if (rescue && clip.currentFrame() == 0 && !rescued.controller.isPlaying()) {
            rescue = false;
            rescued.controller.GoToAndPlay(2);
        }
    });
    rescued.controller.Play();
    rescued.controller.StepFrames(1);
    // Frame 0 is raised first, and the handler starts playback from frame 2 inside that call. The
    // controller has to look at its play state again afterwards and drop the stop, or listeners
    // would hear of a stop while the clip runs.
    rescued.controller.StopAndRewind();
    EXPECT_EQ(rescued.log, (Log{"f0", "f1", "f0", "f2"})) << "no stop for a clip that plays on";
    EXPECT_TRUE(rescued.controller.isPlaying());
}

TEST(ClipControls, WithoutAClipTheControlsKeepOnlyThePlayState)
{
    // Neither a clip nor a scene object to search for one. Play state still changes, frame
    // requests have no effect, and a step over zero frames does not count as reaching the end.
    ClipController controller;
    controller.GoToAndPlay(2);
    controller.GoToFrame(3);
    controller.StepFrames(1);
    EXPECT_TRUE(controller.isPlaying());
    EXPECT_EQ(controller.frameCount(), 0);
    EXPECT_EQ(controller.currentFrame(), 0);
    int stops = 0;
    controller.OnStop.Add([&](ClipController&) { ++stops; });
    controller.StopAndRewind();
    EXPECT_FALSE(controller.isPlaying());
    EXPECT_EQ(stops, 1) << "a playing controller stops, clip or none";
}

} // namespace
} // namespace Vorek::Platform::Clips
