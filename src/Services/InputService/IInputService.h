#pragma once

// Touch picking as the game asks it of the UI event system: what lies under each
// finger, every hit at a finger front-most first, and a 3D hit with texture
// coordinates on the finger's current object.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/RaycastResult.h"
#include "Platform/Physics/Physics.h"

#include <vector>

namespace Vorek::Services::InputService {

class IInputService {
public:
    virtual ~IInputService() = default;

    // The object of the pointer's current ray-cast result, as the event system last
    // computed it for that pointer; null when it holds no record for the pointer.
    virtual Platform::Engine::SceneObject* ObjectUnderPointer(int pointerId) = 0;
    // The object under a touch that ends this frame: the finger's record is rebuilt
    // from the touch with a fresh ray cast and stays the pointer's last record.
    virtual Platform::Engine::SceneObject* ObjectUnderUpTouch(const Platform::Input::Touch& touch) = 0;
    // Clears `results` and fills it with every hit at the pointer's last record,
    // front-most first; empty when there is no record.
    virtual void RaycastAll(int pointerId, std::vector<Platform::Input::RaycastResult>& results) = 0;
    // A 3D hit with texture coordinates on the collider of the pointer's current
    // object; clears `hit` first and returns whether the ray hit.
    virtual bool GetRaycastHit(int pointerId, Platform::Physics::RaycastHit& hit) = 0;
};

} // namespace Vorek::Services::InputService
