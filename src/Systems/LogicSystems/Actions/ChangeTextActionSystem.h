#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class ChangeTextActionSystem final : public Feature {
public:
    ChangeTextActionSystem(Contexts&) : Feature("ChangeTextActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
