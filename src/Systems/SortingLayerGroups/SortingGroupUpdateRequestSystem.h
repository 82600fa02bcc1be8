#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class CalculationsContext;
class CalculationsEntity;
class Contexts;

namespace Vorek::Systems::SortingLayerGroups {

// Evaluates the groups asked for: a group whose smallest or largest member order
// moved gets its SortingGroup replaced with the new extremes and the modifier that
// brings its smallest order to the start of its band. At the end of the frame every
// request goes, evaluated or not.
class SortingGroupUpdateRequestSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit SortingGroupUpdateRequestSystem(Contexts& contexts);

    void Execute() override;
    void Cleanup() override;

private:
    CalculationsContext& calculations_;
    Platform::Ecs::Group<CalculationsEntity>& requests_;
    std::vector<CalculationsEntity*> buffer_;
};

} // namespace Vorek::Systems::SortingLayerGroups
