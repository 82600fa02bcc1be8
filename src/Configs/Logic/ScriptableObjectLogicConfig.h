#pragma once

// The asset of a self-controlled story node: a node that runs its own step when the
// script reaches it and decides itself, when its reaction fires, where the script
// goes on. The kinds are story configurations of their own, named in the story's
// manifest and bound to their nodes by the nodes' "config" field.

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
};

} // namespace Vorek::Configs
