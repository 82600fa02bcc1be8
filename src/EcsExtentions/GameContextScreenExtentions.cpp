/*
 * Finds an entity by identifier and returns it only if it carries the plane flag, Position and
 * Rotation, so a caller can read both components after one null check.
 */
#include "EcsExtentions/GameContextScreenExtentions.h"

#include "Contexts/ContextsExtensions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"

namespace Vorek::EcsExtentions {

GameEntity* GameContextScreenExtentions::GetScreenToWorldPlane(GameContext& context, std::uint64_t planeId)
{
    GameEntity* plane = ContextsExtensions::GetEntityWithUnsavableId(context, planeId);
    if (plane == nullptr || !plane->isIsScreenToWorldPlane() || !plane->hasPosition() || !plane->hasRotation())
        return nullptr;
    return plane;
}

} // namespace Vorek::EcsExtentions
