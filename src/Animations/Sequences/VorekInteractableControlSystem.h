#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Animations::Sequences {

// Vorek can be touched (Interactable) exactly while the room shown is his room.
class VorekInteractableControlSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit VorekInteractableControlSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Animations::Sequences
