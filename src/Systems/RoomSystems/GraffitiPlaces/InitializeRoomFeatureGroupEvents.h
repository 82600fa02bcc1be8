#pragma once

// Keeps the availability of inscription places up to date from the occupied places
// group: the game entities with Graffiti and GraffitiPlaceId that are not Destructed.
//
// A place is unavailable (UnavailableGraffitiPlace) while an inscription stands on it,
// or on a place whose group blocks its group (the roomsConfig context's
// GroupIntersections). Whenever an inscription enters or leaves the group, the places
// its place touches are worked out again from the inscriptions still standing, so
// freeing one place never frees another that stays occupied or blocked.
//
// The inscriptions restored from the save exist before the place entities do: once
// the places exist (GroupIntersections is set last when they are made), every
// inscription present flags its places as it would on entering.

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <string>
#include <vector>

class Contexts;
class GameContext;
class GameEntity;
class RoomsConfigContext;
class RoomsConfigEntity;

namespace Vorek::Systems::RoomSystems {

class InitializeRoomFeatureGroupEvents final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitializeRoomFeatureGroupEvents(Contexts& contexts);
    InitializeRoomFeatureGroupEvents(GameContext& game, RoomsConfigContext& roomsConfig);
    ~InitializeRoomFeatureGroupEvents() override;
    InitializeRoomFeatureGroupEvents(const InitializeRoomFeatureGroupEvents&) = delete;
    InitializeRoomFeatureGroupEvents& operator=(const InitializeRoomFeatureGroupEvents&) = delete;

    // Flags the places of the inscriptions present when the places already exist.
    void Initialize() override;

    void OccupiedPlacesAdded(GameEntity& inscription);
    void OccupiedPlacesRemoved(GameEntity& inscription);
    // The same for an inscription that stood on `placeId`.
    void OccupiedPlacesRemoved(GameEntity& inscription, const std::string& placeId);

private:
    // The place an inscription stands on; null when it has none.
    RoomsConfigEntity* PlaceOf(const std::string& placeId);
    // The groups that `group` blocks.
    const std::vector<std::string>* Blocked(const std::string& group);
    // Whether a place is occupied or blocked by an inscription other than `leaving`.
    bool StillTaken(RoomsConfigEntity& place, const GameEntity* leaving);
    void FlagPresent();

    GameContext& game_;
    RoomsConfigContext& roomsConfig_;
    Platform::Ecs::Group<GameEntity>& occupied_;
    Platform::Ecs::Group<RoomsConfigEntity>& intersections_;
    Platform::Ecs::GroupBase::ChangeEvent::Token addedToken_ = 0;
    Platform::Ecs::GroupBase::ChangeEvent::Token removedToken_ = 0;
    Platform::Ecs::GroupBase::ChangeEvent::Token placesToken_ = 0;
};

} // namespace Vorek::Systems::RoomSystems
