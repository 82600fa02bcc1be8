/*
 * Gives new body parts a random lifetime between the minimumTime and maximumTime of their look.
 * When that timer completes, RemoveBodyPartTimerSystem destroys the part.
 */
#include "Animations/BodyParts/SetBodyPartTimerSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

SetBodyPartTimerSystem::SetBodyPartTimerSystem(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

void SetBodyPartTimerSystem::Execute()
{
    BodyPartQueries::ForEachNewPartLook(*contexts_.game, config_,
                                        [](GameEntity& part, const Configs::AnimationPartObjectConfig& look) {
                                            // The draw is made per part, so parts with the same
                                            // look can expire at different moments. Replace
                                            // overwrites a running timer if the part has one.
                                            part.ReplaceTimer(Platform::Engine::Engine::Current().random().Range(
                                                look.minimumTime, look.maximumTime));
                                        });
}

} // namespace Vorek::Animations::BodyParts
