#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Render/SpriteRenderer.h"

#include <memory>

namespace Vorek::Views {

// The pooled sprite view of a room image. It makes the image touchable: a touch on
// the image's collider reaches the image entity through this part. Position,
// rotation, scale, colour and order in layer reach the sprite through the shared
// listener parts on the same object.
class RoomImageObjectViewPoolObj : public ComponentListeners::EntityViewPoolObj,
                                   public ::InputSystem::IInputEventObject {
public:
    RoomImageObjectViewPoolObj();

    // The image's sprite renderer on the same object; set in the template.
    Platform::Render::SpriteRenderer* sprite = nullptr;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    // The template may attach data of its own to the view's touches.
    void ObjectData(std::shared_ptr<::InputSystem::InputEventObjectData> value) { objectData_ = std::move(value); }

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
};

} // namespace Vorek::Views
