#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Animations::BodyParts {

// On CurrentVorekRoom added: Vorek is drawn exactly when the room shown is his room; not
// drawn without a room state.
class DrawAnimationOnVorekRoomStateSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit DrawAnimationOnVorekRoomStateSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Animations::BodyParts
