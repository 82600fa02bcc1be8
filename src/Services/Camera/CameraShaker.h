#pragma once

#include "Behaviours/IInitializableComponent.h"
#include "Platform/Engine/Scenes.h"
#include "Services/Camera/ICameraShaker.h"

// Shakes the camera through the tweening layer. Every shake is a tween whose id is
// the shaker, so Clear finds and stops them all. The shaking transform rests at
// local position zero. Given the camera entity, it becomes the entity's
// CameraShakerView, through which the camera systems shake the camera.
class CameraShaker final : public Vorek::Platform::Engine::Behaviour,
                           public ICameraShaker,
                           public Vorek::Behaviours::IInitializableComponent {
public:
    static constexpr int Vibrato = 200;
    static constexpr float Randomness = 90.0f;

    // Fails with std::logic_error, here and in Clear and GetCameraTransform, when no
    // CameraTransform is set.
    void Shake(float duration, float power) override;
    void Clear() override;
    ::Vorek::Platform::Engine::Transform& GetCameraTransform() override;

    void InitializeComponent(GameEntity& entity) override;

    // The transform that shakes; set up with the scene.
    ::Vorek::Platform::Engine::Transform* CameraTransform = nullptr;

private:
    const void* TweenId() const { return this; }
};
