#pragma once

// The asset of a self-controlled story node: a node that runs its own step when the
// script reaches it and decides itself, when its reaction fires, where the script
// goes on. The kinds are story configurations of their own, named in the story's
// manifest and bound to their nodes by the nodes' "config" field.
//
// Each script container keeps its progress at such a node on a runtime data entity:
// a savable game entity tagged "<container id>_<node id>", found again by its tag.
// The condition of the node's reaction may leave named results on it for the
// DefineNextNode of the command that follows.

#include "Configs/SerializedAsset.h"
#include "Platform/Graph/GraphAsset.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Contexts;
class GameEntity;
class LogicConfigEntity;

namespace Vorek::Configs {

class ScriptableObjectLogicConfig : public SerializedAsset, public Platform::Graph::GraphAsset {
public:
    // The asset's name in the story's manifest.
    std::string name;
    std::string LogicConfigName;
    std::string LogicConfigDescription;
    // game component indices its reaction is offered under; none when unset.
    std::optional<std::set<int>> ComponentIndices;

    // The names of the node's branch outputs, in order; none for a node without branches.
    virtual std::optional<std::vector<std::string>> GetBranches() const { return std::nullopt; }

    // The node's own step when the script walk reaches it.
    virtual void ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity& nodeEntity,
                               std::uint64_t triggeredObjectId, std::uint64_t processDataId, int hash) const = 0;
    // Moves the script on when the node's reaction fires; names the next node through
    // the node's GetConnectionByName.
    virtual void DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity, int hash) const = 0;
    // Whether the node's reaction may fire for this condition request: the verdict of
    // the reaction's single condition node. A kind without a condition of its own
    // never lets its reaction fire. The container is null when the request names none.
    virtual bool CanExecuteCondition(Contexts& contexts, LogicConfigEntity& conditionNode,
                                     LogicConfigEntity* eventDataContainer,
                                     LogicConfigEntity& checkReactionRequest) const
    {
        (void)contexts;
        (void)conditionNode;
        (void)eventDataContainer;
        (void)checkReactionRequest;
        return false;
    }

    // The container's data entity for its current node: the live one (neither
    // Destructed nor ProcessedScriptableLogicData) with its runtime-data tag, else a
    // new savable one that takes the tag over (isCreated true).
    virtual GameEntity& GetOrCreateDataEntity(bool& isCreated, Contexts& contexts,
                                              GameEntity& scriptModeContainerEntity) const;

    // "<container id in decimal>_<node id>".
    static std::string GetScriptNodeRuntimeDataId(std::uint64_t scriptContainerId, const std::string& nodeId);
    // Adds or overwrites one named result (the results map comes from a shared pool).
    static void AddConditionResultToDataEntity(GameEntity& dataEntity, const std::string& key, bool value);
    // False when the entity, its results or the key are missing.
    static bool GetConditionResult(const GameEntity* dataEntity, const std::string& key);
    // Gives the results map back to its pool and removes the component.
    static void ClearConditionDataEntity(GameEntity* dataEntity);
};

} // namespace Vorek::Configs
