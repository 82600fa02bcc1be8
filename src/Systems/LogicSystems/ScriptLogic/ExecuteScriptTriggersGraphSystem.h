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

class ExecuteScriptTriggersGraphSystem final : public Feature {
public:
    ExecuteScriptTriggersGraphSystem(LogicConfigContext&, Contexts&, std::shared_ptr<Configs::ReactionsLogicConfig>) : Feature("ExecuteScriptTriggersGraphSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
