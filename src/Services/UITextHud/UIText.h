#pragma once

// The pooled text view of HUD texts and HUD inscriptions. The text HUD's queue pulls
// it straight from the pool and never binds it; a HUD text entity gets one through
// view loading and is followed by it: its Interactable flag (the interactable rule
// below), Color, Text, TutorialGraffitiPointer (the tap and rub hints) and
// UpdateViewEvent (the cloud behind the text while the entity is a CloudBlocker).
//
// Interactable rule: the text and the touch rectangles stop answering touches; an
// entity with PartialGraffitiLogicColliderIndex (a partial inscription) then answers
// through its touch rectangles only, any other entity through the text exactly when
// it is flagged Interactable.
//
// As a touch target it is its own identity, its view controller and the drawing depth
// of its text.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Services/UITextHud/IInputUIElement.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IPoolObjectInitializableComponent;

namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Platform::Clips {
class ClipController;
}
namespace Vorek::Platform::UI {
class Image;
}

namespace Vorek::Services::UITextHud {

class IPartialRectCollidersControl;

class UIText : public ComponentListeners::EntityViewPoolObj,
               public ComponentListeners::IEventListener,
               public ::IInteractableListener,
               public ::IColorListener,
               public ::ITextListener,
               public ::ITutorialGraffitiPointerListener,
               public ::IUpdateViewEventListener,
               public ::InputSystem::IInputEventObject,
               public IInputUIElement {
public:
    UIText();

    // Set in the template.
    Platform::Text::TextComponent* TextMesh = nullptr;
    // The tap hint drawn over the text; may be empty.
    Platform::Clips::ClipController* tap = nullptr;
    // The touch rectangles of partial inscriptions; empty on texts without them.
    IPartialRectCollidersControl* _collidersControl = nullptr;
    // The cloud drawn behind the text; may be empty.
    Platform::UI::Image* cloudBackground = nullptr;

    // Switches the text's automatic sizing on and sets the text.
    void SetText(const std::string& text);
    // Switches automatic sizing off, makes the text transparent white and fades it to
    // opaque white over `seconds`; `onComplete` runs when the fade ends. The fade's
    // tween identifier is the view.
    void Show(float seconds, std::function<void()> onComplete);
    // The rub hints are on exactly for Rub, the tap hint's object is active exactly
    // for Tap.
    void SetTutorialPointer(::TutorialGraffitiPointerType type);

    // Leaving the pool: empty text, no colour gradient, no hints, no tweens, and every
    // pool-initializable part of the object reset.
    void InitPoolObj() override;
    // Returning to the pool: unbound by the base, no hints, no tweens.
    void UninitPoolObj() override;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Pushes the entity's present state: the interactable rule, then colour, text and
    // pointer type where the entity has them, then the cloud rule.
    void UpdateListeners() override;

    void OnInteractable(::GameEntity& entity) override;
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;
    void OnText(::GameEntity& entity, const std::string& value) override;
    void OnTutorialGraffitiPointer(::GameEntity& entity, ::TutorialGraffitiPointerType type) override;
    void OnUpdateViewEvent(::GameEntity& entity) override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    // The text's drawing depth; 0 without a text.
    int Depth() const override;

    // The entity the view listens to; null while it listens to none.
    ::GameEntity* ListenedEntity() const;

private:
    void KillTweens();

    ComponentListeners::TrackedEntity<::GameEntity> listened_;
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    // The list InitPoolObj gathers the parts to reset in, kept from pull to pull.
    std::vector<::IPoolObjectInitializableComponent*> initializable_;
};

} // namespace Vorek::Services::UITextHud
