#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class AnimationConfig;
class BodyPartsConfig;
} // namespace Vorek::Configs

namespace Vorek::Animations::BodyParts {

// Binds the additional parts waiting for a parent (RebindAdditionaBodyPart), parents
// first: the live parent parts that take the part's type are tried, the one with the
// fewest live children first; a part that none takes, or that no parent takes at all,
// becomes Destructed. The waiting flag is cleared afterwards.
class RebindAdditionalBodyParts final : public Platform::Ecs::IExecuteSystem {
public:
    RebindAdditionalBodyParts(Contexts& contexts, const Configs::BodyPartsConfig& config);

    void Execute() override;

    // Binds `part` to `parent` with a view id the animation allows for the part's type
    // and the parent takes. A part whose id is not one of those is first replaced by a
    // copy with one: the first whose slot list in the parent has more than one slot not
    // yet taken by a live child of that id, else a random one. False, leaving the part
    // as it was, when the parent takes none. The part bound (the copy, when one was
    // made) is a BodyPartParent when its config holds children.
    bool TrySetIdAndBindPartToParent(GameEntity& parent, GameEntity& part, const Configs::AnimationConfig& animation);

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
