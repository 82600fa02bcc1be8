#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class LogicReactionTriggerSystems final : public Feature {
public:
    explicit LogicReactionTriggerSystems(Contexts&) : Feature("LogicReactionTriggerSystems") {}
};

} // namespace Vorek::Systems::LogicSystems
