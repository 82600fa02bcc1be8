#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems::StartMessages {

// Shows the next due start message of the batch whenever one is asked for
// (ExecuteStartMessageCommand) and no message is on screen. Every command entity it
// handles is marked Destructed.
class StartMessageExecutor final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit StartMessageExecutor(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    bool IsMessageOnScreen();

    Contexts& contexts_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems::StartMessages
