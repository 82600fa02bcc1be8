#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class SetObserverActionSystem final : public Feature {
public:
    SetObserverActionSystem(Contexts&) : Feature("SetObserverActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
