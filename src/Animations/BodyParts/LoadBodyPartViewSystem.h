#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class BodyPartsConfig;
}

namespace Vorek::Animations::BodyParts {

// Each frame, live parts without a view whose view id has a config with a view: the
// config's view becomes their PoolObjectSample (the view loading pulls it).
class LoadBodyPartViewSystem final : public Platform::Ecs::IExecuteSystem {
public:
    LoadBodyPartViewSystem(Contexts& contexts, const Configs::BodyPartsConfig& config);

    void Execute() override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
