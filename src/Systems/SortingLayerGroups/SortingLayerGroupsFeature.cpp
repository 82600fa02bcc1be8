/*
 * Chains the sorting systems so that what one writes is picked up by the next within the same
 * frame.
 */
#include "Systems/SortingLayerGroups/SortingLayerGroupsFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/SortingLayerGroups/SetSortingGroupToOrderInLayerEntitySystem.h"
#include "Systems/SortingLayerGroups/SortingGroupUpdateRequestSystem.h"
#include "Systems/SortingLayerGroups/UpdateOrderInLayerSystem.h"
#include "Systems/SortingLayerGroups/UpdateSortingGroupMembersSystem.h"

namespace Vorek::Systems::SortingLayerGroups {

SortingLayerGroupsFeature::SortingLayerGroupsFeature(Contexts& contexts) : Feature("SortingLayerGroupsFeature")
{
    Add<SetSortingGroupToOrderInLayerEntitySystem>(contexts);
    Add<SortingGroupUpdateRequestSystem>(contexts);
    // Has to stand between its neighbours: it reacts to the SortingGroup replacements made just
    // before, and its touches are what the value system collects.
    Add<UpdateSortingGroupMembersSystem>(contexts);
    Add<UpdateOrderInLayerSystem>(contexts);
}

} // namespace Vorek::Systems::SortingLayerGroups
