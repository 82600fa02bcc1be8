#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems {

// On resume, when the game was opened through a diary notification it has not yet
// answered: remembers the notification's id, ends the diary reminders and opens
// the diary at the newest note.
class OpenDiarySystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit OpenDiarySystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
