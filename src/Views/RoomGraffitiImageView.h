/*
 * Lets a pooled entity view take part in input by handing out its instance id, its view controller
 * and a shared input data object.
 */
#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "InputSystem/IInputEventObject.h"

#include <memory>

namespace Vorek::Views {

// The pooled, touchable view of an inscription image.
class RoomGraffitiImageView : public ComponentListeners::EntityViewPoolObj,
                              public ::InputSystem::IInputEventObject {
public:
    RoomGraffitiImageView();

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    // Holders of the earlier pointer keep the old object; a null given here is what the getter
    // then returns.
    void ObjectData(std::shared_ptr<::InputSystem::InputEventObjectData> value) { objectData_ = std::move(value); }

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
};

} // namespace Vorek::Views
