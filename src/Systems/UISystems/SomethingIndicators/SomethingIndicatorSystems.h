#pragma once

// The direction indicators: two screen-fixed entities that follow the camera. The
// something-here indicator (SomethingHereIndicator) maps every entity with a
// SomethingHereEvent to the way along the room ring towards its room (Left when that
// is strictly shorter backwards, else Right), computed when the event is added or
// replaced and kept while the player walks elsewhere; an event is dropped as soon as
// its room is current, and the indicator goes with its last entry. The
// something-above indicator (SomethingAboveIndicator) maps every short-lived
// SomethingAboveEvent entity to its direction (Up or Down); it stays once made.

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::Systems::UISystems::SomethingIndicators {

// Reactive on SomethingHereEvent added or RoomState added: removes SomethingHereEvent
// from every entity whose event room is the current room, whatever was collected.
class RemoveSomethingHereIndicatorOnTargetRoom final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit RemoveSomethingHereIndicatorOnTargetRoom(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

// Reactive on SomethingHereEvent added or removed: stores the direction of each new
// or changed event in the indicator (made on the first one), or deletes the entry of
// an entity that lost its event.
class SomethingHereControlSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    SomethingHereControlSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    const Configs::RoomsConfig* roomsConfig_;
};

// Reactive on SomethingHereIndicator added: an indicator with an empty map is flagged
// Destructed.
class DestroyEmptySomethingEventDictionaryIndicatorSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit DestroyEmptySomethingEventDictionaryIndicatorSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;
};

// Each frame, with a main camera: the indicator stands at the camera's x and y, z 10.
class BindSomethingHereIndicatorToCamera final : public Platform::Ecs::IExecuteSystem {
public:
    explicit BindSomethingHereIndicatorToCamera(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& indicators_;
};

// Each frame: every SomethingAboveEvent's timer loses the frame time (a replace, so
// the control system hears it); at or below 0 its entity is flagged Destructed.
class SomethingAboveEventTimer final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SomethingAboveEventTimer(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& events_;
};

// Reactive on SomethingAboveEvent added or removed: as SomethingHereControlSystem,
// with the event's own direction.
class SomethingAboveControlSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    SomethingAboveControlSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    const Configs::RoomsConfig* roomsConfig_;
};

// Each frame, with a main camera: the indicator stands at the camera's x and y, z 10.
class BindSomethingAboveIndicatorToCamera final : public Platform::Ecs::IExecuteSystem {
public:
    explicit BindSomethingAboveIndicatorToCamera(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& indicators_;
};

} // namespace Vorek::Systems::UISystems::SomethingIndicators
