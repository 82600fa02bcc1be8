/*
 * Sets the timer fields together when a step starts or stops; counting down is left to the callers
 * of CurrentTime.
 */
#include "Services/Vibrator/VibratorState.h"

#include "Platform/Engine/Engine.h"

namespace Vorek::Services::Vibrator {

void VibratorState::CleanState()
{
    isVibrate_ = false;
    vibrationTime_ = 0.0f;
    vibrationStartedAt_ = 0.0f;
    currentTime_ = 0.0f;
}

void VibratorState::SetStateInfo(float secondTime)
{
    using Platform::Engine::Engine;
    isVibrate_ = true;
    currentTime_ = secondTime;
    vibrationTime_ = secondTime;
    // Without a current engine the stamp is 0, so a step can still start.
    vibrationStartedAt_ = Engine::HasCurrent() ? static_cast<float>(Engine::Current().time().timeSinceStart()) : 0.0f;
}

} // namespace Vorek::Services::Vibrator
