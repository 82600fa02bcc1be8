/*
 * Refreshes the stored extremes of sorting groups from the order counts that
 * SortingGroupMemberDataProcessor maintains. Execute only reads the requests and Cleanup destroys
 * them, so both walk the same group and share buffer_, which is left empty between calls.
 */
#include "Systems/SortingLayerGroups/SortingGroupUpdateRequestSystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

namespace Vorek::Systems::SortingLayerGroups {

SortingGroupUpdateRequestSystem::SortingGroupUpdateRequestSystem(Contexts& contexts)
    : calculations_(*contexts.calculations),
      requests_(contexts.calculations->GetGroup(CalculationsMatcher::SorgingGroupUpdateRequest()))
{
}

void SortingGroupUpdateRequestSystem::Execute()
{
    if (requests_.count() == 0 || !calculations_.hasSortingGroupsData()) return;
    const auto& sortedOrders = *calculations_.sortingGroupsData().SortedOrdersBySortignGroup;
    for (CalculationsEntity* request : requests_.GetEntities(buffer_)) {
        const int group = request->sorgingGroupUpdateRequest().SortingGroupId;
        const auto found = sortedOrders.find(group);
        // A group whose last member has left has no map any more and keeps its previous extremes.
        if (found == sortedOrders.end() || !found->second || found->second->empty()) continue;
        // std::map sorts its keys, so the first and last are the extremes. This holds because an
        // order is erased once its count reaches zero.
        const int minimum = found->second->begin()->first;
        const int maximum = found->second->rbegin()->first;
        CalculationsEntity* sortingGroup = ContextsExtensions::GetEntityWithSortingGroup(calculations_, group);
        if (sortingGroup == nullptr) continue;
        const SortingGroupComponent& current = sortingGroup->sortingGroup();
        // Skipping equal extremes spares the members a needless touch. A new group starts with
        // zeros, which already suit members that all have order 0.
        if (current.MinimumSortingGroupMember == minimum && current.MaximumSortingGroupMember == maximum) continue;
        // Orders from -3 to 5 give a modifier of 3, which shifts them to 0 to 8.
        sortingGroup->ReplaceSortingGroup(group, minimum, maximum, -minimum);
    }
    buffer_.clear();
}

void SortingGroupUpdateRequestSystem::Cleanup()
{
    if (requests_.count() == 0) return;
    for (CalculationsEntity* request : requests_.GetEntities(buffer_)) request->Destroy();
    buffer_.clear();
}

} // namespace Vorek::Systems::SortingLayerGroups
