#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
class LogicConfigContext;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class SetExecutionScriptModeEntitySystem final : public Feature {
public:
    SetExecutionScriptModeEntitySystem(Contexts&) : Feature("SetExecutionScriptModeEntitySystem") {}
};

} // namespace Vorek::Systems::LogicSystems
