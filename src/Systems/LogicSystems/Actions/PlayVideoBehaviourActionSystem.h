#pragma once

// Placeholder until its system is written: a named empty feature.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class PlayVideoBehaviourActionSystem final : public Feature {
public:
    PlayVideoBehaviourActionSystem(Contexts&) : Feature("PlayVideoBehaviourActionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
