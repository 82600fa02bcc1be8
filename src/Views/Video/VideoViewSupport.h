#pragma once

// What the video views share: the end of a video as the story hears it, the game
// block they hold while they play, and the scene's main camera.

#include "ComponentListeners/TrackedEntity.h"

#include <string>

class Contexts;
class GameEntity;
class UIEntity;

namespace Vorek::Platform::Engine {
class Camera;
}

namespace Vorek::Views::Video {

// Queues VideoComplete for the entity and then its destruction by id, two logic
// commands under the lane of `view` (the entity gets an UnsavableId first when it has
// none).
void SendVideoCompleteAndDestroy(::Contexts& contexts, ::GameEntity& entity, const void* view);
// Queues only VideoComplete for the entity, under the lane of `view`.
void SendVideoComplete(::Contexts& contexts, ::GameEntity& entity, const void* view);

// The main camera of the services, or null.
Platform::Engine::Camera* MainCamera(::Contexts& contexts);

// One hold of the game block (the uI root's GameBlocked), taken and let go once. A
// hold is let go only by Release: views outlive the contexts at shutdown.
class GameBlockHold {
public:
    void Take(::Contexts& contexts);
    void Release();
    bool held() const { return held_; }

private:
    ComponentListeners::TrackedEntity<::UIEntity> root_;
    bool held_ = false;
};

// The error line of a video view whose player failed: "<view>: the video '<clip>'
// failed (<message>); it ends here."
std::string VideoErrorText(const std::string& view, const std::string& clip, const std::string& message);

} // namespace Vorek::Views::Video
