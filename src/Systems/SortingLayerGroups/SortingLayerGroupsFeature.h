#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::SortingLayerGroups {

// Turns each drawable entity's group and order inside the group into its drawing
// order (OrderInLayer.Value). Runs after the frame's changes and cleanups, before
// the view events, so a change reaches the views in the frame it was made. In this
// order: group 0 for entities without a group, the evaluation of the groups asked
// for, the touch of the members of groups whose extremes moved, and the values.
class SortingLayerGroupsFeature final : public Feature {
public:
    explicit SortingLayerGroupsFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::SortingLayerGroups
