#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"

#include <memory>

class Contexts;
class GameEntity;

namespace Vorek::Views {

class DynamicFogAnimation;

// The pooled view of the blackout entity: a fog over the whole screen that thickens
// with the blackout's time and, for a two-phase blackout, clears again. The fog
// stays on a shaking camera. While bound it listens to the entity's OrderInLayer,
// Color and Blackout, each applied at once on registration.
class BlackoutView : public ComponentListeners::EntityViewPoolObj,
                     public ::IOrderInLayerListener,
                     public ::IColorListener,
                     public ::IBlackoutListener,
                     public ::InputSystem::IInputEventObject {
public:
    BlackoutView();

    // The fog on the view's child sprite; set in the template.
    DynamicFogAnimation* fogEffect = nullptr;
    // The shared contexts, injected when the object is made; without them the view
    // finds the main camera in the game context its controller was bound with.
    ::Contexts* contexts = nullptr;

    void Inject(::Contexts& shared) { contexts = &shared; }

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }

    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;
    void OnColor(::GameEntity& entity, const ::Vorek::Platform::Engine::Color& value) override;
    // The fog level of the blackout's time: rising over a single-phase blackout and
    // not clamped; rising over the first half of a two-phase one and falling over the
    // second. A black-out time of 0 or less leaves the level as it is.
    void OnBlackout(::GameEntity& entity, float blackOutTime, float currentTime, bool twoPhase) override;

    // The level of a blackout at `currentTime`; false (and no level) when the
    // black-out time is 0 or less.
    static bool BlackoutLevel(float blackOutTime, float currentTime, bool twoPhase, float& level);

    // Registers the listeners, which receive the present values at once.
    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    // Removes them again while the entity lives.
    void UnbindPullObjComponentsToEntity() override;
    // Starts the fog with the entity's FogTextureIndex and puts it at local rest.
    void OnViewLoadedAndInitialized() override;
    // After every update of the frame: the fog follows the main camera's shaking
    // camera transform, or rests at local zero.
    void LateUpdate() override;

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

} // namespace Vorek::Views
