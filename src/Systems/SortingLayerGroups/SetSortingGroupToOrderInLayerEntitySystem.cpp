/*
 * Gives default membership to entities that have an OrderInLayer but no group. The added component
 * takes them out of ungrouped_, so each is handled once unless it loses its membership again.
 */
#include "Systems/SortingLayerGroups/SetSortingGroupToOrderInLayerEntitySystem.h"

#include "Contexts/Contexts.h"

namespace Vorek::Systems::SortingLayerGroups {

SetSortingGroupToOrderInLayerEntitySystem::SetSortingGroupToOrderInLayerEntitySystem(Contexts& contexts)
    : ungrouped_(contexts.game->GetGroup(GameMatcher::OrderInLayer().NoneOf({&GameMatcher::SortingGroupMember()})))
{
}

void SetSortingGroupToOrderInLayerEntitySystem::Execute()
{
    if (ungrouped_.count() == 0) return;
    for (GameEntity* entity : ungrouped_.GetEntities(buffer_)) entity->AddSortingGroupMember(0);
    buffer_.clear();
}

} // namespace Vorek::Systems::SortingLayerGroups
