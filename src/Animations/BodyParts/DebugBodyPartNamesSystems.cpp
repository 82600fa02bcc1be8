/*
 * Loops over the body parts without reading or changing them.
 */
#include "Animations/BodyParts/DebugBodyPartNamesSystems.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

DebugBodyPartNamesSystems::DebugBodyPartNamesSystems(Contexts& contexts) : contexts_(contexts) {}

void DebugBodyPartNamesSystems::Execute()
{
    // The matcher does not exclude Destructed parts, so those are visited too. The attribute keeps
    // the unused loop variable from raising a compiler warning.
    for ([[maybe_unused]] GameEntity* part : contexts_.game->GetGroup(GameMatcher::BodyPart()).GetEntities()) {
    }
}

} // namespace Vorek::Animations::BodyParts
