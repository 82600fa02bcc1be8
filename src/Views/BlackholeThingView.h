#pragma once

// The pooled view of a black-hole thing: a looping clip that touches can hit. Taken
// from the pool it activates its clip, jumps to a frame drawn from 0 .. frame count
// - 1, loops it and plays it; bound, it follows the entity's OrderInLayer (the clip's
// sorting order) and Color (its tint), and lets both go when unbound.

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

class BlackholeThingView : public ComponentListeners::EntityViewPoolObj,
                           public ::IOrderInLayerListener,
                           public ::IColorListener,
                           public ::InputSystem::IInputEventObject {
public:
    BlackholeThingView();

    // The thing's clip; set in the template.
    Platform::Clips::ClipController* swfClipController = nullptr;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }

    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;

    void InitPoolObj() override;
    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UnbindPullObjComponentsToEntity() override;

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

} // namespace Vorek::Views
