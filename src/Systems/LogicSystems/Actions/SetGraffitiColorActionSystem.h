#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class SetGraffitiColorActionSystem final : public Feature {
public:
    SetGraffitiColorActionSystem(Contexts&) : Feature("SetGraffitiColorActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
