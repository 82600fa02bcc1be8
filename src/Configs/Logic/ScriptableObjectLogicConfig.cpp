/*
 * Keeps the runtime data entity of a self-controlled node: finds or makes it by its tag, and
 * stores named condition results on it in maps borrowed from a pool. The tag joins the container's
 * id and the node's id, so two containers at the same node keep separate progress. Results are
 * added to the entity, read back by key and finally cleared, which returns the map to the pool.
 */
#include "Configs/Logic/ScriptableObjectLogicConfig.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Services/Pool/SharedCollectionPool.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <string>

namespace Vorek::Configs {

namespace {

// Spawn and Despawn have to use the same pool, so both reach it through this one function-local
// object.
Services::Pool::SharedCollectionPool<ConditionMap>& ResultsPool()
{
    static Services::Pool::SharedCollectionPool<ConditionMap> pool;
    return pool;
}

} // namespace

GameEntity& ScriptableObjectLogicConfig::GetOrCreateDataEntity(bool& isCreated, Contexts& contexts,
                                                               GameEntity& scriptModeContainerEntity) const
{
    // A missing id counts as 0 and a missing script mode as an empty node id, which together give
    // the tag "0_".
    const std::uint64_t containerId =
        scriptModeContainerEntity.hasUnsavableId() ? scriptModeContainerEntity.unsavableId().Value : 0;
    const std::string nodeId =
        scriptModeContainerEntity.hasLogicScriptMode() ? scriptModeContainerEntity.logicScriptMode().ScriptNodeId
                                                       : std::string();
    const std::string id = GetScriptNodeRuntimeDataId(containerId, nodeId);
    if (GameEntity* found = ::ContextsExtensions::GetEntityWithTag(*contexts.game, id)) {
        if (!found->isDestructed() && !found->isProcessedScriptableLogicData()) {
            isCreated = false;
            return *found;
        }
        // A finished or dying one gives its tag to the fresh one.
        found->RemoveTag();
    }
    GameEntity& created = contexts.game->CreateEntity();
    created.AddTag(id);
    created.isSavableEntity(true);
    isCreated = true;
    return created;
}

std::string ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(std::uint64_t scriptContainerId,
                                                                    const std::string& nodeId)
{
    // Written in one go into a string made at its final size: every condition and move
    // of a self-controlled node asks.
    char digits[20];
    // The largest 64-bit value has 20 digits, so the buffer is big enough and the error code needs
    // no check.
    const auto written = std::to_chars(digits, digits + sizeof digits, scriptContainerId).ptr;
    const auto length = static_cast<std::size_t>(written - digits);
    // Filled with '_' at full length; the two copies leave just the separator. Container 42 and
    // node "n7" give 2 + 1 + 2 = 5 characters, "42_n7".
    std::string id(length + 1 + nodeId.size(), '_');
    std::memcpy(id.data(), digits, length);
    std::memcpy(id.data() + length + 1, nodeId.data(), nodeId.size());
    return id;
}

void ScriptableObjectLogicConfig::AddConditionResultToDataEntity(GameEntity& dataEntity, const std::string& key,
                                                                 bool value)
{
    // The component can be present without a map, so both are checked. An existing map is kept,
    // and results under other keys stay in it.
    if (!dataEntity.hasScriptableObjectLogicConditionResults() ||
        !dataEntity.scriptableObjectLogicConditionResults().ConditionResults)
        dataEntity.ReplaceScriptableObjectLogicConditionResults(ResultsPool().Spawn());
    dataEntity.scriptableObjectLogicConditionResults().ConditionResults->insert_or_assign(key, value);
}

bool ScriptableObjectLogicConfig::GetConditionResult(const GameEntity* dataEntity, const std::string& key)
{
    if (dataEntity == nullptr || !dataEntity->hasScriptableObjectLogicConditionResults()) return false;
    return dataEntity->scriptableObjectLogicConditionResults().GetResult(key);
}

void ScriptableObjectLogicConfig::ClearConditionDataEntity(GameEntity* dataEntity)
{
    if (dataEntity == nullptr || !dataEntity->hasScriptableObjectLogicConditionResults()) return;
    // The map goes back first, because the component is what still refers to it.
    ResultsPool().Despawn(dataEntity->scriptableObjectLogicConditionResults().ConditionResults);
    dataEntity->RemoveScriptableObjectLogicConditionResults();
}

} // namespace Vorek::Configs
