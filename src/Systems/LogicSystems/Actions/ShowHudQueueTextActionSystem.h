#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class ShowHudQueueTextActionSystem final : public Feature {
public:
    ShowHudQueueTextActionSystem(Contexts&) : Feature("ShowHudQueueTextActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
