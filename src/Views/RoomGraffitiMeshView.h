#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "InputSystem/IInputEventObject.h"
#include "Views/IGraffitiMesh.h"

#include <memory>

namespace Vorek::Views {

// The pooled, touchable view of a room mesh that shows what the inscription camera
// draws. As an IGraffitiMesh it tells the touch input to cast a touch on it again
// into the inscription world behind it.
class RoomGraffitiMeshView : public ComponentListeners::EntityViewPoolObj,
                             public ::InputSystem::IInputEventObject,
                             public IGraffitiMesh {
public:
    RoomGraffitiMeshView();

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    void ObjectData(std::shared_ptr<::InputSystem::InputEventObjectData> value) { objectData_ = std::move(value); }

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
};

} // namespace Vorek::Views
