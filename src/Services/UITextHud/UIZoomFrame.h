#pragma once

// The pooled view of a zoom frame: an idle clip looping in the HUD's zoom-frame place
// until its entity's ZoomFrame turns active, then a zoom clip played once. At the end
// of the zoom clip the view sets the entity back to idle and flags it
// SwfAnimationComplete; ZoomFrameCompleteSystem tells the story and removes it. The
// frame's image takes the touches (a finger lifted on it restarts the zoom) while the
// entity is flagged Interactable.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Services/UITextHud/IInputUIElement.h"

#include <memory>

class GameEntity;

namespace Vorek::Platform::Clips {
class ClipController;
}
namespace Vorek::Platform::Render {
class CanvasRenderer;
}
namespace Vorek::Platform::UI {
class Image;
}

namespace Vorek::Services::UITextHud {

class UIZoomFrame final : public ComponentListeners::EntityViewPoolObj,
                          public ComponentListeners::IEventListener,
                          public ::IInteractableListener,
                          public ::IZoomFrameListener,
                          public ::InputSystem::IInputEventObject,
                          public IInputUIElement {
public:
    // Scene data, in their declared order: the frame's canvas renderer, its touch
    // image, the zoom clip and the idle clip.
    Platform::Render::CanvasRenderer* renderer = nullptr;
    Platform::UI::Image* image = nullptr;
    Platform::Clips::ClipController* swfClipController = nullptr;
    Platform::Clips::ClipController* centrFrame = nullptr;

    UIZoomFrame();
    ~UIZoomFrame() override;

    // Registers as Interactable and ZoomFrame listener of the entity and remembers it.
    // Fails with std::invalid_argument for an entity of another context.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    // Removes each of the two registrations the remembered entity still has.
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Pushes the interactable state only: the ZoomFrame the entity has comes with the
    // view event that follows the view's loading.
    void UpdateListeners() override;

    // The image answers touches exactly when the entity is flagged Interactable.
    void OnInteractable(::GameEntity& entity) override;
    // Active for an active frame, Deactive for an idle one.
    void OnZoomFrame(::GameEntity& entity, bool isActive) override;

    // Plays the zoom clip once from its first frame, the idle clip hidden and rewound.
    void Active();
    // Shows the idle clip from its first frame, the zoom clip hidden and rewound.
    void Deactive();

    // As a touch target: the view object's identity, its view controller and the
    // absolute depth of its renderer.
    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    int Depth() const override;

    // Returning to the pool: the base step, then the zoom clip's end is no longer heard.
    void UninitPoolObj() override;

private:
    // The zoom clip has played to its end.
    void Complete();
    void SubscribeComplete();
    void UnsubscribeComplete();

    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
    int completeToken_ = 0;
    Platform::Clips::ClipController* subscribed_ = nullptr;
    std::weak_ptr<const void> subscribedAlive_;
    bool subscribedTracked_ = false;
};

} // namespace Vorek::Services::UITextHud
