#pragma once

// The pooled views of the two direction indicators. Bound to the indicator entity
// they listen to its indicator map, OrderInLayer and Color, take all three at once,
// and stop listening when unbound.
//
// SomethingHereEventView shows its left arrow exactly while a direction of the map is
// Left and its right arrow while one is Right; both clips take the order and the tint.
//
// SomethingAboveEventView keeps a list of emitters for Up and one for Down. A list
// comes on while the map holds its direction: the first emitter that is not fading out
// plays (or goes on playing), so a new burst may start while earlier ones still fade.
// A list goes off by stopping its playing emitters, which then fade out. The order
// goes to every renderer, the colour to every emitter's start colour and material.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"

#include <set>
#include <vector>

namespace Vorek::Platform::Clips {
class ClipController;
}

namespace Vorek::Views::SomethingIndicators {

class SomethingAboveParticles;

class SomethingHereEventView final : public ComponentListeners::EntityViewPoolObj,
                                     public ComponentListeners::IEventListener,
                                     public ::ISomethingHereIndicatorListener,
                                     public ::IOrderInLayerListener,
                                     public ::IColorListener {
public:
    // The arrow clips, each on an object of its own; set in the template.
    Platform::Clips::ClipController* left = nullptr;
    Platform::Clips::ClipController* right = nullptr;
    std::set<::RoomDirection> activeDirections;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;

    void OnSomethingHereIndicator(
        ::GameEntity& entity,
        const std::shared_ptr<Platform::Core::OrderedMap<::GameEntity*, ::RoomDirection>>& directions) override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;

private:
    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

class SomethingAboveEventView final : public ComponentListeners::EntityViewPoolObj,
                                      public ComponentListeners::IEventListener,
                                      public ::ISomethingAboveIndicatorListener,
                                      public ::IOrderInLayerListener,
                                      public ::IColorListener {
public:
    std::set<::RoomDirection> activeDirections;
    // Set in the template.
    std::vector<SomethingAboveParticles*> upParticles;
    std::vector<SomethingAboveParticles*> downParticles;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    // Stops listening, then every emitter of both lists is deinitialised.
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;

    void OnSomethingAboveIndicator(
        ::GameEntity& entity,
        const std::shared_ptr<Platform::Core::OrderedMap<::GameEntity*, ::RoomDirection>>& directions) override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;

private:
    static void SetActive(const std::vector<SomethingAboveParticles*>& emitters, bool active);

    ComponentListeners::TrackedEntity<::GameEntity> registered_;
};

} // namespace Vorek::Views::SomethingIndicators
