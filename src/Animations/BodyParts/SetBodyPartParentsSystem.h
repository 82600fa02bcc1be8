#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class BodyPartsConfig;
}

namespace Vorek::Animations::BodyParts {

// For the non-additional new or checked parts: a part without a parent is bound to
// the first live parent part that takes its type; a non-"Root" part that no parent
// takes becomes Destructed. HierarchyLevel becomes the sorting layer.
class SetBodyPartParentsSystem final : public Platform::Ecs::IExecuteSystem {
public:
    SetBodyPartParentsSystem(Contexts& contexts, const Configs::BodyPartsConfig& config);

    void Execute() override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
