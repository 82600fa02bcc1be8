#pragma once

// One emitter of the something-above indicator with its renderer, and the state of
// its burst: Inactive (object off, no particles), Playing, StopTransition (told to
// stop: no new particles, the living ones fade out over the emitter's longest start
// lifetime, then the emitter stops for good and is Inactive again). The stop waits on
// the tween runner's clock.

#include "Platform/Engine/Scenes.h"

namespace Vorek::Platform::Particles {
class ParticleSystem;
class ParticleSystemRenderer;
} // namespace Vorek::Platform::Particles
namespace Vorek::Platform::Tween {
class Tween;
}

namespace Vorek::Views::SomethingIndicators {

enum class PlayingState { Inactive = 0, Playing = 1, StopTransition = 2 };

class SomethingAboveParticles final : public Platform::Engine::ScenePart {
public:
    // Set in the template.
    Platform::Particles::ParticleSystem* system = nullptr;
    Platform::Particles::ParticleSystemRenderer* renderer = nullptr;
    PlayingState playingState = PlayingState::Inactive;
    // The pending stop timer (a delayed call carrying this part as its identifier);
    // null when none is pending. Only ever compared, never followed.
    Platform::Tween::Tween* stopSequence = nullptr;

    ~SomethingAboveParticles() override;

    // Playing, with the emitter's object on (its emitter plays as it comes on).
    void Play();
    // Nothing while a stop is pending; else stops emitting, goes to StopTransition and
    // stops the system once the longest start lifetime has passed.
    void Stop();
    // The emitter's object off, its particles cleared, Inactive, no stop pending.
    void StopSystem();
    // Stops the system at once and cancels the pending stop.
    void Deinitialize();
};

} // namespace Vorek::Views::SomethingIndicators
