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

class DefineNextScriptableObjectLogicMoveSystem final : public Feature {
public:
    DefineNextScriptableObjectLogicMoveSystem(Contexts&, std::shared_ptr<Configs::ReactionsLogicConfig>) : Feature("DefineNextScriptableObjectLogicMoveSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
