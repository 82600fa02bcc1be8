#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class SelectLogicReactionsPoolOnEventSystem final : public Feature {
public:
    explicit SelectLogicReactionsPoolOnEventSystem(Contexts&) : Feature("SelectLogicReactionsPoolOnEventSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
