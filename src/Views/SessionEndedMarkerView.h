#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"

#include <memory>

class GameEntity;

namespace Vorek::Platform::Clips {
class ClipController;
}

namespace Vorek::Views {

// The pooled view of the session-ended marker: a clip in the middle of the screen,
// tinted by the entity's Color.
class SessionEndedMarkerView : public ComponentListeners::EntityViewPoolObj,
                               public ::IColorListener,
                               public ::InputSystem::IInputEventObject {
public:
    SessionEndedMarkerView();

    // The marker's clip; set in the template.
    Platform::Clips::ClipController* controller = nullptr;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }

    // Tints the clip.
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;

    // Registers as Color listener, applies the entity's colour when it has one and
    // plays the clip from its first frame.
    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    // Removes the listener while the entity lives and still has it.
    void UnbindPullObjComponentsToEntity() override;

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

} // namespace Vorek::Views
