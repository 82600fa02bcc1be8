#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class RegisterEventToExecutorSystem final : public Feature {
public:
    explicit RegisterEventToExecutorSystem(Contexts&) : Feature("RegisterEventToExecutorSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
