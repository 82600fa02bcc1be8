#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::SortingLayerGroups {

// Every frame, puts each drawable entity that names no sorting group into group 0.
class SetSortingGroupToOrderInLayerEntitySystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SetSortingGroupToOrderInLayerEntitySystem(Contexts& contexts);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& ungrouped_;
    std::vector<GameEntity*> buffer_;
};

} // namespace Vorek::Systems::SortingLayerGroups
