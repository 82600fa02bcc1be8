/*
 * Picks the next sprite for parts whose cross-sprite timer has run out and restarts that timer.
 * The completion flag drives the cycle: it brings a part into the group, and clearing it here
 * takes the part out until the flag is set again.
 */
#include "Animations/BodyParts/ChangeBodyPartViewSpriteOnCrossSpriteTimerComplete.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

ChangeBodyPartViewSpriteOnCrossSpriteTimerComplete::ChangeBodyPartViewSpriteOnCrossSpriteTimerComplete(
    Contexts& contexts, const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

void ChangeBodyPartViewSpriteOnCrossSpriteTimerComplete::Execute()
{
    GameContext& game = *contexts_.game;
    if (!game.hasAnimationState()) return;
    const std::string& animation = game.animationState().Value;
    auto& due = game.GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::BodyPartViewId(),
                                                  &GameMatcher::CrossSpriteExistingTimerComplete()}));
    for (GameEntity* part : due.GetEntities()) {
        if (part == nullptr) continue;
        // The time bounds depend on the animation and the part type, while the sprite count
        // depends on the part's view id, so both lookups are needed.
        const Configs::AnimationPartTypeConfig* record =
            config_.GetAnimationPartTypesConfig(animation, part->bodyPart().Value);
        const Configs::BodyPartConfig* partConfig = config_.GetBodyPartConfig(part->bodyPartViewId().Value);
        // A part skipped here keeps its flag and is looked at again on the next run.
        if (record == nullptr || partConfig == nullptr) continue;
        auto& random = Platform::Engine::Engine::Current().random();
        part->ReplaceCrossSpriteExistingTimer(
            random.Range(record->MinimumCrossSpriteTime, record->MaximumCrossSpriteTime));
        part->isCrossSpriteExistingTimerComplete(false);
        // The upper bound is exclusive: a count of 3 gives 0, 1 or 2. The current index is not
        // excluded, so the same sprite may come up twice in a row.
        part->ReplaceBodyPartViewSpriteIndex(random.Range(0, partConfig->CrossSpritesCount));
    }
}

} // namespace Vorek::Animations::BodyParts
