#pragma once

// Requests text inscriptions: for every command of the pass that carries
// SpawnGraffitiTextAction, creates a game entity flagged GetGraffitiPlace with the
// measured shape of the text (zeros when the text was not measured), its room, place,
// tags to be, the localized text and its key, and the command's batch. The place
// systems that follow in the same pass place the request or drop it.

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <memory>

class Contexts;
namespace Vorek::Configs {
class Configs;
namespace Rooms::Graffiti {
class GraffitiTextConfig;
}
} // namespace Vorek::Configs

namespace Vorek::Systems::LogicSystems {

class SpawnGraffitiTextActionSystem final : public Platform::Ecs::IExecuteSystem,
                                            public Platform::Ecs::IIdleWhileEmpty {
public:
    SpawnGraffitiTextActionSystem(Contexts& contexts, const Configs::Configs& configs);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
    // Null when the configs hold none: nothing is measured then.
    std::shared_ptr<const Configs::Rooms::Graffiti::GraffitiTextConfig> graffitiTextConfig_;
};

} // namespace Vorek::Systems::LogicSystems
