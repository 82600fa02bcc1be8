#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class BodyPartsConfig;
}

namespace Vorek::Animations::BodyParts {

// For the non-additional, non-"Root" new or checked parts, parents first: a part whose
// parent is gone becomes Destructed. A view id its parent does not take is replaced by
// a copy of the part with a random one the parent and the animation allow, or the
// part becomes Destructed when there is none. The part then takes its config's scale.
class BodyPartViewIdFilterSystem final : public Platform::Ecs::IExecuteSystem {
public:
    BodyPartViewIdFilterSystem(Contexts& contexts, const Configs::BodyPartsConfig& config);

    void Execute() override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
