#pragma once

#include "ComponentListeners/GameEntityListenerPart.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/Camera.h"

namespace Vorek::ComponentListeners {

// Keeps a camera's orthographic size on the entity's CameraOrthographicSize.
class CameraListener : public GameEntityListenerPart, public ::ICameraOrthographicSizeListener {
public:
    // Set in the template; nothing is applied while it is empty.
    Platform::Engine::Camera* camera = nullptr;

    void OnCameraOrthographicSize(::GameEntity& entity, float value) override;

protected:
    void Subscribe(::GameEntity& entity) override;
    // Removes the entity's whole CameraOrthographicSizeListener list.
    void Unsubscribe(::GameEntity& entity) override;
    void Apply(::GameEntity& entity) override;
};

} // namespace Vorek::ComponentListeners
