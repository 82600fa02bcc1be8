/*
 * Ages, retires and emits the particles of one emitter. Update passes the frame time to Simulate,
 * which ages first and emits second, so a fresh particle starts at age zero. Two flags steer this:
 * emitting_ lets new particles in, and playing_ outlasts it until the old ones run out. New
 * particles go to the back and removal keeps the order, so the front one is the oldest.
 */
#include "Platform/Particles/ParticleSystem.h"

#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace Vorek::Platform::Particles {

std::vector<Engine::Color> ParticleSystem::particleColors() const
{
    std::vector<Engine::Color> colors;
    colors.reserve(particles_.size());
    for (const Particle& particle : particles_) colors.push_back(particle.color);
    return colors;
}

float ParticleSystem::oldestParticleAge() const
{
    return particles_.empty() ? 0.0f : particles_.front().age;
}

void ParticleSystem::Play()
{
    // Read before the flags change: Play on an emitting system adds no second burst, but Play
    // after StopEmitting does.
    const bool wasEmitting = isEmitting();
    playing_ = true;
    emitting_ = true;
    if (!wasEmitting && emissionEnabled_) Emit(burstCount);
}

void ParticleSystem::StopEmitting()
{
    emitting_ = false;
    pending_ = 0.0f;
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Stop()
{
    playing_ = false;
    emitting_ = false;
    pending_ = 0.0f;
    particles_.clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

namespace {

template <class Step>
void WithChildren(ParticleSystem& root, bool withChildren, Step step)
{
    step(root);
    if (!withChildren || !root.hasSceneObject()) return;
    std::vector<ParticleSystem*> systems;
    root.sceneObject().GetPartsInChildren(systems, true);
    // The search may list the root too, which has had its step already.
    for (ParticleSystem* system : systems)
        if (system != &root) step(*system);
}

} // namespace

void ParticleSystem::Play(bool withChildren)
{
    WithChildren(*this, withChildren, [](ParticleSystem& system) { system.Play(); });
}

void ParticleSystem::Stop(bool withChildren)
{
    WithChildren(*this, withChildren, [](ParticleSystem& system) { system.Stop(); });
}

void ParticleSystem::Simulate(float seconds)
{
    if (!(seconds > 0.0f)) return;
    for (Particle& particle : particles_) particle.age += seconds;
    // Lifetimes can differ between emissions, so the whole list is checked, not just its front.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing_) return;
    if (!emitting_) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    if (!emissionEnabled_ || !(rateOverTime > 0.0f)) return;
    // At 10 a second and steps of 0.25 s: 2.5 emits two and keeps 0.5, then 3.0 emits three.
    pending_ += rateOverTime * seconds;
    const float whole = std::floor(pending_);
    pending_ -= whole;
    // Capped while still a float, because converting one beyond int's range is undefined.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))));
}

void ParticleSystem::Update()
{
    if (!Engine::Engine::HasCurrent()) return;
    Simulate(Engine::Engine::Current().time().deltaTime());
}

void ParticleSystem::Emit(int count)
{
    const int room = std::max(0, maxParticles - particleCount());
    const float lifetime = std::max(startLifetimeMin, startLifetimeMax);
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back({0.0f, lifetime, startColor});
}

} // namespace Vorek::Platform::Particles
