#pragma once

// The touch rectangles of a partial inscription's text: one rectangle per text line
// that a part's characters occupy, each reporting its part's Index with every touch.
// The rectangles come from a local pool over the ones placed below the control in
// the template (cloning the template rectangle when none is free); rectangles of
// completed parts stay in place but switched off, and each can show a rub hint.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/ValueTypes.h"
#include "Services/Pool/LocalPool.h"
#include "Services/UITextHud/IInputUIElement.h"
#include "Services/UITextHud/IPartialRectCollidersControl.h"

#include <memory>
#include <vector>

namespace Vorek::Platform::Clips {
class ClipController;
}
namespace Vorek::Platform::UI {
class Image;
}

namespace Vorek::Services::UITextHud {

struct PartialColliderRectInfo {
    // In the text's local coordinates; (x, y) is the lower-left corner.
    Platform::Engine::Rect Rect{};
    int Index = 0;
    int Id = 0;
    // False for a completed part.
    bool IsActive = true;
};

// What a touch on a rectangle carries: the part's Index.
class PartialViewEventaData final : public ::InputSystem::InputEventObjectData {
public:
    explicit PartialViewEventaData(int index) : Index(index) {}
    int Index = 0;
};

// The touch target of one rectangle: the touch pipeline sees a touch on the text
// view (its identity and controller), with the part's Index as its data.
class PartialColliderInputHandler final : public Platform::Engine::Behaviour,
                                          public ::InputSystem::IInputEventObject,
                                          public IInputUIElement {
public:
    Platform::UI::Image* RaycastImage = nullptr;
    ComponentListeners::EntityViewPoolObj* MainView = nullptr;
    int Index = 0;

    int Depth() const override;
    int GetInstanceId() const override;
    ComponentListeners::IViewController* GetViewController() const override;
    // A new data object on every read.
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override;
};

class PartialRectCollider final : public Platform::Engine::Behaviour {
public:
    Platform::UI::Image* raycastImage = nullptr;
    Platform::Clips::ClipController* rubGesture = nullptr;
    Platform::Engine::Transform* RubTransform = nullptr;
    PartialColliderInputHandler* InputHandler = nullptr;

    // The touch image takes the rectangle's size and centre; the rub hint moves to
    // the centre; the handler reports `index`.
    void SetRect(Platform::Engine::Rect rect, int index);
    void SetRub(bool active);
    // The image answers touches exactly when `active`, its object follows.
    void SetActive(bool active);
};

class PartialRectCollidersControl final : public Platform::Engine::Behaviour, public IPartialRectCollidersControl {
public:
    std::vector<PartialRectCollider*> activeColliders;
    // Set in the template: the rectangles below the control, inactive ones included.
    std::vector<PartialRectCollider*> collidersPrewarm;
    PartialRectCollider* sample = nullptr;
    Platform::Engine::Transform* root = nullptr;
    bool rubPointerActive = false;

    // A fresh pool over the prewarmed rectangles; nothing in use.
    void Init();
    // Every rectangle in use back to the pool.
    void Deactive();
    void HasPointers(bool hasPointers) override;
    void SetRects(const std::vector<PartialColliderRectInfo>& rects);
    // Every prewarmed rectangle on or off.
    void SetActive(bool active) override;

private:
    std::unique_ptr<Pool::LocalPool<PartialRectCollider>> collidersPool;
};

} // namespace Vorek::Services::UITextHud
