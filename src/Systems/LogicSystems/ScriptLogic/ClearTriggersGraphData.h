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

class ClearTriggersGraphData final : public Feature {
public:
    ClearTriggersGraphData(Contexts&) : Feature("ClearTriggersGraphData") {}
};

} // namespace Vorek::Systems::LogicSystems
