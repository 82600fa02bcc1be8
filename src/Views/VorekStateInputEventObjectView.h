#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"

#include <memory>

class GameEntity;

namespace Vorek::Views {

// The touch target on the view of Vorek's state entity: touches on his head and hand
// sequences are re-aimed at it. While bound it listens to its entity's Interactable
// flag, and does nothing with it.
class VorekStateInputEventObjectView : public ComponentListeners::EntityViewPoolObj,
                                       public ::InputSystem::IInputEventObject,
                                       public ::IInteractableListener {
public:
    VorekStateInputEventObjectView();

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }

    void OnInteractable(::GameEntity& entity) override;

    // Registers as an Interactable listener of the entity.
    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    // Unregisters when it registered and the entity still lives.
    void UnbindPullObjComponentsToEntity() override;

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

} // namespace Vorek::Views
