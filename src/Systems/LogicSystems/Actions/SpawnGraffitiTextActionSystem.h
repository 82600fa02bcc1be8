#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class SpawnGraffitiTextActionSystem final : public Feature {
public:
    SpawnGraffitiTextActionSystem(Contexts&, const Configs::Configs&) : Feature("SpawnGraffitiTextActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
