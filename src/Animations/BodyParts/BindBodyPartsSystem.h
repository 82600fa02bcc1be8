#pragma once

#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/ValueTypes.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class BodyPartsConfig;
}

namespace Vorek::Animations::BodyParts {

// Places the new or checked non-"Root" parts in their slot of the parent, parents
// first. The slot is the entry at BodyPartSlotIndex of the parent config's slot list
// for the part's view id (no list, or no such entry, leaves the part as it is). Through
// the scratch transform, set at the parent's position, rotation and scale: Position is
// the slot's position mapped into the world, Rotation the parent's rotation turned by
// the slot's rotation and then by the part's BodyPartRotationOffset (each angle in
// [0, 360)); OrderInLayer and FlipSprite come from the slot.
class BindBodyPartsSystem final : public Platform::Ecs::IExecuteSystem {
public:
    BindBodyPartsSystem(Contexts& contexts, const Configs::BodyPartsConfig& config);

    void Execute() override;

    // The Euler angles (degrees, each in [0, 360)) of the rotation `first`, then turned
    // by `second`, then by `third`, each as a transform's local Euler angles.
    static Platform::Engine::Vector3 ComposeRotations(Platform::Engine::Vector3 first, Platform::Engine::Vector3 second,
                                                      Platform::Engine::Vector3 third);

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
