#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/FlatKeyMap.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <vector>

class Contexts;

namespace Vorek::Systems::LogicSystems {

// Keeps, per triggered object, only its best ranked request of the pass: every other
// ranked request of the object is destroyed.
class SelectLogicReactionsByPrioritySystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit SelectLogicReactionsByPrioritySystem(Contexts& contexts);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    struct RankedRequest {
        LogicConfigEntity* request;
        std::uint64_t triggeredObjectId;
        int priority;
    };

    Contexts& contexts_;
    std::vector<RankedRequest> ranked_;
    Platform::Core::FlatKeyMap<std::uint64_t, int> bestPriorityByObject_;
};

} // namespace Vorek::Systems::LogicSystems
