#pragma once

// Turns the room layout into roomsConfig entities once at start, so that places are
// found by id, by room and by group, and root points by name, through the entity
// indices: the default root point "DefaultRoomPoint" of the room "DefaultRoom", then
// per room (in the configuration's order) its root points, text places and image
// places, and last the unique GroupIntersections, the union of the rooms' place group
// collisions. A place's id and room are the keys it is stored under; a root point
// keeps its own room. Text places carry no group, image places no view template.
//
// A repeated place id or root point name is refused by the primary index
// (EcsException), a group key met in a second room by std::invalid_argument; the
// loader refuses such content before it gets here.

#include "Platform/Ecs/Systems.h"

class RoomsConfigContext;
class ServicesContext;

namespace Vorek::Configs {
class RoomsConfig;
} // namespace Vorek::Configs

namespace Vorek::Systems::RoomSystems {

class RoomsConfigInitializeSystem final : public Platform::Ecs::IInitializeSystem {
public:
    // A null `roomsConfig` (the asset is absent) gives the default root point and an
    // empty GroupIntersections. The configuration outlives the system.
    RoomsConfigInitializeSystem(RoomsConfigContext& roomsConfig, ServicesContext& services,
                                const Configs::RoomsConfig* config);

    void Initialize() override;

private:
    RoomsConfigContext& roomsConfig_;
    const Configs::RoomsConfig* config_;
};

} // namespace Vorek::Systems::RoomSystems
