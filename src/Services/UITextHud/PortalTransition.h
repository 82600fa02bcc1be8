#pragma once

// A full-screen portal clip that the story plays as a video. Taken from the pool it
// blocks the game (GameBlocked on the uI root); once bound it plays its clip once over
// a black backdrop, tinting the clip from white towards the entity's
// RoomTransitionColor frame by frame, with the camera zoomed fully out behind it. At
// the clip's end it unblocks the game, tells the story (VideoComplete for its entity,
// through a logic command), fades the backdrop (and, but for a question's portal, the
// clip) out over fadeOutTime and then flags its entity Destructed.
//
// A view sent back to the pool before its clip has ended (its entity flagged
// Destructed, say) lifts the block it set, and neither tells the story nor flags
// anything later. An entity destroyed outright, without the flag, sends its view back
// as it goes. The view's block is one hold of the game block (GameBlocks), so its end
// leaves a block of the story or of a HUD queue standing.

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Clips/ClipFrameSubscription.h"
#include "Platform/Engine/ValueTypes.h"
#include "Views/Video/VideoBehaviour.h"

#include <memory>
#include <optional>

class Contexts;
class GameContext;
class GameEntity;
class UIEntity;

namespace Vorek::Platform::Clips {
class ClipController;
class VectorClip;
} // namespace Vorek::Platform::Clips
namespace Vorek::Platform::Engine {
class SceneObject;
class Transform;
} // namespace Vorek::Platform::Engine
namespace Vorek::Platform::Render {
class SpriteRenderer;
}

namespace Vorek::Services::UITextHud {

class PortalTransition final : public ::VideoBehaviour,
                               public ComponentListeners::IEventListener,
                               public ::IOrderInLayerListener,
                               public ::InputSystem::IInputEventObject {
public:
    // Scene data and the injected contexts, in their declared order.
    Platform::Engine::SceneObject* blocker = nullptr;
    Platform::Clips::ClipController* clipController = nullptr;
    float fadeOutTime = 1.0f;
    Platform::Render::SpriteRenderer* background = nullptr;
    Platform::Engine::Color TransitionTargetColor = Platform::Engine::Color::white();
    Platform::Engine::Transform* portalTransform = nullptr;
    ::Contexts* contexts = nullptr;

    PortalTransition();
    ~PortalTransition() override;

    void Inject(::Contexts& injected) { contexts = &injected; }

    // Leaving the pool: the base step, then the game is blocked.
    void InitPoolObj() override;
    // Loaded and bound: the base step, then the clip plays.
    void OnViewLoadedAndInitialized() override;
    // Returning to the pool: the base step; the clip is no longer followed and the
    // blocker goes. A clip cut short also lifts the view's block of the game, stops, and
    // its fade-out, if any, is dropped.
    void UninitPoolObj() override;

    // Listens to the entity's OrderInLayer. Fails with std::invalid_argument for an
    // entity of another context.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Pushes the entity's present OrderInLayer, when it has one.
    void UpdateListeners() override;
    // The backdrop's sorting order := value - 1, the clip's := value.
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }

    // Whether the view holds the game blocked: from leaving the pool until its clip
    // ends or it goes back.
    bool blocksGame() const { return blocking_; }

private:
    void Play();
    void OnClipFrame(Platform::Clips::VectorClip& clip);
    void OnClipEnd();
    void SendCompleteEvent(::GameEntity& entity);
    // Takes or lets go of the view's one hold of the game block.
    void SetGameBlocked(bool value);
    // Follows the destruction of game entities while the view is out of the pool.
    void WatchDestroy();
    void StopWatchingDestroy();
    void OnEntityDestroyed();
    void SubscribeEnd();
    void UnsubscribeEnd();
    Platform::Clips::VectorClip* Clip() const;
    bool IsQuestionPortal() const;

    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ComponentListeners::TrackedEntity<::GameEntity> listened_;
    ComponentListeners::TrackedEntity<::GameEntity> playing_;
    Platform::Clips::ClipFrameSubscription frames_;
    Platform::Clips::ClipController* endSubscribed_ = nullptr;
    std::weak_ptr<const void> endAlive_;
    bool endTracked_ = false;
    int endToken_ = 0;
    bool blocking_ = false;
    ComponentListeners::TrackedEntity<::UIEntity> blockedRoot_;
    bool clipRunning_ = false;
    // Out of the pool.
    bool inUse_ = false;
    // The bound entity, kept by place and creation index to be known as it is destroyed.
    ::GameEntity* bound_ = nullptr;
    int boundCreationIndex_ = -1;
    ::GameContext* watchedGame_ = nullptr;
    int destroyToken_ = 0;
    // The template's mirror and play rate, given back before each play.
    std::optional<Platform::Engine::Vector3> portalScale_;
    std::optional<float> rateScale_;
};

} // namespace Vorek::Services::UITextHud
