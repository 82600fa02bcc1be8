#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class DestroyEntitiesWithTagActionSystem final : public Feature {
public:
    DestroyEntitiesWithTagActionSystem(Contexts&) : Feature("DestroyEntitiesWithTagActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
