/*
 * Indexes the nodes of the story graphs by UID and turns one reaction's nodes into its prepared
 * record. Initialize fills the table that GetNode and FindNodesOf read, so it has to run before
 * them and again after reactionGraphs changes. The lookups by graph or asset name search their own
 * containers and do not depend on it. InitializeReactionConfig works from the nodes it is handed,
 * fills the caller's record and adds its component indices to the pool table that reactions share.
 */
#include "Configs/Logic/ReactionsLogicConfig.h"

#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ReactionConditionsEditor/NodeLevelFinder.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>

namespace Vorek::Configs {

using Platform::Engine::Debug;

void ReactionsLogicConfig::Initialize()
{
    // The table holds raw pointers into the graphs. It is emptied first because try_emplace would
    // otherwise keep an old entry, even one whose graph is gone.
    logicNodes.clear();
    logicNodeGraphs.clear();
    for (const auto& graph : reactionGraphs) {
        if (!graph) continue;
        for (const auto& node : graph->nodes()) {
            if (logicNodes.try_emplace(node->UID(), node.get()).second) continue;
            Debug::LogError(graph->name());
            Debug::LogError("An item with the same key has already been added. Key: " + node->UID());
        }
    }
}

ScriptableObjectLogicConfig* ReactionsLogicConfig::GetScriptableObjectLogicConfig(const std::string& scriptNodeId) const
{
    const auto found = scriptableObjectLogicConfigsByNodes.find(scriptNodeId);
    return found == scriptableObjectLogicConfigsByNodes.end() ? nullptr : found->second.get();
}

std::shared_ptr<const Platform::Graph::GraphAsset> ReactionsLogicConfig::FindAsset(std::string_view name) const
{
    // Named assets come first: a graph that shares its name with one of them is reached through
    // GetGraph, not from here.
    const auto found = namedAssets.find(std::string(name));
    if (found != namedAssets.end()) return found->second;
    for (const auto& graph : reactionGraphs)
        if (graph && graph->name() == name) return graph;
    return nullptr;
}

void ReactionsLogicConfig::ComponentIndicesInPool(const std::string& poolName) const
{
    Debug::Log(allComponentIndicesInPool.contains(poolName) ? "Pool " + poolName + " has component indices"
                                                             : "Pool " + poolName + " has no component indices");
}

void ReactionsLogicConfig::FindGraphByNode(const std::string& nodeId) const
{
    // Searches the graphs themselves, so it works before Initialize too. The first graph that
    // holds the node is logged.
    for (const auto& graph : reactionGraphs) {
        if (graph && graph->FindNode(nodeId) != nullptr) {
            Debug::Log(graph->name());
            return;
        }
    }
    Debug::Log("Cand find");
}

bool ReactionsLogicConfig::InitializeReactionConfig(const std::vector<Platform::Graph::Node*>& nodes,
                                                   const std::string& reactionName, ReactionConfig& record)
{
    using namespace ReactionConditionsEditor;
    using Platform::Graph::Node;
    // The first root in graph order counts. Without one the function leaves before it touches the
    // record.
    const auto root = std::find_if(nodes.begin(), nodes.end(),
                                   [](const Node* node) { return dynamic_cast<const IReactionConditionRootNode*>(node); });
    if (root == nodes.end()) return false;
    record.Name = reactionName;

    // The checks have refused a cycle before this runs.
    Platform::Core::OrderedMap<std::string, int> levels;
    // Levels count from 1 at the node feeding the root. A node that feeds one node at level 1 and
    // another at level 2 gets 3, by the longer path.
    if (const Node* input = dynamic_cast<const IReactionConditionRootNode*>(*root)->GetInputRootNode())
        levels = NodeLevelFinder::FindLevels(*input, 1);
    levels.insert_or_assign((*root)->UID(), 0);
    record.nodeHierarchiLevels.clear();
    for (const Node* node : nodes)
        if (const auto found = levels.find(node->UID()); found != levels.end())
            record.nodeHierarchiLevels.insert_or_assign(node->UID(), found->second);

    std::vector<const Node*> conditions;
    for (const Node* node : nodes)
        if (dynamic_cast<const IConditionLogicNode*>(node) != nullptr) conditions.push_back(node);
    // A condition node that does not lead to the root has no level and is sorted as 0, next to the
    // root.
    const auto levelOf = [&](const Node* node) {
        const auto found = levels.find(node->UID());
        return found == levels.end() ? 0 : found->second;
    };
    // Sorted upwards and then reversed, so nodes of equal level end in reverse graph order: A at
    // 1, B at 2 and C at 2 become C, B, A.
    std::stable_sort(conditions.begin(), conditions.end(),
                     [&](const Node* a, const Node* b) { return levelOf(a) < levelOf(b); });
    std::reverse(conditions.begin(), conditions.end());
    record.conditionNodes.clear();
    for (const Node* node : conditions) record.conditionNodes.push_back(node->UID());

    record.actionNodes.clear();
    for (const Node* node : nodes)
        if (dynamic_cast<const IActionLogicNode*>(node) != nullptr) record.actionNodes.push_back(node->UID());
    record.initializableNodes.clear();

    const auto logUnread = [](const Node& node, const std::exception& error) {
        Debug::LogError(error.what());
        Debug::Log("For node: " + node.DisplayName() + " in script: " + node.graph().name() + "; " + node.UID());
    };
    record.ComponentIndices.clear();
    for (const Node* node : nodes)
        if (const auto* single = dynamic_cast<const IComponentIndexContainer*>(node)) {
            try {
                record.ComponentIndices.push_back(single->ComponentIndex());
            } catch (const std::exception& error) {
                logUnread(*node, error);
                record.ComponentIndices.push_back(0);
            }
        }
    for (const Node* node : nodes)
        if (const auto* several = dynamic_cast<const IComponentIndexesContainer*>(node)) {
            try {
                for (int index : several->ComponentIndices()) record.ComponentIndices.push_back(index);
            } catch (const std::exception& error) {
                logUnread(*node, error);
            }
        }

    // Indices are only added here, since other reactions of the pool share the set.
    for (const std::string& pool : record.ReactionPools)
        allComponentIndicesInPool[pool].insert(record.ComponentIndices.begin(), record.ComponentIndices.end());
    return true;
}

void ReactionsLogicConfig::FindNodesOf() const
{
    for (const auto& [uid, node] : logicNodes)
        if (node->typeName() == "IsRestartAvailable") Debug::Log(uid);
}

ScriptLogicGraph* ReactionsLogicConfig::GetGraph(std::string_view name) const
{
    for (const auto& graph : reactionGraphs)
        if (graph && graph->name() == name) return graph.get();
    return nullptr;
}

} // namespace Vorek::Configs
