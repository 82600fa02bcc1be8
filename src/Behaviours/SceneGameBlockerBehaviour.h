#pragma once

// The game scene's blocker: a fixed, touchable object drawn in the screen-block
// sorting group, in front of the game world. It stands for a game entity of its own
// (SortingGroupMember Block, OrderInLayer (0, 0)), bound to its view controller, and
// keeps its sprite's sorting order on that entity's OrderInLayer value.
//
// The engine raises no enable or disable events: OnEnable and OnDisable are public
// and Start and OnDestroy call them. The object lives as long as the game scene, so
// that is when it is enabled and disabled.

#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Services/UITextHud/IInputUIElement.h"

#include <memory>

class Contexts;
class GameEntity;

namespace Vorek::ComponentListeners {
class IViewController;
}

namespace Vorek::Behaviours {

class SceneGameBlockerBehaviour final : public Platform::Engine::Behaviour,
                                        public ::IOrderInLayerListener,
                                        public ::InputSystem::IInputEventObject,
                                        public Services::UITextHud::IInputUIElement {
public:
    explicit SceneGameBlockerBehaviour(Contexts& contexts);

    // The sprite the blocker draws; set when the scene is built.
    Platform::Render::SpriteRenderer* spriteRenderer = nullptr;

    void Start() override { OnEnable(); }
    void OnDestroy() override { OnDisable(); }

    // Makes the blocker's game entity, binds the object's view controller (made when
    // missing) to it and registers the object's listeners on it, which applies the
    // entity's order at once. Nothing while an entity is held.
    void OnEnable();
    // Destroys the entity and forgets it; nothing when none is held.
    void OnDisable();

    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override { return view_; }
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    void ObjectData(std::shared_ptr<::InputSystem::InputEventObjectData> value) { objectData_ = std::move(value); }

    // The entity's OrderInLayer value; 0 without an entity or without OrderInLayer.
    int Depth() const override;

    // The blocker's entity; null while disabled.
    ::GameEntity* Entity() const;

private:
    Contexts& _contexts;
    ComponentListeners::TrackedEntity<::GameEntity> behEntity;
    ComponentListeners::IViewController* view_ = nullptr;
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
};

} // namespace Vorek::Behaviours
