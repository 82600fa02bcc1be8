#pragma once

#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::Animations::Sequences {

// While the camera switches into Vorek's room, his clips are drawn at the incoming
// room's place: each clip without a PositionDeltaModifier gets the incoming room's
// null point as one. A switch into another room takes every clip's modifier away.
class DrawVorekSequencesInTransitionRoomSystem final : public Platform::Ecs::IExecuteSystem {
public:
    DrawVorekSequencesInTransitionRoomSystem(Contexts& contexts, const Configs::RoomsConfig& roomsConfig,
                                             NextRoomNullPoint nextRoomNullPoint = {});

    void Execute() override;

    // The rule over any group of Vorek's drawn entities (his clips, his body parts).
    static void OffsetInTransitionRoom(Contexts& contexts, Platform::Ecs::Group<GameEntity>& drawn,
                                       const NextRoomNullPoint& nextRoomNullPoint);

private:
    Contexts& contexts_;
    NextRoomNullPoint nextRoomNullPoint_;
    Platform::Ecs::Group<GameEntity>& sequences_;
};

} // namespace Vorek::Animations::Sequences
