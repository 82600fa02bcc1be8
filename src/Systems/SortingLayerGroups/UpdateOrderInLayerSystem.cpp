/*
 * Combines a member's own order with its group's position and modifier into the final drawing
 * order. The group is looked up by the number in SortingGroupMember, and the result goes back into
 * the component that triggers this system.
 */
#include "Systems/SortingLayerGroups/UpdateOrderInLayerSystem.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

namespace Vorek::Systems::SortingLayerGroups {

using Platform::Ecs::Added;

UpdateOrderInLayerSystem::UpdateOrderInLayerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({Added(GameMatcher::OrderInLayer()), Added(GameMatcher::SortingGroupMember())})),
      calculations_(*contexts.calculations)
{
}

bool UpdateOrderInLayerSystem::Filter(GameEntity& entity)
{
    // An entity may have lost either component since it was collected, and Execute reads both
    // unchecked.
    return entity.hasOrderInLayer() && entity.hasSortingGroupMember();
}

void UpdateOrderInLayerSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* member : entities) {
        const CalculationsEntity* sortingGroup =
            ContextsExtensions::GetEntityWithSortingGroup(calculations_, member->sortingGroupMember().Order);
        if (sortingGroup == nullptr) continue;
        const SortingGroupComponent& group = sortingGroup->sortingGroup();
        const int defaultValue = member->orderInLayer().DefaultValue;
        // An order of 5 in group 2, whose smallest order is -3, gives 5 + 2 × 181 + 3 = 370.
        // DefaultValue is written back unchanged, so a later pass starts from it and never adds
        // the band twice.
        member->ReplaceOrderInLayer(
            defaultValue + group.SortingGroupOrder * Constants::SortingOrder::MaximumSortingGroupRange + group.GroupMembersModifier,
            defaultValue);
    }
    // The writes above were collected again; they need no second pass.
    collector().ClearCollectedEntities();
}

} // namespace Vorek::Systems::SortingLayerGroups
