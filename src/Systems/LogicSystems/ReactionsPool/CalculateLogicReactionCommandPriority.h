#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class CalculateLogicReactionCommandPriority final : public Feature {
public:
    explicit CalculateLogicReactionCommandPriority(Contexts&) : Feature("CalculateLogicReactionCommandPriority") {}
};

} // namespace Vorek::Systems::LogicSystems
