#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class BodyPartsConfig;
}

namespace Vorek::Animations::BodyParts {

// Each frame, new live parts without a swap timer: CrossSpriteExistingTimer, uniform in
// the part type's [MinimumCrossSpriteTime, MaximumCrossSpriteTime] (none without a
// record).
class SetBodyPartCrossSpriteTimer final : public Platform::Ecs::IExecuteSystem {
public:
    SetBodyPartCrossSpriteTimer(Contexts& contexts, const Configs::BodyPartsConfig& config);

    void Execute() override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
