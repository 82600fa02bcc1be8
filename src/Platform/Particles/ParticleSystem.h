#pragma once

// The particle layer: an emitter (ParticleSystem) and the renderer that draws its
// particles (ParticleSystemRenderer), both parts of one scene object. The emitter is
// the behaviour the scene loop steps by the engine's scaled frame time; tests step it
// with Simulate. Nothing is drawn here: the emitter keeps the particles alive (their
// age and lifetime) so tests can read what a player would see.
//
// Life of an emitter: Play starts it; while it plays and its emission is enabled it
// emits `rateOverTime` particles a second (fractions carry over from frame to frame,
// capped at `maxParticles` alive), plus `burstCount` at once on Play. Every particle
// lives `startLifetimeMax` seconds. StopEmitting ends the emission and lets the living
// particles run out; the emitter stops playing when the last one dies. Stop ends the
// emission and clears the particles at once; Clear removes the particles and leaves
// the emission as it is. Disabling the emission of a playing emitter keeps it playing
// with no new particles.
//
//     auto& particles = object.AddPart<ParticleSystem>();
//     particles.startLifetimeMax = 0.5f;
//     particles.Play();
//     particles.Simulate(0.1f);
//     particles.StopEmitting();     // isPlaying() until the last particle is 0.5 s old

#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/ValueTypes.h"

#include <vector>

namespace Vorek::Platform::Particles {

class ParticleSystem final : public Engine::Behaviour {
public:
    // Particles a second while playing with the emission enabled; 0 or below emits none.
    float rateOverTime = 10.0f;
    // Particles emitted at once by Play (within maxParticles).
    int burstCount = 0;
    // The most particles alive at once.
    int maxParticles = 1000;
    // The lifetime range of a particle; every particle lives the maximum, so the
    // longest a particle can live is startLifetimeMax.
    float startLifetimeMin = 1.0f;
    float startLifetimeMax = 1.0f;
    // The colour new particles start with; particles alive keep theirs.
    Engine::Color startColor = Engine::Color::white();

    // The emission module's switch: while off, a playing emitter emits nothing.
    bool emissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }

    // From Play until it stops: by Stop, or after StopEmitting once no particle is left.
    bool isPlaying() const { return playing_; }
    // Playing and not told to stop emitting.
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // The start colours of the particles alive, oldest first.
    std::vector<Engine::Color> particleColors() const;
    // The age of the oldest particle alive, 0 with none.
    float oldestParticleAge() const;

    // Starts playing and emitting (a playing emitter only goes on emitting), with
    // burstCount particles at once.
    void Play();
    // Ends the emission; the particles alive run out, then the emitter stops.
    void StopEmitting();
    // Ends the emission and removes every particle at once.
    void Stop();
    // Removes every particle; the emission goes on as it was.
    void Clear();

    // Play and Stop of this emitter and, with `withChildren`, of every emitter on the
    // objects below its own (inactive ones included), this one first, then in
    // hierarchy order. An emitter without an object has no children.
    void Play(bool withChildren);
    void Stop(bool withChildren);

    // Advances by `seconds` (negative or not a number counts as zero): particles age
    // and die, then a playing emitter emits for the time.
    void Simulate(float seconds);

    // Advances by the engine's scaled frame time.
    void Update() override;

private:
    struct Particle {
        float age;
        float lifetime;
        Engine::Color color;
    };
    void Emit(int count);

    std::vector<Particle> particles_;
    float pending_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool emissionEnabled_ = true;
};

// Draws an emitter's particles: its order among the renderers of its sorting layer
// and the colour of its material.
class ParticleSystemRenderer final : public Engine::ScenePart {
public:
    int sortingOrder = 0;
    Engine::Color materialColor = Engine::Color::white();
};

} // namespace Vorek::Platform::Particles
