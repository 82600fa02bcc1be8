#pragma once

// The maps and sets of the all-of groups' fired-member records (HappenedScriptTriggers),
// reused instead of allocated each time a trigger graph starts recording. The
// all-of groups take them; clearing a record gives them back.

#include "Platform/Core/OrderedMap.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::ReactionConditionsEditor {

class HappenedScriptTriggersPools {
public:
    using TriggersSet = Platform::Core::OrderedSet<std::string>;
    using TriggersMap = Platform::Core::OrderedMap<std::string, std::shared_ptr<TriggersSet>>;

    // The pools every all-of group and the clearing system share (main thread only).
    static HappenedScriptTriggersPools& Shared();

    // An empty map / set: the most recently returned one when there is one.
    std::shared_ptr<TriggersMap> PopMap();
    std::shared_ptr<TriggersSet> PopSet();
    // Returns every member set of the map, then the map itself, emptied. A null map is
    // ignored, as is a null set.
    void PushMap(std::shared_ptr<TriggersMap> map);
    void PushSet(std::shared_ptr<TriggersSet> set);

    // The collections waiting for reuse.
    std::size_t freeMaps() const { return maps_.size(); }
    std::size_t freeSets() const { return sets_.size(); }

private:
    std::vector<std::shared_ptr<TriggersMap>> maps_;
    std::vector<std::shared_ptr<TriggersSet>> sets_;
};

} // namespace Vorek::ReactionConditionsEditor
