#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class SetGameLogicEventTimerActionSystem final : public Feature {
public:
    SetGameLogicEventTimerActionSystem(Contexts&) : Feature("SetGameLogicEventTimerActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
