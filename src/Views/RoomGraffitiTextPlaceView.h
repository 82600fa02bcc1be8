#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/TextMesh.h"

#include <memory>

class GameEntity;

namespace Vorek::Views {

// The pooled view of an inscription's text place. It is touchable through its
// collider, which is switched on only while the bound entity is Interactable, so an
// inscription made non-interactable cannot be touched.
class RoomGraffitiTextPlaceView : public ComponentListeners::EntityViewPoolObj,
                                  public ::InputSystem::IInputEventObject,
                                  public ComponentListeners::IEventListener,
                                  public ::IInteractableListener {
public:
    RoomGraffitiTextPlaceView();

    // The place's text on the same object; set in the template.
    Platform::Render::TextMesh* Text = nullptr;
    // The collider on the same object that takes the place's touches; set in the template.
    Platform::Physics::PolygonCollider2D* viewCollider = nullptr;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    void ObjectData(std::shared_ptr<::InputSystem::InputEventObjectData> value) { objectData_ = std::move(value); }

    // Registers as an Interactable listener of the entity and remembers it. Fails
    // with std::invalid_argument for an entity of another context.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    // Removes that registration from the remembered entity when it is still there.
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Applies the remembered entity's Interactable flag once.
    void UpdateListeners() override;
    // The collider is enabled exactly while the entity is Interactable.
    void OnInteractable(::GameEntity& entity) override;

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

} // namespace Vorek::Views
