/*
 * Passes a changed SortingGroup on to its members by raising a replacement event on each, with the
 * data left as it was. The touch may also post a new update request for the group, but evaluating
 * that finds the extremes unmoved and ends the cycle.
 */
#include "Systems/SortingLayerGroups/UpdateSortingGroupMembersSystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

namespace Vorek::Systems::SortingLayerGroups {

UpdateSortingGroupMembersSystem::UpdateSortingGroupMembersSystem(Contexts& contexts)
    : ReactiveSystem(contexts.calculations->CreateCollector(CalculationsMatcher::SortingGroup())), game_(*contexts.game)
{
}

bool UpdateSortingGroupMembersSystem::Filter(CalculationsEntity& entity) { return entity.hasSortingGroup(); }

void UpdateSortingGroupMembersSystem::Execute(std::vector<CalculationsEntity*>& entities)
{
    for (CalculationsEntity* sortingGroup : entities) {
        // The touch moves each member out of its key and back, so walk a copy.
        const auto& members =
            ContextsExtensions::GetEntitiesWithSortingGroupMember(game_, sortingGroup->sortingGroup().SortingGroupOrder);
        members_.assign(members.begin(), members.end());
        for (GameEntity* member : members_) {
            // The list is a copy, so a member may have lost the component while earlier ones were
            // being touched.
            if (!member->hasSortingGroupMember()) continue;
            member->ReplaceComponent(GameComponentsLookup::SortingGroupMember, &member->sortingGroupMember());
        }
    }
    members_.clear();
}

} // namespace Vorek::Systems::SortingLayerGroups
