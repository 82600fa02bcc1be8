#pragma once

// Which game entity each story parameter is read from when an event data container
// is filled: the triggered object itself for most parameters, Vorek's state entity
// for trust and Vorek's current room, the room-state entity for the room state.

#include "Logic/ReactionConditionsEditor/ComponentIndexDictionaries.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class GameContext;

namespace Vorek::Logic {

// Names the game entity (by its UnsavableId) that a parameter of a triggered
// object is read from.
class TrackableObjectGetterBase {
public:
    virtual ~TrackableObjectGetterBase() = default;
    virtual std::uint64_t GetTrackableObjId(std::uint64_t triggerObjId, GameContext& gameContext) = 0;
};

// The triggered object itself.
class SelfTrackableObjectGetter final : public TrackableObjectGetterBase {
public:
    std::uint64_t GetTrackableObjId(std::uint64_t triggerObjId, GameContext& gameContext) override;
};

// Vorek's state entity (the unique VorekState holder); 0 when there is none.
class VorekTrackableobjectGetter final : public TrackableObjectGetterBase {
public:
    std::uint64_t GetTrackableObjId(std::uint64_t triggerObjId, GameContext& gameContext) override;
};

// The entity holding the unique RoomState; 0 when there is none.
class RoomStateObjectGetter final : public TrackableObjectGetterBase {
public:
    std::uint64_t GetTrackableObjId(std::uint64_t triggerObjId, GameContext& gameContext) override;
};

// One parameter a container may offer: the game component (and field) holding it
// and where it is read from.
struct GameLogicTrackableParam {
    int ComponentIndex = 0;
    int FieldIndex = 0;
    std::shared_ptr<TrackableObjectGetterBase> TrackableObjectType;
};

// Built once by its owner and never changed afterwards.
class GameLogicEventTrackableParams {
public:
    GameLogicEventTrackableParams();

    // The parameters not read from the triggered object itself.
    std::map<ReactionConditionsEditor::AllTypeParam, std::shared_ptr<TrackableObjectGetterBase>>
        TrackableobjectExceptions;
    // One entry per parameter kind, in ascending AllTypeParam order.
    std::vector<GameLogicTrackableParam> TrackableParams;
};

} // namespace Vorek::Logic
