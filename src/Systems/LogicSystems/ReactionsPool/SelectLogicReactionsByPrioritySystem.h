#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class SelectLogicReactionsByPrioritySystem final : public Feature {
public:
    explicit SelectLogicReactionsByPrioritySystem(Contexts&) : Feature("SelectLogicReactionsByPrioritySystem") {}
};

} // namespace Vorek::Systems::LogicSystems
