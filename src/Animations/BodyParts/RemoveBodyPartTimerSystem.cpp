/*
 * Ends body parts whose timer has completed: each frame it collects the BodyPart entities that
 * carry TimerComplete and passes them to BodyPartQueries::DestroyPart.
 */
#include "Animations/BodyParts/RemoveBodyPartTimerSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

RemoveBodyPartTimerSystem::RemoveBodyPartTimerSystem(Contexts& contexts) : contexts_(contexts) {}

void RemoveBodyPartTimerSystem::Execute()
{
    // Leaving out Destructed parts means one that is already marked is not destroyed a second time
    // while its entity still exists.
    auto& expired = contexts_.game->GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::TimerComplete()})
                                                 .NoneOf({&GameMatcher::Destructed()}));
    for (GameEntity* part : expired.GetEntities())
        if (part != nullptr) BodyPartQueries::DestroyPart(*part, *contexts_.game);
}

} // namespace Vorek::Animations::BodyParts
