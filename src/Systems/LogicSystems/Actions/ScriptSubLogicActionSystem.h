#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class ScriptSubLogicActionSystem final : public Feature {
public:
    ScriptSubLogicActionSystem(Contexts&) : Feature("ScriptSubLogicActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
