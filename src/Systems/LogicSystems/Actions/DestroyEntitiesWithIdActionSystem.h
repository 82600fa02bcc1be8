#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class DestroyEntitiesWithIdActionSystem final : public Feature {
public:
    DestroyEntitiesWithIdActionSystem(Contexts&) : Feature("DestroyEntitiesWithIdActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
