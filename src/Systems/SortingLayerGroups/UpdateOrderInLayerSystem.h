#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class CalculationsContext;
class Contexts;
class GameEntity;

namespace Vorek::Systems::SortingLayerGroups {

// Writes the drawing order of each member whose OrderInLayer or SortingGroupMember
// was set or touched: the start of its group's band (group × 181) plus its order
// inside the group, less the group's smallest order. A member of a group not yet
// evaluated is left as it is. Its own writes are not taken up again.
class UpdateOrderInLayerSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit UpdateOrderInLayerSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    CalculationsContext& calculations_;
};

} // namespace Vorek::Systems::SortingLayerGroups
