#pragma once

// The game's input module: the engine's standard one, answering the touch-picking
// questions of the input service from its pointer records.

#include "Platform/Input/StandaloneInputModule.h"
#include "Services/InputService/IInputService.h"

#include <vector>

namespace Vorek::Services::InputService {

class ExtendedStandaloneInputModule final : public Platform::Input::StandaloneInputModule, public IInputService {
public:
    Platform::Engine::SceneObject* ObjectUnderPointer(int pointerId) override;
    // The mouse's pointer (-1).
    Platform::Engine::SceneObject* ObjectUnderPointer();
    Platform::Engine::SceneObject* ObjectUnderUpTouch(const Platform::Input::Touch& touch) override;
    void RaycastAll(int pointerId, std::vector<Platform::Input::RaycastResult>& results) override;
    // The ray starts half a unit out along the current hit's normal and goes back
    // along it for one unit, against the current object's 3D collider alone.
    bool GetRaycastHit(int pointerId, Platform::Physics::RaycastHit& hit) override;
};

} // namespace Vorek::Services::InputService
