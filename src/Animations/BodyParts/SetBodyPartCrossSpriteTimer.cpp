/*
 * Draws a random sprite swap delay for new body parts and stores it in CrossSpriteExistingTimer.
 * The range comes from the config record for the animation in force and the part's type, so
 * without an animation state nothing is drawn.
 */
#include "Animations/BodyParts/SetBodyPartCrossSpriteTimer.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

SetBodyPartCrossSpriteTimer::SetBodyPartCrossSpriteTimer(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

void SetBodyPartCrossSpriteTimer::Execute()
{
    GameContext& game = *contexts_.game;
    if (!game.hasAnimationState()) return;
    const std::string& animation = game.animationState().Value;
    // A part that already has the timer is left out, so it keeps its first draw even if it stays
    // new for several frames.
    auto& parts = game.GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::NewBodyPart()})
                                    .NoneOf({&GameMatcher::Destructed(), &GameMatcher::CrossSpriteExistingTimer()}));
    for (GameEntity* part : parts.GetEntities()) {
        if (part == nullptr) continue;
        const Configs::AnimationPartTypeConfig* record =
            config_.GetAnimationPartTypesConfig(animation, part->bodyPart().Value);
        // A part without a record gets no timer and is looked up again next frame if it is still
        // new.
        if (record == nullptr) continue;
        part->AddCrossSpriteExistingTimer(Platform::Engine::Engine::Current().random().Range(
            record->MinimumCrossSpriteTime, record->MaximumCrossSpriteTime));
    }
}

} // namespace Vorek::Animations::BodyParts
