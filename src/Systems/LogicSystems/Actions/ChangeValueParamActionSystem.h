#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class ChangeValueParamActionSystem final : public Feature {
public:
    ChangeValueParamActionSystem(Contexts&) : Feature("ChangeValueParamActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
