#pragma once

// The vector-animation clip player: a clip (VectorClip) with its frames, tint and
// sorting order, and the controller (ClipController) that plays it. Both are parts of
// the same scene object; the controller is the behaviour the scene loop steps by the
// engine's scaled frame time. Tests step a clip frame by frame, by time, or run it to
// its end.
//
// Timing: a clip of n frames at r frames a second shows frame k during
// [k / r, (k + 1) / r) of its play time. Played once, it stops on its last frame when
// the play time reaches n / r and raises the controller's stop event; looped, it
// starts over at frame 0 without stopping. The controller's rate scale turns frame
// time into play time (2 plays twice as fast); stepping by frames ignores it.
//
// Stopping: StopAndRewind is the stop of the widgets that show and hide clips. On a
// playing clip it raises the frame change of frame 0 and then the stop event, as the
// end of a clip played once raises its last frame change and then the stop event;
// reachedEnd() tells the two stops apart. Stop halts quietly, for code that takes the
// clip over at once.

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/ValueTypes.h"

#include <cstdint>
#include <string>

namespace Vorek::Platform::Clips {

enum class LoopMode { Once, Loop };

class VectorClip final : public Engine::ScenePart {
public:
    // The clip's name in content, for logs and tests.
    std::string clipName;
    // At least 1.
    int frameCount = 1;
    // Frames a second; above 0.
    float frameRate = 30.0f;
    // Multiplies the colours of the clip's shapes.
    Engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    // Drawing order among the renderers of its sorting layer.
    int sortingOrder = 0;

    int currentFrame() const { return currentFrame_; }
    // Shows frame `frame` (clamped to the clip) and raises OnFrameChanged when it differs
    // from the current one, or always when `force` is set.
    void SetCurrentFrame(int frame, bool force = false);

    // Raised with the clip after its current frame changed.
    Ecs::Event<VectorClip&> OnFrameChanged;

private:
    int currentFrame_ = 0;
};

class ClipController final : public Engine::Behaviour {
public:
    // The clip it plays; the VectorClip of its own object when left empty at Start.
    VectorClip* clip = nullptr;
    LoopMode loopMode = LoopMode::Loop;
    // Play time per second of frame time; a scale of 0 or below (or not a number)
    // holds the clip where it is.
    float rateScale = 1.0f;

    bool isPlaying() const { return playing_; }
    // Play time of the current run, in seconds.
    float time() const { return time_; }
    // Whether the last stop was the end of a clip played once; false while playing,
    // after StopAndRewind and after Stop.
    bool reachedEnd() const { return reachedEnd_; }
    // The clip's frames and the frame it shows; 0 for both without a clip.
    int frameCount();
    int currentFrame();

    // Rewinds to the first frame (raising the clip's frame change even when it already
    // shows frame 0) and plays.
    void Play();
    // Shows frame `frame` (clamped to the clip; the frame change is raised even when
    // it already shows it) and plays on from the start of that frame.
    void GoToAndPlay(int frame);
    // Shows frame `frame` (clamped to the clip; the frame change is raised when the
    // frame differs) with the play time at the start of that frame, playing on when it
    // was playing. Nothing without a clip.
    void GoToFrame(int frame);
    // Stops where it is, raising nothing.
    void Stop();
    // Stops and shows the first frame. A playing clip raises the clip's frame change
    // (frame 0, even when it shows it already) and then OnStop; a handler of the frame
    // change that plays the clip again keeps it playing and OnStop is not raised. A
    // clip that is not playing only rewinds, raising the frame change when the frame
    // differs.
    void StopAndRewind();

    // Advances a playing clip by `seconds` of frame time, times the rate scale: frames
    // change one by one, each raising the clip's frame change, and a clip played once
    // stops at its end.
    void Advance(float seconds);
    // Advances by exactly `frames` frames of play time, whatever the rate scale.
    void StepFrames(int frames);
    // A clip played once: advances to its end and stops there. Looped: nothing.
    void RunToEnd();

    // Raised when a playing clip stops: at the end of a clip played once, or by
    // StopAndRewind.
    Ecs::Event<ClipController&> OnStop;

    void Start() override;
    // Advances by the engine's scaled frame time.
    void Update() override;

private:
    VectorClip* Clip();
    // Advances by `seconds` of play time.
    void AdvancePlayTime(float seconds);

    bool playing_ = false;
    bool reachedEnd_ = false;
    float time_ = 0.0f;
    // Grows with every play, jump and stop, so an advance notices a handler that
    // played, moved or stopped the clip meanwhile.
    std::uint64_t run_ = 0;
};

} // namespace Vorek::Platform::Clips
