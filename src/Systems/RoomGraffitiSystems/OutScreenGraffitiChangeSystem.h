#pragma once

// Every setting of the room state (the same room again included) re-rolls the
// out-of-screen mood inscriptions: every entity with OutscreenGraffiti is flagged
// Destructed; then, when the new room has OutscreenPlaces, one batch drawn uniformly
// from them (in the map's order) gets, for each (value type, place id) entry with a
// place entity, a fresh inscription on that place: BindToRoomState (the place's
// room), Graffiti, GraffitiText, StorageData, SavableEntity, InNeedView,
// GraffitiPlaceId, ColorMapUnit (Text, alpha kept), opaque white Color,
// OutscreenGraffiti (the type, a NameIndex drawn among the names of the type), the
// place's transform (a mesh-bound place offset by the inscription camera's position)
// and PointBindToMesh, OrderInLayer (the place's DefaultSortingOrder twice),
// SortingGroupMember SceneGraffiti, the place's GraffitiGroup when it has one and an
// empty Text for the mood display to fill. A place id no place has is skipped;
// a value type without names (Trust) logs an error and its place stays empty.

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::RoomGraffitiSystems {

class OutScreenGraffitiChangeSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    // A null `roomsConfig` (the asset is absent) changes nothing. The configuration
    // outlives the system.
    OutScreenGraffitiChangeSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Change(const std::string& room);

    Contexts& contexts_;
    const Configs::RoomsConfig* config_;
    Platform::Ecs::Group<GameEntity>& outscreen_;
};

} // namespace Vorek::Systems::RoomGraffitiSystems
