#pragma once

#include "Platform/Ecs/Systems.h"

#include <memory>

class LogicConfigContext;
class ServicesContext;

namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

// Turns the story's prepared records into logicConfig entities once at start: per
// reaction its entity, its pools, its condition-node entities (with their levels)
// and its action nodes; then per script its entity and its script-node entities.
// Without a story (no ReactionsLogicConfig) it builds nothing.
class InitializeLogicReactionSystem final : public Platform::Ecs::IInitializeSystem {
public:
    InitializeLogicReactionSystem(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig);

    void Initialize() override;

private:
    void InitializeReactions();
    void InitializeScripts();

    LogicConfigContext& logicConfigContext_;
    ServicesContext& servicesContext_;
    std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig_;
};

} // namespace Vorek::Systems::LogicSystems
