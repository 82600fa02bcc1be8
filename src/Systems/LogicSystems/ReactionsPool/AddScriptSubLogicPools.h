#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/FlatKeyMap.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <vector>

class Contexts;

namespace Vorek::Systems::LogicSystems {

// For every event data container that has just made its first pool request: asks
// the pools of the sub-scripts of every graph user that made one. One level only:
// the sub-scripts' own sub-scripts are not asked.
class AddScriptSubLogicPools final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit AddScriptSubLogicPools(Contexts& contexts);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    Contexts& contexts_;
    std::vector<LogicConfigEntity*> poolRequests_;
    std::vector<GameEntity*> subScripts_;
    Platform::Core::FlatKeyMap<std::uint64_t, bool> handledGraphUsers_;
};

} // namespace Vorek::Systems::LogicSystems
