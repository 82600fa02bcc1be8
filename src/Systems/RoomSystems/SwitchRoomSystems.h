#pragma once

// Room switching: the player drags the camera past the left or right edge of the
// current room, the next room of the ring is drawn beside it, and when the glide
// after the release ends the room state becomes the room the camera ended in.
//
// SwitchRoomSystem      starts a switch (a SwitchToDirectionTransition on the
//                       room-state entity) when a Right or Left switch process of the
//                       camera limits reaches progress 1, one a frame at most, and flags
//                       every draggable camera TransitionProcessCamera. Up and Down
//                       never switch. Its start-up fails with "roomState is null"
//                       without a room-state entity, and drops every
//                       PositionDeltaModifier of the loaded state: no transition
//                       survives a restart, so such offsets would only draw the entities
//                       beside their room.
// CalculateSwitchTransitionProgressSystem
//                       measures every frame how far the main camera has travelled from
//                       the current room's centre x to the next room's (0 to 1) and
//                       replaces the transition in place.
// LoadTransitionRoomSystem
//                       draws the next room beside the current one once per switch: the
//                       stored entities of both rooms shown (the next room's offset by
//                       its null point), its images offset the same way, its meshes made
//                       at their places beside the room.
// CompleteCloserHandlerSystem
//                       at the end of a glide during a switch: every PositionDeltaModifier
//                       removed, the transition removed and the room state set to the
//                       next room (progress at least 0.5) or the current one again, so
//                       room loading runs in the same frame.

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameContext;
class ServicesContext;

namespace Vorek::Configs {
class RoomsConfig;
} // namespace Vorek::Configs

namespace Vorek::Systems::RoomSystems {

class SwitchRoomSystem final : public Platform::Ecs::IInitializeSystem, public Platform::Ecs::IExecuteSystem {
public:
    // A null `roomsConfig` (the asset is absent) finds no room to switch to.
    SwitchRoomSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);

    void Initialize() override;
    void Execute() override;

private:
    void StartSwitch(GameEntity& roomState, ::SwitchDirection direction);

    GameContext& game_;
    const Configs::RoomsConfig* config_;
    Platform::Ecs::Group<GameEntity>& processes_;
    Platform::Ecs::Group<GameEntity>& cameras_;
    Platform::Ecs::Group<GameEntity>& offset_;
};

class CalculateSwitchTransitionProgressSystem final : public Platform::Ecs::IExecuteSystem {
public:
    CalculateSwitchTransitionProgressSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);

    void Execute() override;

    // The share of the way from `from`'s centre x to `to`'s that `x` has covered,
    // in [0, 1]; 0 when the centres coincide.
    static float HorizontalProgress(float x, Platform::Engine::Rect from, Platform::Engine::Rect to);

private:
    GameContext& game_;
    const Configs::RoomsConfig* config_;
    Platform::Ecs::Group<GameEntity>& transitions_;
};

class LoadTransitionRoomSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    LoadTransitionRoomSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Draw(GameEntity& transitionEntity);

    GameContext& game_;
    ServicesContext& services_;
    const Configs::RoomsConfig* config_;
    Platform::Ecs::Group<GameEntity>& stored_;
};

class CompleteCloserHandlerSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit CompleteCloserHandlerSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    GameContext& game_;
    Platform::Ecs::Group<GameEntity>& offset_;
};

} // namespace Vorek::Systems::RoomSystems
