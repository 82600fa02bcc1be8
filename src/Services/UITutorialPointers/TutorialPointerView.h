#pragma once

// The base of the pooled hand hints and touch-feedback widgets: a view bound to a game
// entity that listens to its TutorialPointer, OrderInLayer and Color, and shows and
// hides itself by the pointer's IsActive.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Game/GameEntity.h"
#include "InputSystem/IInputEventObject.h"

#include <memory>

class GameEntity;

namespace Vorek::Services::UITutorialPointers {

// What every pointer widget answers: its kind and the gesture speed it shows.
class IPointerView {
public:
    virtual ~IPointerView() = default;
    virtual ::PointerType Type() const = 0;
    virtual void SetSpeed(::ReactionSpeedType speedType) = 0;
};

class TutorialPointerView : public ComponentListeners::EntityViewPoolObj,
                            public ComponentListeners::IEventListener,
                            public IPointerView,
                            public ::ITutorialPointerListener,
                            public ::IOrderInLayerListener,
                            public ::IColorListener,
                            public ::InputSystem::IInputEventObject {
public:
    virtual int OrderInLayer() const = 0;
    virtual void OrderInLayer(int value) = 0;

    // Registers as TutorialPointer, OrderInLayer and Color listener of the entity and
    // remembers it. Fails with std::invalid_argument for an entity of another context.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    // Removes each of those registrations the remembered entity still has.
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Pushes the remembered entity's TutorialPointer, OrderInLayer and Color, in that
    // order, for those it has.
    void UpdateListeners() override;

    ::PointerType Type() const override = 0;
    void SetSpeed(::ReactionSpeedType speedType) override = 0;

    // SetSpeed(speedType), then Active() when the entity's TutorialPointer is active,
    // else Deactive().
    void OnTutorialPointer(::GameEntity& entity, bool isActive, ::PointerType type,
                           ::ReactionSpeedType speedType) override;
    virtual void Active() = 0;
    virtual void Deactive() = 0;
    // Nothing in the base.
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;
    // Sets OrderInLayer to `value`.
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    // As a touch target: the view object's identity and its view controller.
    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }

protected:
    TutorialPointerView();
    // The entity the view is registered on; null when unbound or the entity is gone.
    ::GameEntity* entity() const { return registered_.Get(); }

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

} // namespace Vorek::Services::UITutorialPointers
