#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class EventHandlerSystem final : public Feature {
public:
    explicit EventHandlerSystem(Contexts&) : Feature("EventHandlerSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
