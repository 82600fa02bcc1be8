/*
 * Switches particle effects by reaction speed and runs a delayed destruction of the entity as a
 * coroutine. An inactive indicator starts the routine, Update advances it by the frame time, and
 * an active indicator or the return to the pool stops it. Because a stop can arrive while the
 * routine itself is running, two flags put its removal off until the step is over.
 */
#include "Views/Indicators/VorekReactionSpeedView.h"

#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Particles/ParticleSystem.h"

#include <stdexcept>

using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Particles::ParticleSystem;

void VorekReactionSpeedView::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    StopDestroy();
}

void VorekReactionSpeedView::StopDestroy()
{
    // A coroutine must not be destroyed while its body is executing, so during a step the stop is
    // just noted and StepRoutine removes the routine afterwards.
    if (stepping_)
        stopped_ = true;
    else
        destroyCoroutine.reset();
}

void VorekReactionSpeedView::Update() { StepRoutine(Engine::HasCurrent() ? Engine::Current().time().deltaTime() : 0.0f); }

void VorekReactionSpeedView::StepRoutine(float deltaTime)
{
    if (!destroyCoroutine) return;
    stepping_ = true;
    stopped_ = false;
    try {
        destroyCoroutine->Step(deltaTime);
    } catch (...) {
        // Left set, this flag would make later calls of StopDestroy note the stop without removing
        // anything.
        stepping_ = false;
        destroyCoroutine.reset();
        throw;
    }
    stepping_ = false;
    if (stopped_ || destroyCoroutine->done()) destroyCoroutine.reset();
    stopped_ = false;
}

Vorek::Platform::Engine::Routine VorekReactionSpeedView::DestroyLater()
{
    co_await Vorek::Platform::Engine::WaitForSeconds{DestroyDelay};
    // The entity is looked up after the wait, so one unregistered in the meantime is not flagged.
    if (::GameEntity* const entity = listened_.Get()) entity->isDestructed(true);
}

void VorekReactionSpeedView::RegisterListeners(Vorek::Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) throw std::invalid_argument("VorekReactionSpeedView: the view listens to a game entity only.");
    game->AddVorekReactionSpeedIndicatorListener(this);
    listened_.Set(*game);
}

void VorekReactionSpeedView::UnregisterListeners(Vorek::Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    listened_.Reset();
    if (entity != nullptr && entity->hasVorekReactionSpeedIndicatorListener())
        entity->RemoveVorekReactionSpeedIndicatorListener(this);
}

void VorekReactionSpeedView::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity != nullptr && entity->hasVorekReactionSpeedIndicator())
        OnVorekReactionSpeedIndicator(*entity, entity->vorekReactionSpeedIndicator().SpeedType,
                                      entity->vorekReactionSpeedIndicator().IsActive);
}

void VorekReactionSpeedView::OnVorekReactionSpeedIndicator(::GameEntity&, ::ReactionSpeedType speedType, bool isActive)
{
    for (ParticleSystem* system : {bad, good})
        if (system != nullptr && !system->isPlaying()) system->Play();
    // Emission is toggled while the systems are left playing. A speed that is neither Fast nor
    // Slow turns both lists off.
    for (ParticleSystem* system : badSystems)
        if (system != nullptr) system->SetEmissionEnabled(speedType == ::ReactionSpeedType::Fast);
    for (ParticleSystem* system : goodSystems)
        if (system != nullptr) system->SetEmissionEnabled(speedType == ::ReactionSpeedType::Slow);
    if (!isActive) {
        // Repeated inactive updates do not restart the countdown: with updates at 0 s and 0.4 s it
        // still runs from 0 s. An active update at 0.4 s drops it, and the next inactive one
        // begins a full second again.
        if (!destroyCoroutine) {
            destroyCoroutine.emplace(DestroyLater());
            // A step of zero length brings the new routine to its wait now instead of at the next
            // Update.
            StepRoutine(0.0f);
        }
    } else {
        StopDestroy();
    }
}
