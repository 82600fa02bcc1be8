/*
 * Runs shakes as tweens on one transform, tagged with the shaker's own address, so Clear can stop
 * them without Shake keeping any handles.
 */
#include "Services/Camera/CameraShaker.h"

#include "Game/GameEntity.h"
#include "Platform/Tween/TweenManager.h"

#include <stdexcept>

using Vorek::Platform::Tween::TweenManager;

void CameraShaker::Shake(float duration, float power)
{
    TweenManager::Current()
        .ShakePosition(GetCameraTransform(), duration, {0.0f, power, 0.0f}, Vibrato, Randomness,
                       /*snapping=*/false, /*fadeOut=*/true)
        .SetId(TweenId());
}

void CameraShaker::Clear()
{
    ::Vorek::Platform::Engine::Transform& target = GetCameraTransform();
    // Killing without completing leaves the transform wherever the last step put it, so the rest
    // position must be written after the kill.
    TweenManager::Current().Kill(TweenId(), /*complete=*/false);
    target.localPosition({0.0f, 0.0f, 0.0f});
}

::Vorek::Platform::Engine::Transform& CameraShaker::GetCameraTransform()
{
    if (CameraTransform == nullptr) throw std::logic_error("CameraShaker: no CameraTransform is set.");
    return *CameraTransform;
}

void CameraShaker::InitializeComponent(GameEntity& entity)
{
    entity.ReplaceCameraShakerView(::Vorek::Platform::Engine::SharedPart<ICameraShaker>(*this));
}
