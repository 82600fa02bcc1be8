#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class SimulateGameEventLogicEventSystem final : public Feature {
public:
    SimulateGameEventLogicEventSystem(Contexts&) : Feature("SimulateGameEventLogicEventSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
