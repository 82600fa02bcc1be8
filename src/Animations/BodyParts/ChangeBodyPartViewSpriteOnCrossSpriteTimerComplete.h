#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class BodyPartsConfig;
}

namespace Vorek::Animations::BodyParts {

// Each frame, parts with a due sprite swap, a part-type record and a config: a new swap
// timer, the due flag cleared, and a random sprite index in [0, CrossSpritesCount).
class ChangeBodyPartViewSpriteOnCrossSpriteTimerComplete final : public Platform::Ecs::IExecuteSystem {
public:
    ChangeBodyPartViewSpriteOnCrossSpriteTimerComplete(Contexts& contexts, const Configs::BodyPartsConfig& config);

    void Execute() override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
