#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// For every new event data container: makes the process data of the actions that
// will answer it, then asks the pool of every graph user concerned, in this order:
// the triggered object's own script, the main script, the root graph.
class SelectLogicReactionsPoolOnEventSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit SelectLogicReactionsPoolOnEventSystem(Contexts& contexts);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    void AskGraphUser(LogicConfigEntity& container, GameEntity* graphUser);

    Contexts& contexts_;
};

} // namespace Vorek::Systems::LogicSystems
