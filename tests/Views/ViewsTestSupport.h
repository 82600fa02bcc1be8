#pragma once

// The main camera service as the UI control reads it at its start.

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Objects.h"
#include "Services/Camera/IEngineCamera.h"

namespace ViewsTesting {

class FixedCamera final : public IEngineCamera {
public:
    Vorek::Platform::Engine::Camera& Camera() override { return camera; }
    Vorek::Platform::Engine::Rect GetCameraViewportRect() override { return {}; }

    Vorek::Platform::Engine::Camera& camera =
        Vorek::Platform::Engine::Objects().Create("Main Camera").AddPart<Vorek::Platform::Engine::Camera>();
};

} // namespace ViewsTesting
