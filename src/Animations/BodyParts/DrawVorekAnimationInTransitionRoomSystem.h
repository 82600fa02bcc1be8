#pragma once

#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::Animations::BodyParts {

// While the camera switches into Vorek's room, his body parts are drawn at the
// incoming room's place: each part with a Position and without a
// PositionDeltaModifier gets the incoming room's null point as one. A switch into
// another room takes every part's modifier away.
class DrawVorekAnimationInTransitionRoomSystem final : public Platform::Ecs::IExecuteSystem {
public:
    DrawVorekAnimationInTransitionRoomSystem(Contexts& contexts, const Configs::RoomsConfig& roomsConfig,
                                             Sequences::NextRoomNullPoint nextRoomNullPoint = {});

    void Execute() override;

private:
    Contexts& contexts_;
    Sequences::NextRoomNullPoint nextRoomNullPoint_;
    Platform::Ecs::Group<GameEntity>& parts_;
};

} // namespace Vorek::Animations::BodyParts
