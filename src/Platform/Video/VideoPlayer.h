#pragma once

// The video player part: a clip by name, prepared and played into a target camera,
// once or looping. Nothing is decoded here. A player driven by frame time (the
// running game's) prepares in the frame after Prepare, starts in the first frame of
// Play and reaches its loop point after the clip's length; a clip without a length
// cannot be loaded and raises the error event instead. A player that is not driven
// by frame time (the default in tests) raises its events only when told to
// (CompletePreparation, ReachLoopPoint, Fail).

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Scenes.h"

#include <memory>
#include <string>

namespace Vorek::Platform::Engine {
class Camera;
}

namespace Vorek::Platform::Video {

struct VideoClip {
    std::string name;
    // Seconds; 0 or less is a clip that cannot be played.
    float length = 0.0f;
};

class VideoPlayer final : public Engine::Behaviour {
public:
    // Whether players made from now on are driven by frame time.
    static void DriveByFrameTime(bool value);
    static bool drivenByFrameTimeByDefault();

    std::shared_ptr<const VideoClip> clip;
    bool isLooping = false;
    Engine::Camera* targetCamera = nullptr;
    bool drivenByFrameTime = drivenByFrameTimeByDefault();

    // The clip's name, empty without one.
    std::string clipName() const { return clip ? clip->name : std::string(); }

    void Prepare();
    // Prepares first when needed; starts once prepared.
    void Play();
    // Stops and rewinds; a pending preparation is dropped.
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    // Seconds played since the start or the last loop point.
    float time() const { return time_; }
    // Times Play was called.
    int playCount() const { return playCount_; }

    Ecs::Event<VideoPlayer&> prepareCompleted;
    Ecs::Event<VideoPlayer&> started;
    Ecs::Event<VideoPlayer&> loopPointReached;
    Ecs::Event<VideoPlayer&, const std::string&> errorReceived;

    // The headless hooks. Each does nothing unless the player is in the state the
    // event belongs to: preparing, playing, preparing or playing.
    void CompletePreparation();
    void ReachLoopPoint();
    void Fail(const std::string& message);

    void Update() override;

private:
    void BeginPlaying(bool raise);

    bool preparing_ = false;
    bool prepared_ = false;
    bool playRequested_ = false;
    bool playing_ = false;
    bool startPending_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
};

} // namespace Vorek::Platform::Video
