#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class RandomExecuteReactionSystem final : public Feature {
public:
    explicit RandomExecuteReactionSystem(Contexts&) : Feature("RandomExecuteReactionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
