#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class BodyPartsConfig;
}

namespace Vorek::Animations::BodyParts {

// New non-"Root" parts: a rotation offset about z, uniform in the look's
// [minimumAngle, maximumAngle].
class SetBodyPartRotationOffsetSystem final : public Platform::Ecs::IExecuteSystem {
public:
    SetBodyPartRotationOffsetSystem(Contexts& contexts, const Configs::BodyPartsConfig& config);

    void Execute() override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
