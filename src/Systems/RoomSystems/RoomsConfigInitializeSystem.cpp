/*
 * Flattens the nested room configuration into one entity per root point, text place and image
 * place, and gathers the rooms' group collisions into one shared map. Initialize walks the rooms
 * and hands each record to a creation helper. The map is published only after the last room, so an
 * exception on the way leaves the entities made so far but no new intersections.
 */
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "RoomsConfig/RoomsConfigContext.h"
#include "RoomsConfig/RoomsConfigEntity.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorek::Systems::RoomSystems {

namespace {

using GroupMap = Platform::Core::OrderedMap<std::string, std::shared_ptr<std::vector<std::string>>>;

// The room id comes from the point itself, unlike the places below, which take the key of the room
// they are listed under.
void CreateRootPoint(RoomsConfigContext& context, const Configs::RoomPoint& point)
{
    RoomsConfigEntity& entity = context.CreateEntity();
    entity.AddRootPoint(point.Name);
    entity.AddRoomId(point.RoomId);
    entity.AddPosition(point.Position);
    entity.AddRotation(point.Rotation);
    entity.AddScale(point.Scale);
    entity.AddRootPointSortingGroup(point.GroupOrder);
}

// The place's own record supplies only layout, view and text limits; both ids are passed in from
// the map keys. The text limits are spread over four components, so each can be read from the
// entity without the configuration.
void CreateTextPlace(RoomsConfigContext& context, const std::string& roomId, const std::string& placeId,
                     const Configs::Rooms::Graffiti::GraffitiTextPlace& place)
{
    RoomsConfigEntity& entity = context.CreateEntity();
    entity.AddPosition(place.LocalPosition);
    entity.isPointBindToMesh(place.BindToMesh);
    entity.AddRotation(place.LocalRotation);
    entity.AddScale(place.LocalScale);
    entity.AddPoolObjectSample(place.View, nullptr);
    entity.AddCharacters(place.Info.Characters);
    entity.AddMaxCharactersInWord(place.Info.MaxCharactersInWord);
    entity.AddWords(place.Info.Words);
    entity.AddLineBreaks(place.Info.LineBreaks);
    entity.AddRoomId(roomId);
    entity.AddPlaceId(placeId);
    entity.AddPlaceOrderInLayer(place.SortingLayerGroup, place.DefaultSortingOrder);
    entity.isBannerCollisionPlace(place.IsBannerCollision);
}

// Width and height come from the nested Info, while the group goes in as GraffitiGroup, the one
// component here that ties the place to a group.
void CreateImagePlace(RoomsConfigContext& context, const std::string& roomId, const std::string& placeId,
                      const Configs::Rooms::Graffiti::GraffitiImagePlace& place)
{
    RoomsConfigEntity& entity = context.CreateEntity();
    entity.AddWidth(place.Info.Width);
    entity.AddHeight(place.Info.Height);
    entity.AddPosition(place.LocalPosition);
    entity.AddRotation(place.LocalRotation);
    entity.AddScale(place.LocalScale);
    entity.isPointBindToMesh(place.BindToMesh);
    entity.AddRoomId(roomId);
    entity.AddPlaceId(placeId);
    entity.AddGraffitiGroup(place.PlaceGroup);
}

} // namespace

RoomsConfigInitializeSystem::RoomsConfigInitializeSystem(RoomsConfigContext& roomsConfig, ServicesContext& /*services*/,
                                                         const Configs::RoomsConfig* config)
    : roomsConfig_(roomsConfig), config_(config)
{
}

void RoomsConfigInitializeSystem::Initialize()
{
    // Made before the configuration is looked at, so this point exists even when the configuration
    // is null.
    Configs::RoomPoint defaultPoint;
    defaultPoint.Name = "DefaultRoomPoint";
    defaultPoint.RoomId = "DefaultRoom";
    defaultPoint.Scale = {0.0f, 0.0f, 0.0f};
    defaultPoint.GroupOrder = 0;
    CreateRootPoint(roomsConfig_, defaultPoint);

    // Starts empty and is set even without a configuration, so readers get an empty map and not a
    // missing one.
    auto intersections = std::make_shared<GroupMap>();
    if (config_ != nullptr) {
        for (const auto& [roomId, room] : config_->RoomConfigs) {
            for (const Configs::RoomPoint& point : room.RoomPoints) CreateRootPoint(roomsConfig_, point);
            for (const auto& [placeId, place] : room.GraffitiTextPlaces)
                CreateTextPlace(roomsConfig_, roomId, placeId, place);
            for (const auto& [placeId, place] : room.GraffitiImagePlaces)
                CreateImagePlace(roomsConfig_, roomId, placeId, place);
            for (const auto& [group, collisions] : room.PlaceGroupCollisitions) {
                // A group may come from one room only. If room A lists group G and room B lists G
                // too, the second try_emplace reports added as false and the start-up stops, with
                // no merging of the two lists.
                const auto [entry, added] = intersections->try_emplace(group, std::make_shared<std::vector<std::string>>());
                if (!added)
                    throw std::invalid_argument("Group intersections already hold the group: " + group + " (room " +
                                                roomId + ")");
                // The entry holds a shared pointer to the vector, so the insert fills the very
                // list that is published below.
                entry->second->insert(entry->second->end(), collisions.begin(), collisions.end());
            }
        }
    }
    roomsConfig_.SetGroupIntersections(intersections);
}

} // namespace Vorek::Systems::RoomSystems
