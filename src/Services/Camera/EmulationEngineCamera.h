#pragma once

#include "Platform/Engine/Scenes.h"
#include "Services/Camera/IEmulationEngineCamera.h"

#include <stdexcept>

// Holds the secondary camera used for camera emulation; registered as the
// EngineCameraEmulationService.
class EmulationEngineCamera final : public Vorek::Platform::Engine::Behaviour, public IEmulationEngineCamera {
public:
    // Fails with std::logic_error when no secondary camera is set.
    ::Vorek::Platform::Engine::Camera& EngineCamera() override
    {
        if (secondaryCamera == nullptr) throw std::logic_error("EmulationEngineCamera: no secondary camera is set.");
        return *secondaryCamera;
    }

    // Set up with the scene.
    ::Vorek::Platform::Engine::Camera* secondaryCamera = nullptr;
};
