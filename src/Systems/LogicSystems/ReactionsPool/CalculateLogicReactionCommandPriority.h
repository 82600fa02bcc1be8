#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Systems.h"
#include "Systems/LogicSystems/ReactionsPool/ReactionSortingData.h"

#include <vector>

class Contexts;

namespace Vorek::Systems::LogicSystems {

// Ranks every condition request whose conditions held in the pass, across all
// triggered objects, as one table: by graph user priority, then graph priority, then
// reaction type priority, lower first; equal values keep the order in which the
// requests were evaluated. Each request gets its position as ReactionPriority.
class CalculateLogicReactionCommandPriority final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit CalculateLogicReactionCommandPriority(Contexts& contexts);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    ReactionSortingData SortingData(LogicConfigEntity& request);

    Contexts& contexts_;
    std::vector<ReactionSortingData> sortingList_;
};

} // namespace Vorek::Systems::LogicSystems
