#pragma once

// The start of a game, once, after the saved state has been loaded:
// - without a room state, a fresh game: the room state ("Room1_3", Black) on a new
//   entity tagged "RoomStateEntity", with a new UnsavableId and SavableEntity. A
//   restored game keeps the room state it has;
// - every image with a unique tag that no entity carries yet is made, bound to the
//   first room (in the configuration's order) that lists the tag, and given the Tag,
//   StorageData and SavableEntity, so it exists once from the first start on and
//   later starts find it in the save.

#include "Platform/Ecs/Systems.h"

class CalculationsContext;
class GameContext;
class ServicesContext;

namespace Vorek::Configs {
class RoomsConfig;
} // namespace Vorek::Configs

namespace Vorek::Systems::RoomSystems {

class InitRooms final : public Platform::Ecs::IInitializeSystem {
public:
    // A null `roomsConfig` (the asset is absent) makes no images. The configuration
    // outlives the system.
    InitRooms(GameContext& game, ServicesContext& services, CalculationsContext& calculations,
              const Configs::RoomsConfig* roomsConfig);

    void Initialize() override;

private:
    GameContext& game_;
    ServicesContext& services_;
    const Configs::RoomsConfig* config_;
};

} // namespace Vorek::Systems::RoomSystems
