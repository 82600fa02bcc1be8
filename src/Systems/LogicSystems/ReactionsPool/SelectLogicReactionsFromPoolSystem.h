#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class SelectLogicReactionsFromPoolSystem final : public Feature {
public:
    SelectLogicReactionsFromPoolSystem(Contexts&, std::shared_ptr<Configs::ReactionsLogicConfig>)
        : Feature("SelectLogicReactionsFromPoolSystem")
    {
    }
};

} // namespace Vorek::Systems::LogicSystems
