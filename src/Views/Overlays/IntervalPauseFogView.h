#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"

class GameEntity;

namespace Vorek::Views {

class DynamicFogAnimation;

// The pooled view of the waiting period's fog: it closes over the screen in the
// period's first stretch (up to the progress edge) and thins out over the rest of
// it. While bound it listens to the entity's OrderInLayer, Color and view update
// events, the first two applied at once on registration.
class IntervalPauseFogView : public ComponentListeners::EntityViewPoolObj,
                             public ::IOrderInLayerListener,
                             public ::IColorListener,
                             public ::IUpdateViewEventListener {
public:
    // The fog on the view's child sprite; set in the template.
    DynamicFogAnimation* fogAnimation = nullptr;

    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;
    void OnColor(::GameEntity& entity, const ::Vorek::Platform::Engine::Color& value) override;
    // Sets the fog level of the entity's IntervalIndicatorProgress, when it has one.
    void OnUpdateViewEvent(::GameEntity& entity) override;

    // The fog level at progress `progress` with the edge `disappearEdge`: rising to 1
    // up to the edge, then falling back to 0 at the end. An edge of exactly 1 keeps
    // the level at 1 from the edge on.
    static float FogLevel(float progress, float disappearEdge);

    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UnbindPullObjComponentsToEntity() override;
    // Starts the fog with the entity's FogTextureIndex.
    void OnViewLoadedAndInitialized() override;

private:
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

} // namespace Vorek::Views
