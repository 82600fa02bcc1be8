#pragma once

#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Platform::Engine {
class Camera;
}

// The scene's main camera as a service.
class IEngineCamera {
public:
    virtual ~IEngineCamera() = default;

    virtual ::Vorek::Platform::Engine::Camera& Camera() = 0;
    // Moves the camera to the camera entity's Position first, then returns the world
    // rectangle the camera sees.
    virtual ::Vorek::Platform::Engine::Rect GetCameraViewportRect() = 0;
};
