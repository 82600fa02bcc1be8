/*
 * Makes the pool requests that SelectLogicReactionsFromPoolSystem works through, and reads the
 * priority they are given. A request is an entity of its own, tied to its container by the
 * container's UnsavableId rather than by a pointer.
 */
#include "Systems/LogicSystems/ReactionsPool/SelectReactionsFromPoolExtentions.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"

#include <climits>

namespace Vorek::Systems::LogicSystems {

int SelectReactionsFromPoolExtentions::GetGraphPriority(GameEntity& graphUser)
{
    if (graphUser.hasLogicScriptMode()) return graphUser.logicScriptMode().Prioriy;
    Platform::Engine::Debug::LogError("Can't find script mode: " + graphUser.ToString());
    return INT_MIN;
}

LogicConfigEntity* SelectReactionsFromPoolExtentions::AddSelectReactionsFromPool(LogicConfigEntity& eventDataContainer,
                                                                                 LogicConfigContext& logicConfig,
                                                                                 const std::string& poolId, int priority,
                                                                                 std::uint64_t graphEntityId)
{
    // This flag is what the collector of SelectLogicReactionsFromPoolSystem watches. It is set
    // before the id test, so a container without an id is flagged too, and that system then skips
    // it.
    eventDataContainer.isSelectReactionsFromPoolsParent(true);
    if (!eventDataContainer.hasUnsavableId()) {
        Platform::Engine::Debug::LogError("Can't find id on eventDataContainer: " + eventDataContainer.ToString());
        return nullptr;
    }
    LogicConfigEntity& request = logicConfig.CreateEntity();
    request.AddSelectReactionsFromPool(poolId, priority, eventDataContainer.unsavableId().Value);
    request.AddGraphEntityId(graphEntityId);
    // The entity was created in the context, so the caller may ignore the pointer, as AskGraphUser
    // does.
    return &request;
}

void SelectReactionsFromPoolExtentions::RemoveSelectReactionsFromPool(LogicConfigEntity& entity, const std::string& text)
{
    (void)entity;
    (void)text;
}

void SelectReactionsFromPoolExtentions::CopyToClipboard(const std::string& text) { (void)text; }

} // namespace Vorek::Systems::LogicSystems
