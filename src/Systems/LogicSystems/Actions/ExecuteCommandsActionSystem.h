#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class ExecuteCommandsActionSystem final : public Feature {
public:
    ExecuteCommandsActionSystem(Contexts&) : Feature("ExecuteCommandsActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
