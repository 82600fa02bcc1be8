#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Animations::Sequences {

// Vorek is drawn (DrawAnimation) in his own room, and already while the camera
// switches into it; in no room, or with no room shown, he is not.
class DrawVorekAnimationConditionSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit DrawVorekAnimationConditionSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Animations::Sequences
