#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class CalculationsEntity;
class Contexts;
class GameContext;
class GameEntity;

namespace Vorek::Systems::SortingLayerGroups {

// When a sorting group is made or its extremes move, touches every member of the
// group (its SortingGroupMember replaced with itself) so that their orders are
// computed again.
class UpdateSortingGroupMembersSystem final : public Platform::Ecs::ReactiveSystem<CalculationsEntity> {
public:
    explicit UpdateSortingGroupMembersSystem(Contexts& contexts);

protected:
    bool Filter(CalculationsEntity& entity) override;
    void Execute(std::vector<CalculationsEntity*>& entities) override;

private:
    GameContext& game_;
    std::vector<GameEntity*> members_;
};

} // namespace Vorek::Systems::SortingLayerGroups
