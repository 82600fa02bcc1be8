#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems {

// A rate-us entity with a grade that is left for the background tells the story
// (RateUsEvent) and goes away, through the logic command executor.
class SendRateUsEventObserver final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit SendRateUsEventObserver(Contexts& contexts);

    using ReactiveSystem::Execute;

    // Queues, under `orderKey`, a command that raises RateUsEvent for the rate-us
    // entity and then one that destroys it. Gives the entity an UnsavableId when it
    // has none.
    static void SendRateUsEvents(GameEntity& entity, Contexts& contexts, int orderKey);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
