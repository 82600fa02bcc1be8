#pragma once

namespace Vorek::Platform::Engine {
class Camera;
}

// The secondary camera kept for camera emulation.
class IEmulationEngineCamera {
public:
    virtual ~IEmulationEngineCamera() = default;

    virtual ::Vorek::Platform::Engine::Camera& EngineCamera() = 0;
};
