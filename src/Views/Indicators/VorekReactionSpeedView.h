#pragma once

// The reaction-speed indicator: its bad and good particle effects play, the bad ones
// emit while the speed is Fast and the good ones while it is Slow; once the indicator
// is no longer active its entity is flagged Destructed after 1 s, unless it becomes
// active again first. Nothing in the game sets the indicator, so the view stays idle.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/Routines.h"

#include <optional>
#include <vector>

namespace Vorek::Platform::Particles {
class ParticleSystem;
}

class VorekReactionSpeedView final : public ::Vorek::ComponentListeners::EntityViewPoolObj,
                                     public ::Vorek::ComponentListeners::IEventListener,
                                     public ::IVorekReactionSpeedIndicatorListener {
public:
    static constexpr float DestroyDelay = 1.0f;

    ::Vorek::Platform::Particles::ParticleSystem* bad = nullptr;
    ::Vorek::Platform::Particles::ParticleSystem* good = nullptr;
    std::vector<::Vorek::Platform::Particles::ParticleSystem*> badSystems;
    std::vector<::Vorek::Platform::Particles::ParticleSystem*> goodSystems;

    void UninitPoolObj() override;
    void Update() override;

    void RegisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;
    void OnVorekReactionSpeedIndicator(::GameEntity& entity, ::ReactionSpeedType speedType, bool isActive) override;

    bool isDestroying() const { return destroyCoroutine.has_value(); }

private:
    void StepRoutine(float deltaTime);
    ::Vorek::Platform::Engine::Routine DestroyLater();
    void StopDestroy();

    std::optional<::Vorek::Platform::Engine::Routine> destroyCoroutine;
    ::Vorek::ComponentListeners::TrackedEntity<::GameEntity> listened_;
    bool stepping_ = false;
    bool stopped_ = false;
};
