/*
 * Tilts new body parts at random, so that parts sharing a look need not stand at the same angle.
 * BodyPartQueries picks the parts and finds each one's look; the callback here only draws the
 * angle and stores it.
 */
#include "Animations/BodyParts/SetBodyPartRotationOffsetSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

SetBodyPartRotationOffsetSystem::SetBodyPartRotationOffsetSystem(Contexts& contexts,
                                                                 const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

void SetBodyPartRotationOffsetSystem::Execute()
{
    BodyPartQueries::ForEachNewPartLook(*contexts_.game, config_,
                                        [](GameEntity& part, const Configs::AnimationPartObjectConfig& look) {
                                            const float angle = Platform::Engine::Engine::Current().random().Range(
                                                look.minimumAngle, look.maximumAngle);
                                            // Only z is turned. With limits of -10 and 10, a draw
                                            // of 4 stores {0, 0, 4}, replacing an earlier offset
                                            // and not adding to it.
                                            part.ReplaceBodyPartRotationOffset({0.0f, 0.0f, angle});
                                        });
}

} // namespace Vorek::Animations::BodyParts
