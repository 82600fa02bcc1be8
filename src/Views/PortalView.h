#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"

namespace Vorek::Platform::Render {
class SpriteRenderer;
}

namespace Vorek::Views {

// The pooled view of a portal: one sprite, drawn in the order of its entity's
// OrderInLayer. Bound, it listens to OrderInLayer and takes its value at once;
// unbound, it stops listening.
class PortalView final : public ComponentListeners::EntityViewPoolObj,
                         public ComponentListeners::IEventListener,
                         public ::IOrderInLayerListener {
public:
    // The sprite renderer of the same object; set in the template.
    Platform::Render::SpriteRenderer* spriteRenderer = nullptr;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

private:
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

} // namespace Vorek::Views
