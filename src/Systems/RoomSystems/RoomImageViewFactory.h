#pragma once

// Makes the entity of one image of a room's walls. The entity gets no view template:
// the caller adds the PoolObjectSample it needs.

#include <string>

class GameContext;
class GameEntity;
class ServicesContext;

namespace Vorek::Configs {
struct RoomImageObjectSettings;
} // namespace Vorek::Configs

namespace Vorek::Systems::RoomSystems {

class RoomImageViewFactory {
public:
    // A new game entity bound to `roomId` with, in this order: Position, a new
    // UnsavableId (kind Unsavable), Scale, Rotation, Color, BindToRoomState,
    // OrderInLayer (both values the settings' DefaultLayer), SortingGroupMember,
    // RoomLayer and, when the settings say so, Interactable.
    static GameEntity& CreateRoomImageView(GameContext& game, ServicesContext& services,
                                           const Configs::RoomImageObjectSettings& settings,
                                           const std::string& roomId);
};

} // namespace Vorek::Systems::RoomSystems
