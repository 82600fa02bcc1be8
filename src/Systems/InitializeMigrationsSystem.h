#pragma once

#include "Platform/Core/OrderedMap.h"
#include "Platform/Ecs/Systems.h"

#include <functional>
#include <string>

class Contexts;

namespace Vorek::Systems {

// At start: moves a restored main script off story nodes that later builds removed,
// so that older saves keep working. Old node identifiers are matched exactly.
class InitializeMigrationsSystem final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitializeMigrationsSystem(Contexts& contexts);

    void Initialize() override;

    // Moves the main script to `newNodeId` and raises its LogicScriptMode's replace
    // event; does nothing without a main script standing on a node.
    static void ReplaceCurrentNodeIdTo(Contexts& contexts, const std::string& newNodeId);

private:
    Contexts& contexts_;
    // Old node identifier to the move onto its replacement.
    Platform::Core::OrderedMap<std::string, std::function<void(Contexts&)>> migrations_;
};

} // namespace Vorek::Systems
