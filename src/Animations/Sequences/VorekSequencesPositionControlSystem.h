#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Configs {
class VorekSequencesConfig;
}

namespace Vorek::Animations::Sequences {

// Places the hand and head clips by Vorek's room and hand sequence whenever the hand
// sequence is stored or drawing starts or stops. A change of the head sequence alone
// moves nothing. A room without a placement record is logged and moves nothing.
class VorekSequencesPositionControlSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    VorekSequencesPositionControlSystem(Contexts& contexts, const Configs::VorekSequencesConfig& config);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Place(GameEntity& state);

    Contexts& contexts_;
    const Configs::VorekSequencesConfig& config_;
};

} // namespace Vorek::Animations::Sequences
