#pragma once

#include "Platform/Ecs/Systems.h"

#include <memory>

class Contexts;

namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

// Makes the two savable script containers of the game context on a first start:
// the main-script container and the root-graph container, which stands at the root
// script's start node. A start that restored them from the save makes nothing.
class InitializeScriptLogic final : public Platform::Ecs::IInitializeSystem {
public:
    InitializeScriptLogic(Contexts& contexts, std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig);

    void Initialize() override;

private:
    Contexts& contexts_;
    std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig_;
};

} // namespace Vorek::Systems::LogicSystems
