#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Animations::BodyParts {

// On RoomState added: the VorekState entity is drawn exactly when the room shown is
// his room.
class DrawAnimationOnRoomStateSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit DrawAnimationOnRoomStateSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Animations::BodyParts
