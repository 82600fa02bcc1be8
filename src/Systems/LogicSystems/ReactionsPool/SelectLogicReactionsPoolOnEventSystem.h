#pragma once

#include "Game/GameEntity.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class ServicesEntity;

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
    // Kept for every container: the identifier service's holder and the two unique
    // script containers.
    Platform::Ecs::Group<ServicesEntity>& identifiers_;
    Platform::Ecs::Group<GameEntity>& mainScriptContainers_;
    Platform::Ecs::Group<GameEntity>& rootGraphContainers_;
};

} // namespace Vorek::Systems::LogicSystems
