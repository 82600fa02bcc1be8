#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class AddScriptSubLogicPools final : public Feature {
public:
    explicit AddScriptSubLogicPools(Contexts&) : Feature("AddScriptSubLogicPools") {}
};

} // namespace Vorek::Systems::LogicSystems
