#pragma once

namespace Vorek::Platform::Engine {
class Transform;
}

// A scratch transform for one-off calculations.
class IEmptyTransformService {
public:
    virtual ~IEmptyTransformService() = default;

    // The same transform on every call, reset each time to the world origin, no
    // rotation and local scale one: what a caller sets on it lasts until the next call.
    virtual ::Vorek::Platform::Engine::Transform& EmptyTransform() = 0;
};
