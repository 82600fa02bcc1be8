#pragma once

namespace Vorek::Platform::Engine {
class Transform;
}

// Shakes the camera up and down.
class ICameraShaker {
public:
    virtual ~ICameraShaker() = default;

    // A vertical shake of `power` world units that fades out over `duration` seconds.
    // Shakes started while one runs run together with it.
    virtual void Shake(float duration, float power) = 0;
    // Stops every running shake at once and puts the shaking transform back at rest.
    virtual void Clear() = 0;
    virtual ::Vorek::Platform::Engine::Transform& GetCameraTransform() = 0;
};
