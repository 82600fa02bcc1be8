#pragma once

// Counts the blackout up every frame and ends it. The group is the entities with
// Blackout and Color that are neither Destructed nor IsCompleteBlackout. For each:
// a BlackOutTime of 0 or less is left alone (such a blackout never ends by itself);
// once CurrentTime has reached BlackOutTime, a two-phase blackout is flagged
// Destructed and a single-phase one makes a logicConfig entity flagged
// CloseApplication (the request to leave the game), and either is flagged
// IsCompleteBlackout; otherwise the frame's delta time is added to CurrentTime and
// Blackout replaced, so its view hears the new time. The end therefore comes in the
// frame after the increment that reached BlackOutTime.

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class LogicConfigContext;

namespace Vorek::Systems::RoomSystems {

class BlackoutControlSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit BlackoutControlSystem(Contexts& contexts);
    void Execute() override;

private:
    LogicConfigContext& logicConfig_;
    Platform::Ecs::Group<GameEntity>& blackouts_;
};

} // namespace Vorek::Systems::RoomSystems
