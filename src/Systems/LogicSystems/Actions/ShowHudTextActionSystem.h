#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class ShowHudTextActionSystem final : public Feature {
public:
    ShowHudTextActionSystem(Contexts&) : Feature("ShowHudTextActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
