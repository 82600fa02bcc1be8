/*
 * Runs one particle emitter and lets its living particles fade before its object is switched off.
 * Stop leaves the final StopSystem to a delayed call tagged with this part, and a non-null
 * stopSequence marks that call as pending; Deinitialize and the destructor cancel it by the tag.
 */
#include "Views/SomethingIndicators/SomethingAboveParticles.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Particles/ParticleSystem.h"
#include "Platform/Tween/DelayedCall.h"
#include "Platform/Tween/TweenManager.h"

namespace Vorek::Views::SomethingIndicators {

namespace {

void SetEmitterActive(Platform::Particles::ParticleSystem* system, bool active)
{
    if (system != nullptr && system->hasSceneObject()) system->sceneObject().SetActive(active);
}

} // namespace

SomethingAboveParticles::~SomethingAboveParticles()
{
    // A stop still pending would call into a part that is gone.
    if (stopSequence != nullptr && Platform::Tween::TweenManager::HasCurrent())
        Platform::Tween::TweenManager::Current().Kill(this);
}

void SomethingAboveParticles::Play()
{
    playingState = PlayingState::Playing;
    SetEmitterActive(system, true);
    if (system != nullptr) system->Play();
}

void SomethingAboveParticles::Stop()
{
    // A repeated Stop must not start a second timer or prolong the first.
    if (stopSequence != nullptr) return;
    if (system != nullptr) system->StopEmitting();
    playingState = PlayingState::StopTransition;
    if (!Platform::Tween::TweenManager::HasCurrent()) {
        // Without a clock to wait on the fade cannot be timed: the stop is at once.
        StopSystem();
        return;
    }
    // With a longest lifetime of 2 the delay is 2; without an emitter it is 0.
    const float lifetime = system != nullptr ? system->startLifetimeMax : 0.0f;
    stopSequence =
        &Platform::Tween::DelayedCall(Platform::Tween::TweenManager::Current(), lifetime, [this] { StopSystem(); })
             .SetId(this);
}

void SomethingAboveParticles::StopSystem()
{
    SetEmitterActive(system, false);
    if (system != nullptr) system->Stop();
    playingState = PlayingState::Inactive;
    // Lets a later Stop set a new timer.
    stopSequence = nullptr;
}

void SomethingAboveParticles::Deinitialize()
{
    StopSystem();
    // StopSystem has already cleared stopSequence, so the call is found by its tag.
    if (Platform::Tween::TweenManager::HasCurrent()) Platform::Tween::TweenManager::Current().Kill(this);
}

} // namespace Vorek::Views::SomethingIndicators
