#pragma once

// Counts the blackout up every frame and ends it (skeleton: filled in with the
// overlay systems).

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::RoomSystems {

class BlackoutControlSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit BlackoutControlSystem(Contexts& /*contexts*/) {}
    void Execute() override {}
};

} // namespace Vorek::Systems::RoomSystems
