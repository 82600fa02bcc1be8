#pragma once

// The view of a face flash: a stack of faces pulled from the pool, chosen anew by the
// configuration at binding and at each UpdateViewEvent, all drawn at the entity's
// OrderInLayer. The faces go back to the pool at each swap and when the view does.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Views/IContextsInjectable.h"

#include <memory>
#include <vector>

class FaceFlashSequence;
class IPoolManager;

class FaceFlashView final : public ::Vorek::ComponentListeners::EntityViewPoolObj,
                            public ::Vorek::ComponentListeners::IEventListener,
                            public ::IUpdateViewEventListener,
                            public ::IOrderInLayerListener,
                            public ::Vorek::Views::IContextsInjectable {
public:
    ::Contexts* contexts = nullptr;
    std::shared_ptr<::IPoolManager> pool;
    // The faces shown now.
    std::vector<FaceFlashSequence*> sequences;
    int currentSortingOrder = 0;

    void Inject(::Contexts& injected) override;

    void UninitPoolObj() override;

    void RegisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;
    void OnUpdateViewEvent(::GameEntity& entity) override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

private:
    void ReturnFaces();

    ::Vorek::ComponentListeners::TrackedEntity<::GameEntity> listened_;
    // The templates drawn, reused between swaps.
    std::vector<std::shared_ptr<FaceFlashSequence>> templates_;
};
