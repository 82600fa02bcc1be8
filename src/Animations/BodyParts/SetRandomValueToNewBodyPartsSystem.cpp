/*
 * Turns body parts to a random angle at the moment they become new, by reacting to NewBodyPart
 * being added.
 */
#include "Animations/BodyParts/SetRandomValueToNewBodyPartsSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

SetRandomValueToNewBodyPartsSystem::SetRandomValueToNewBodyPartsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({Platform::Ecs::Added(GameMatcher::NewBodyPart())}))
{
}

bool SetRandomValueToNewBodyPartsSystem::Filter(GameEntity& entity)
{
    // Execute reads the rotation without a check of its own, so parts without one must be dropped
    // here.
    return entity.isNewBodyPart() && entity.hasRotation();
}

void SetRandomValueToNewBodyPartsSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* part : entities) {
        // Working on a copy keeps x and y. A rotation of (0, 0, 90) with a draw of -12 becomes (0,
        // 0, -12): the old z is lost, not added to.
        Platform::Engine::Vector3 rotation = part->rotation().Value;
        rotation.z = Platform::Engine::Engine::Current().random().Range(-50.0f, 50.0f);
        part->ReplaceRotation(rotation);
    }
}

} // namespace Vorek::Animations::BodyParts
