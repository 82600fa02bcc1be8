#pragma once

// The part of an inscription's text view that shows the reveal overlay while the
// inscription is hidden. Bound, it follows OrderInLayer (the overlay's render order),
// HiddenGraffiti, TimerGraffitiLogic (the overlay's progress: time left over full
// time, clamped to [0, 1], 0 for a zero time) and Color (kept in effectColor, given to
// the overlay). While the entity is HiddenGraffiti it holds one overlay pulled from
// the pool with the rooms configuration's hiddenGraffitiEffect, parented to this part
// at the template's local scale, tinted with effectColor and started over the box of
// `Collider` in world space (the box turned with the inscription's Rotation, one unit
// in front of the view). Unveiled, the overlay is stopped and pushed back to the
// pool; a view that is unbound keeps it until its next update or unveiling. Without an
// overlay the callbacks only keep the colour.

#include "ComponentListeners/GameEntityListenerPart.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/ValueTypes.h"

class IPoolManager;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::Platform::Physics {
class BoxCollider;
}

namespace Vorek::Views {
class HiddenGraffitiEffectView;
}

namespace Vorek::ComponentListeners {

class HiddenTextEffectListener : public GameEntityListenerPart,
                                 public ::IOrderInLayerListener,
                                 public ::IHiddenGraffitiListener,
                                 public ::ITimerGraffitiLogicListener,
                                 public ::IColorListener {
public:
    // Set in the template.
    Platform::Physics::BoxCollider* Collider = nullptr;
    // Given to the view when it is made.
    ::IPoolManager* poolManager = nullptr;
    const Configs::RoomsConfig* roomsConfig = nullptr;

    Views::HiddenGraffitiEffectView* effectTest = nullptr;
    Platform::Engine::Color effectColor{1.0f, 1.0f, 1.0f, 1.0f};

    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;
    void OnTimerGraffitiLogic(::GameEntity& entity, float currentTime, float time) override;
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;
    void OnHiddenGraffiti(::GameEntity& entity) override;

protected:
    void Subscribe(::GameEntity& entity) override;
    void Unsubscribe(::GameEntity& entity) override;
    void Apply(::GameEntity& entity) override;

private:
    void ReturnOverlay();
};

} // namespace Vorek::ComponentListeners
