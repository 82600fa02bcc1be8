/*
 * Places body parts from their parents' slots. Execute gathers the parts flagged new or to be
 * checked, sorts them by hierarchy level and writes each one's position, rotation, layer order and
 * flip. A child's place is worked out from its parent's Position and Rotation components, so the
 * parent has to be written earlier in the same pass. The flags are read here but not cleared.
 */
#include "Animations/BodyParts/BindBodyPartsSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Camera/IEmptyTransformService.h"
#include "Services/ServicesContext.h"

namespace Vorek::Animations::BodyParts {

using Platform::Engine::Transform;
using Platform::Engine::Vector3;

BindBodyPartsSystem::BindBodyPartsSystem(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

// Turns about a single axis simply add up: z angles of 300, 50 and 30 give 380, returned as 20.
// Mixed axes do not add that way, hence the transform chain.
Vector3 BindBodyPartsSystem::ComposeRotations(Vector3 first, Vector3 second, Vector3 third)
{
    // A chain of three free transforms turns as the product of their rotations.
    Transform outer;
    Transform middle;
    Transform inner;
    outer.localEulerAngles(first);
    middle.SetParent(&outer, false);
    middle.localEulerAngles(second);
    inner.SetParent(&middle, false);
    inner.localEulerAngles(third);
    // Read while the chain is still linked, since the world angles depend on both parents.
    const Vector3 angles = inner.eulerAngles();
    // Unlinked child first, so that no transform goes out of scope while another still refers to
    // it.
    inner.SetParent(nullptr, false);
    middle.SetParent(nullptr, false);
    return angles;
}

void BindBodyPartsSystem::Execute()
{
    GameContext& game = *contexts_.game;
    auto& group = game.GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::BodyPartSlotIndex(),
                                                    &GameMatcher::BodyPartViewId(), &GameMatcher::Position(),
                                                    &GameMatcher::Rotation(), &GameMatcher::HierarchyLevel()})
                                    .AnyOf({&GameMatcher::NewBodyPart(), &GameMatcher::CheckBodyParts()}));
    std::vector<GameEntity*> parts;
    for (GameEntity* part : group.GetEntities())
        if (part != nullptr && part->bodyPart().Value != "Root") parts.push_back(part);
    if (parts.empty()) return;
    BodyPartQueries::SortByLevel(parts);

    for (GameEntity* part : parts) {
        GameEntity* parent = BodyPartQueries::ParentOf(*part, game);
        // A part whose parent cannot be placed from keeps its present values.
        if (parent == nullptr || !parent->hasBodyPartViewId() || !parent->hasPosition() || !parent->hasRotation())
            continue;
        const Configs::BodyPartConfig* parentConfig = config_.GetBodyPartConfig(parent->bodyPartViewId().Value);
        if (parentConfig == nullptr) continue;
        const auto slots = parentConfig->childConfigs.find(part->bodyPartViewId().Value);
        if (slots == parentConfig->childConfigs.end()) continue;
        const int index = part->bodyPartSlotIndex().Value;
        if (index < 0 || index >= static_cast<int>(slots->second.size())) continue;
        const Configs::BodyPartData& slot = slots->second[static_cast<std::size_t>(index)];

        Transform& scratch = contexts_.services->transformService().Value->EmptyTransform();
        // All three values are set for each part, so nothing left from an earlier use reaches
        // TransformPoint.
        scratch.position(parent->position().Value);
        scratch.eulerAngles(parent->rotation().Value);
        scratch.localScale(parent->hasScale() ? parent->scale().Value : Vector3{1.0f, 1.0f, 1.0f});

        // With an unrotated parent at (10, 0, 0) and scale 2, a slot position of (1, 3, 0) becomes
        // (12, 6, 0).
        part->ReplacePosition(scratch.TransformPoint(slot.DefaultPosition));
        // A part without an offset turns by zero.
        const Vector3 offset = part->hasBodyPartRotationOffset() ? part->bodyPartRotationOffset().Value : Vector3{};
        part->ReplaceRotation(ComposeRotations(parent->rotation().Value, slot.DefaultRotation, offset));
        part->ReplaceOrderInLayer(slot.SpriteOrderInLayer, slot.SpriteOrderInLayer);
        part->ReplaceFlipSprite(slot.SpriteFlipSpriteX, slot.SpriteFlipSpriteY);
    }
}

} // namespace Vorek::Animations::BodyParts
