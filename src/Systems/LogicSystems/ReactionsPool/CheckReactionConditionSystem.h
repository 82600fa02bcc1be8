#pragma once

// Placeholder until its systems are written: a named empty feature.

#include "Feature.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

class CheckReactionConditionSystem final : public Feature {
public:
    explicit CheckReactionConditionSystem(Contexts&) : Feature("CheckReactionConditionSystem") {}
};

} // namespace Vorek::Systems::LogicSystems
