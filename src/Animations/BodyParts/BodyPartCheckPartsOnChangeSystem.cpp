/*
 * Widens one change into a recheck of the whole body: when either trigger fires, all parts not yet
 * destructed get the CheckBodyParts flag. Setting that flag is not itself a trigger, so the system
 * does not set itself off again.
 */
#include "Animations/BodyParts/BodyPartCheckPartsOnChangeSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

BodyPartCheckPartsOnChangeSystem::BodyPartCheckPartsOnChangeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({
          Platform::Ecs::Added(GameMatcher::NewBodyPart()),
          Platform::Ecs::Added(GameMatcher::AnimationState()),
      })),
      contexts_(contexts)
{
}

// The collected entities serve only as a signal, so none is filtered out.
bool BodyPartCheckPartsOnChangeSystem::Filter(GameEntity&) { return true; }

void BodyPartCheckPartsOnChangeSystem::Execute(std::vector<GameEntity*>&)
{
    // No type is tested here, so "Root" is flagged too.
    auto& parts = contexts_.game->GetGroup(GameMatcher::BodyPart().NoneOf({&GameMatcher::Destructed()}));
    for (GameEntity* part : parts.GetEntities())
        if (part != nullptr) part->isCheckBodyParts(true);
}

} // namespace Vorek::Animations::BodyParts
