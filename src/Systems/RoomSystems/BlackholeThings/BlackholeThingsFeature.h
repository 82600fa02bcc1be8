#pragma once

// The black-hole things, a member of the rooms feature after the portals:
// BlackholeThingSpawnerSystem, BlackholeThingInteractiveControlSystem and
// BlackholeThingsSystem, in that order. The holes come from the BlackholeThingsConfig
// of the services' configs, read when a frame needs them (none: nothing spawns and a
// touched thing brings up no picture).
//
// BlackholeThingSpawnerSystem, every frame while the calculations context holds the
// unique BlackholeThingsSpawner: for each kind of its Spawners in map order, a
// running timer counts down by the frame time; a timer at 0 or below spawns a thing
// into one place drawn uniformly from the places of that kind in the current room
// whose hole holds no thing (of any kind, in any room), and draws its next timer from
// SpawnTime; without such a place the timer stays and the kind tries again next
// frame. The thing is a game entity with the place's Position, Scale and Rotation,
// SortingGroupMember BlackholeThings, OrderInLayer (0, 0), BlackholeThing (kind,
// HoleId), BlackholeThingTimer drawn from ExistingTime, InNeedView, the kind's view
// template (none when it has no template) and BindToRoomState with the current room;
// a Splinter is also white and follows the Splinters colour role, ignoring alpha. The
// spawner is replaced with its own map after the kinds.
//
// BlackholeThingInteractiveControlSystem, for every thing whose pointer down, hold or
// move id is set: flags it Touched; at its first touch draws its reaction once
// (Image or Vibration, even odds, from a draw in [0, 1]) and plays "event:/Eyes". A
// Vibration thing starts a four-step on/off pattern of whole milliseconds in
// [10, 100) when a vibrator is registered and none runs. An Image thing makes the
// unique full-screen picture when there is none (FullscreenImage with a drawn path,
// the config's interactiveImageView, SortingGroupMember FullScreenImage, OrderInLayer
// (0, 0), a Position, Rotation zero, BindToCameraPosition, and a Scale of the main
// camera's visible width over the view's DefaultWidth when the view is an
// IDefaultWidthContainer, else 1) and flags the picture UpdateViewEvent and Touched
// in every touched frame, which keeps it alive.
//
// BlackholeThingsSystem, every frame: a thing that is not Touched ages by the frame
// time and is flagged Destructed once its timer is 0 or below.

#include "Feature.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <memory>
#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class BlackholeThingsConfig;
struct BlackholeThingConfig;
} // namespace Vorek::Configs

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::RoomSystems {

// The black-hole things configuration of the services' configs; null without one.
const Configs::BlackholeThingsConfig* FindBlackholeThingsConfig(Contexts& contexts);

class BlackholeThingSpawnerSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit BlackholeThingSpawnerSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    std::vector<const Configs::BlackholeThingConfig*> candidates_;
};

class BlackholeThingInteractiveControlSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit BlackholeThingInteractiveControlSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Vibrate();
    void ShowImage();

    Contexts& contexts_;
    std::vector<std::int64_t> durations_;
};

class BlackholeThingsSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit BlackholeThingsSystem(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& things_;
};

class BlackholeThingsFeature final : public Feature {
public:
    explicit BlackholeThingsFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::RoomSystems
