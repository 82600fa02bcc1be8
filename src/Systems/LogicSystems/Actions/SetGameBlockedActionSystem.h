#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class SetGameBlockedActionSystem final : public Feature {
public:
    SetGameBlockedActionSystem(Contexts&) : Feature("SetGameBlockedActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
