/*
 * Keeps the UnavailableGraffitiPlace flags right by reacting to group events instead of polling in
 * each frame. An inscription entering the occupied group goes to OccupiedPlacesAdded and one
 * leaving it to OccupiedPlacesRemoved, while FlagPresent replays the entering for those already
 * there. Both directions walk the same places, the inscription's own and those of the groups its
 * group blocks. Setting a flag needs no look at other inscriptions, but clearing one first asks
 * StillTaken.
 */
#include "Systems/RoomSystems/GraffitiPlaces/InitializeRoomFeatureGroupEvents.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

#include <algorithm>

namespace Vorek::Systems::RoomSystems {

using Platform::Ecs::Entity;
using Platform::Ecs::GroupBase;
using Platform::Ecs::IComponent;

InitializeRoomFeatureGroupEvents::InitializeRoomFeatureGroupEvents(Contexts& contexts)
    : InitializeRoomFeatureGroupEvents(*contexts.game, *contexts.roomsConfig)
{
}

InitializeRoomFeatureGroupEvents::InitializeRoomFeatureGroupEvents(GameContext& game, RoomsConfigContext& roomsConfig)
    : game_(game),
      roomsConfig_(roomsConfig),
      occupied_(game.GetGroup(GameMatcher::AllOf({&GameMatcher::Graffiti(), &GameMatcher::GraffitiPlaceId()})
                                  .NoneOf({&GameMatcher::Destructed()}))),
      intersections_(roomsConfig.GetGroup(RoomsConfigMatcher::GroupIntersections()))
{
    addedToken_ = occupied_.OnEntityAdded.Add(
        [this](GroupBase&, Entity& entity, int, IComponent*) { OccupiedPlacesAdded(static_cast<GameEntity&>(entity)); });
    removedToken_ = occupied_.OnEntityRemoved.Add([this](GroupBase&, Entity& entity, int index, IComponent* removed) {
        auto& inscription = static_cast<GameEntity&>(entity);
        // An inscription that lost its place id names it in the removed component.
        if (inscription.hasGraffitiPlaceId())
            OccupiedPlacesRemoved(inscription, inscription.graffitiPlaceId().Value);
        else if (index == GameComponentsLookup::GraffitiPlaceId && removed != nullptr)
            OccupiedPlacesRemoved(inscription, static_cast<::GraffitiPlaceId*>(removed)->Value);
    });
    placesToken_ = intersections_.OnEntityAdded.Add([this](GroupBase&, Entity&, int, IComponent*) { FlagPresent(); });
}

InitializeRoomFeatureGroupEvents::~InitializeRoomFeatureGroupEvents()
{
    // The handlers hold a pointer to this object, so they must come off the groups before it goes;
    // a later change would otherwise call into a destroyed object.
    occupied_.OnEntityAdded.Remove(addedToken_);
    occupied_.OnEntityRemoved.Remove(removedToken_);
    intersections_.OnEntityAdded.Remove(placesToken_);
}

void InitializeRoomFeatureGroupEvents::Initialize()
{
    // Without GroupIntersections there is nothing to do yet: the handler on that group calls
    // FlagPresent when the component arrives.
    if (roomsConfig_.hasGroupIntersections()) FlagPresent();
}

void InitializeRoomFeatureGroupEvents::FlagPresent()
{
    // Only sets flags and clears none, so a second run, from Initialize and from the handler, ends
    // in the same state.
    for (GameEntity* inscription : occupied_.GetEntities()) OccupiedPlacesAdded(*inscription);
}

RoomsConfigEntity* InitializeRoomFeatureGroupEvents::PlaceOf(const std::string& placeId)
{
    return ContextsExtensions::GetEntityWithPlaceId(roomsConfig_, placeId);
}

// Null stands for a group that blocks nothing: no component, no map, no entry or an empty pointer
// in the entry. The result points into the map of the component, so use it at once and do not keep
// it.
const std::vector<std::string>* InitializeRoomFeatureGroupEvents::Blocked(const std::string& group)
{
    if (!roomsConfig_.hasGroupIntersections()) return nullptr;
    const auto& map = roomsConfig_.groupIntersections().Value;
    if (!map) return nullptr;
    const auto found = map->find(group);
    if (found == map->end() || !found->second) return nullptr;
    return found->second.get();
}

void InitializeRoomFeatureGroupEvents::OccupiedPlacesAdded(GameEntity& inscription)
{
    RoomsConfigEntity* place = PlaceOf(inscription.graffitiPlaceId().Value);
    if (place == nullptr) return;
    place->isUnavailableGraffitiPlace(true);
    if (!place->hasGraffitiGroup()) return;
    const std::vector<std::string>* blocked = Blocked(place->graffitiGroup().Value);
    if (blocked == nullptr) return;
    // If the list of group A holds B and C, an inscription on a place of A flags that place and
    // the places of B and C. The other places of A stay free unless the list of A names A itself.
    for (const std::string& group : *blocked) {
        // Flagging changes no group key: the index's own set may be walked.
        const auto& members = ContextsExtensions::GetEntitiesWithGraffitiGroup(roomsConfig_, group);
        for (RoomsConfigEntity* member : members) member->isUnavailableGraffitiPlace(true);
    }
}

// Asks the question from the side of the place: does a remaining inscription stand on it, or on a
// place whose group lists this place's group? The list is read in that direction only, so A may
// block B without B blocking A. PlaceId is read unchecked, so the place must carry it.
bool InitializeRoomFeatureGroupEvents::StillTaken(RoomsConfigEntity& place, const GameEntity* leaving)
{
    const std::string& placeId = place.placeId().Value;
    const std::string* group = place.hasGraffitiGroup() ? &place.graffitiGroup().Value : nullptr;
    for (GameEntity* inscription : occupied_.GetEntities()) {
        // Skipped by identity, so the answer does not depend on whether the group still lists the
        // inscription while its removal is being handled.
        if (inscription == leaving) continue;
        const std::string& standsOn = inscription->graffitiPlaceId().Value;
        if (standsOn == placeId) return true;
        // A place without a group can be taken only by an inscription standing on it.
        if (group == nullptr) continue;
        RoomsConfigEntity* other = PlaceOf(standsOn);
        if (other == nullptr || !other->hasGraffitiGroup()) continue;
        const std::vector<std::string>* blocked = Blocked(other->graffitiGroup().Value);
        if (blocked != nullptr && std::find(blocked->begin(), blocked->end(), *group) != blocked->end()) return true;
    }
    return false;
}

void InitializeRoomFeatureGroupEvents::OccupiedPlacesRemoved(GameEntity& inscription)
{
    if (inscription.hasGraffitiPlaceId()) OccupiedPlacesRemoved(inscription, inscription.graffitiPlaceId().Value);
}

void InitializeRoomFeatureGroupEvents::OccupiedPlacesRemoved(GameEntity& inscription, const std::string& placeId)
{
    RoomsConfigEntity* place = PlaceOf(placeId);
    if (place == nullptr) return;
    // The place stays flagged if another inscription stands on it or blocks it. With inscriptions
    // on places of A and B, both blocking C, removing the one on A leaves the places of C
    // unavailable until the one on B goes too.
    if (!StillTaken(*place, &inscription)) place->isUnavailableGraffitiPlace(false);
    if (!place->hasGraffitiGroup()) return;
    const std::vector<std::string>* blocked = Blocked(place->graffitiGroup().Value);
    if (blocked == nullptr) return;
    for (const std::string& group : *blocked) {
        const auto& members = ContextsExtensions::GetEntitiesWithGraffitiGroup(roomsConfig_, group);
        for (RoomsConfigEntity* member : members)
            if (!StillTaken(*member, &inscription)) member->isUnavailableGraffitiPlace(false);
    }
}

} // namespace Vorek::Systems::RoomSystems
