#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems {

// When the player closes the diary: hides it, ends its reminders until the next
// note, and fires the script-controlled event tagged "closeDiary".
class CloseDiarySystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit CloseDiarySystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
