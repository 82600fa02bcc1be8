#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class MoveObjectToPointActionSystem final : public Feature {
public:
    MoveObjectToPointActionSystem(Contexts&) : Feature("MoveObjectToPointActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
