#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class ClearHudAnimationActionSystem final : public Feature {
public:
    ClearHudAnimationActionSystem(Contexts&) : Feature("ClearHudAnimationActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
