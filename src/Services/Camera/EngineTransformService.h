#pragma once

#include "Platform/Engine/Scenes.h"
#include "Services/Camera/IEmptyTransformService.h"

// The scratch transform for one-off calculations: reset at every hand-out.
class EngineTransformService final : public Vorek::Platform::Engine::Behaviour, public IEmptyTransformService {
public:
    // Fails with std::logic_error when no scratch transform is set.
    ::Vorek::Platform::Engine::Transform& EmptyTransform() override;

    // Set up with the scene.
    ::Vorek::Platform::Engine::Transform* scratchTransform = nullptr;
};
