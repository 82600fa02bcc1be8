#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::ReactionSystems {

// While Vorek himself is rubbed, the friction sound plays and his head shows how:
// in each frame that his rub distance changes and he has the stroke's parts, the one
// friction sound entity (made when there is none) gets the state Negative when fast
// parts dominate, else Positive, and a 0.1 s timer that the next rubbing move
// refreshes; his head turns Evil when fast, else FunPupilied.
class VorekReactionSpeedIndicator final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit VorekReactionSpeedIndicator(Contexts& contexts);

    // Seconds the friction sound outlasts the last rubbing move.
    static constexpr float FrictionSoundTime = 0.1f;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::ReactionSystems
