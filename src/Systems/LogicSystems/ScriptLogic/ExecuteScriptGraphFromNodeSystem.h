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

class ExecuteScriptGraphFromNodeSystem final : public Feature {
public:
    ExecuteScriptGraphFromNodeSystem(Contexts&, std::shared_ptr<Configs::ReactionsLogicConfig>) : Feature("ExecuteScriptGraphFromNodeSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
