/*
 * Keeps emptied maps and sets on two stacks, so a pop hands out the one pushed last and allocates
 * only when its stack is empty. Clearing is done on the push side, which lets a pop return what it
 * finds unchecked; whoever pushes a collection must not go on filling it.
 */
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/HappenedScriptTriggersPools.h"

#include <utility>

namespace Vorek::ReactionConditionsEditor {

HappenedScriptTriggersPools& HappenedScriptTriggersPools::Shared()
{
    static HappenedScriptTriggersPools pools;
    return pools;
}

std::shared_ptr<HappenedScriptTriggersPools::TriggersMap> HappenedScriptTriggersPools::PopMap()
{
    if (maps_.empty()) return std::make_shared<TriggersMap>();
    std::shared_ptr<TriggersMap> map = std::move(maps_.back());
    maps_.pop_back();
    return map;
}

std::shared_ptr<HappenedScriptTriggersPools::TriggersSet> HappenedScriptTriggersPools::PopSet()
{
    if (sets_.empty()) return std::make_shared<TriggersSet>();
    std::shared_ptr<TriggersSet> set = std::move(sets_.back());
    sets_.pop_back();
    return set;
}

void HappenedScriptTriggersPools::PushMap(std::shared_ptr<TriggersMap> map)
{
    if (!map) return;
    // The sets are moved out before the clear, which would otherwise drop the map's references to
    // them.
    for (auto& [group, set] : *map) PushSet(std::move(set));
    map->clear();
    maps_.push_back(std::move(map));
}

void HappenedScriptTriggersPools::PushSet(std::shared_ptr<TriggersSet> set)
{
    if (!set) return;
    set->clear();
    sets_.push_back(std::move(set));
}

} // namespace Vorek::ReactionConditionsEditor
