#pragma once

// Turns inscription requests (game entities flagged GetGraffitiPlace) into
// inscriptions on places of the rooms, inside the story pass that made them.
//
// A request is placed on, in this order of preference:
//  - its GraffitiPlaceId: that place whatever its availability (two inscriptions may
//    then share it), but only when it is a place of the request's kind: a text on an
//    image place, or the reverse, is refused with an error line;
//  - else the best free place of its RoomId;
//  - else the best free place of any room.
// The best place has the lowest score; of equal scores the first met wins: in the
// order of the free places' group, or for a room in the order of the room's set of
// places. A request that finds no place is flagged
// UnplacedGraffiti (RemoveUnplacedGraffitiRequestSystem destroys it later in the same
// pass); a placed one is destroyed at once. The inscription takes MarkAsTag and
// MarkAsActionProcessingTag over from whichever live entity holds them.

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameContext;
class GameEntity;
class RoomsConfigContext;
class RoomsConfigEntity;
class ServicesContext;

namespace Vorek::Systems::RoomSystems {

class SetPlaceSystemBase : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    // The inscription on `place`, without the components of its kind:
    // BindToRoomState and SomethingHereEvent of the place's room, a new UnsavableId,
    // Graffiti, Interactable, GraffitiPlaceId, DisableBannerGraffiti on a banner
    // place, StorageData, white Color, PointBindToMesh as the place, the place's
    // transform (a mesh-bound place's position is taken from the inscription
    // camera's), OrderInLayer of the place's default order (0 for an image place),
    // SortingGroupMember 7, SavableEntity, the place's GraffitiGroup, and InNeedView
    // only while the place's room is the current one.
    static GameEntity& CreateGraffitiLogic(GameContext& game, ServicesContext& services, RoomsConfigEntity& place);

protected:
    SetPlaceSystemBase(GameContext& game, RoomsConfigContext& roomsConfig, ServicesContext& services);

    // The group of the free places of the kind; called once, by the derived
    // constructor.
    virtual Platform::Ecs::Group<RoomsConfigEntity>& SetAllPlace() = 0;
    // Whether the request is one of this kind.
    virtual bool Filter(GameEntity& request) override = 0;
    // The best of the candidates; null when none suits.
    virtual RoomsConfigEntity* FindPlace(const std::vector<RoomsConfigEntity*>& places, GameEntity& request) = 0;
    // Adds the components of the kind to the new inscription.
    virtual void SetGraffitiComponents(GameEntity& inscription, GameEntity& request, RoomsConfigEntity& place) = 0;
    // Whether a fixed place suits a request of this kind.
    virtual bool IsPlaceOfKind(RoomsConfigEntity& place) const = 0;
    // The kind's name in error lines ("text", "image").
    virtual const char* KindName() const = 0;

    void Execute(std::vector<GameEntity*>& requests) override;

    void InitializePlaces() { places_ = &SetAllPlace(); }

    GameContext& game_;
    RoomsConfigContext& roomsConfig_;
    ServicesContext& services_;

private:
    RoomsConfigEntity* ChoosePlace(GameEntity& request);

    Platform::Ecs::Group<RoomsConfigEntity>* places_ = nullptr;
    // Reused between requests: the candidates of one search.
    std::vector<RoomsConfigEntity*> candidates_;
};

// Text requests: Characters, LineBreaks, MaxCharactersInWord, Words and Text. The
// score of a text place is the sum of the absolute differences of the four counts.
class SetTextGraffitiPlaceSystem final : public SetPlaceSystemBase {
public:
    explicit SetTextGraffitiPlaceSystem(Contexts& contexts);

protected:
    Platform::Ecs::Group<RoomsConfigEntity>& SetAllPlace() override;
    bool Filter(GameEntity& request) override;
    RoomsConfigEntity* FindPlace(const std::vector<RoomsConfigEntity*>& places, GameEntity& request) override;
    void SetGraffitiComponents(GameEntity& inscription, GameEntity& request, RoomsConfigEntity& place) override;
    bool IsPlaceOfKind(RoomsConfigEntity& place) const override;
    const char* KindName() const override { return "text"; }
};

// Image requests: Width and Height. The score of an image place is how far its
// width over height lies from the request's; a score that is not a finite number
// never wins.
class SetImageGraffitiPlaceSystem final : public SetPlaceSystemBase {
public:
    explicit SetImageGraffitiPlaceSystem(Contexts& contexts);

protected:
    Platform::Ecs::Group<RoomsConfigEntity>& SetAllPlace() override;
    bool Filter(GameEntity& request) override;
    RoomsConfigEntity* FindPlace(const std::vector<RoomsConfigEntity*>& places, GameEntity& request) override;
    void SetGraffitiComponents(GameEntity& inscription, GameEntity& request, RoomsConfigEntity& place) override;
    bool IsPlaceOfKind(RoomsConfigEntity& place) const override;
    const char* KindName() const override { return "image"; }
};

// Destroys the requests that found no place, in the pass that made them.
class RemoveUnplacedGraffitiRequestSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit RemoveUnplacedGraffitiRequestSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& request) override;
    void Execute(std::vector<GameEntity*>& requests) override;
};

} // namespace Vorek::Systems::RoomSystems
