#pragma once

// The story: every authored graph (script, trigger and reaction graphs), the records
// prepared from them (one per reaction and one per script), the constants and
// self-controlled configurations the nodes name, and the table from node UID to node
// that the start-up build and the runtime read. Read from the content folder's
// ReactionsLogicConfig.json and the graph files it lists (StoryLoader).

#include "Configs/ConfigurableScriptableObject.h"
#include "Configs/Logic/LogicScriptConfig.h"
#include "Configs/Logic/ReactionConfig.h"
#include "Configs/Logic/ScriptLogicGraph.h"
#include "Configs/Logic/ScriptableObjectLogicConfig.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Graph/GraphAsset.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Configs {

class InscriptionScriptLogic;

class ReactionsLogicConfig : public ConfigurableScriptableObject, public Platform::Graph::GraphAssetTable {
public:
    // The root script graph; its name is the root script's name.
    std::shared_ptr<ScriptLogicGraph> RootGraph;
    // UID -> node of every graph of reactionGraphs; rebuilt by Initialize.
    Platform::Core::OrderedMap<std::string, Platform::Graph::Node*> logicNodes;
    // Self-controlled node UID -> its configuration.
    Platform::Core::OrderedMap<std::string, std::shared_ptr<ScriptableObjectLogicConfig>> scriptableObjectLogicConfigsByNodes;
    // Emptied by Initialize and not filled while the game runs.
    Platform::Core::OrderedMap<std::string, ScriptLogicGraph*> logicNodeGraphs;
    // Pool name -> the component indices of the reactions bound to it.
    Platform::Core::OrderedMap<std::string, std::set<int>> allComponentIndicesInPool;
    Platform::Core::OrderedMap<std::string, LogicScriptConfig> LogicScripts;
    // Where the script graphs are kept while authoring; not read by the game.
    std::string LogicScriptsPath;
    // Every graph whose nodes are addressed by UID.
    std::vector<std::shared_ptr<ScriptLogicGraph>> reactionGraphs;
    // Reaction name -> prepared record.
    Platform::Core::OrderedMap<std::string, std::shared_ptr<ReactionConfig>> Reactions;
    // The constants and configurations that nodes name ("@name"), by name.
    Platform::Core::OrderedMap<std::string, std::shared_ptr<Platform::Graph::GraphAsset>> namedAssets;
    // The inscription logic assets (each kind's script and modifiers), by name; the
    // rooms configuration names them.
    Platform::Core::OrderedMap<std::string, std::shared_ptr<InscriptionScriptLogic>> InscriptionLogics;

    // Indexes every node of every graph by its UID. A UID met again is logged (the
    // graph's name, then the fault) and the first node keeps it.
    void Initialize();

    // The node with that UID when it is a T; null otherwise.
    template <class T>
    T* GetNode(std::string_view uid) const
    {
        const auto found = logicNodes.find(std::string(uid));
        if (found == logicNodes.end()) return nullptr;
        return dynamic_cast<T*>(found->second);
    }

    // The configuration bound to a self-controlled node; null when none is.
    ScriptableObjectLogicConfig* GetScriptableObjectLogicConfig(const std::string& scriptNodeId) const;

    // The records ship prepared: nothing to do while the game runs.
    void Configure() override {}

    std::shared_ptr<const Platform::Graph::GraphAsset> FindAsset(std::string_view name) const override;

    // The preparation of one reaction's record from its graph nodes (in graph order):
    // levels by the longest path from the root, condition nodes deepest first, action
    // nodes, component indices, and the pools' index sets. False, with nothing made,
    // when the nodes have no root. The graph must be free of cycles.
    bool InitializeReactionConfig(const std::vector<Platform::Graph::Node*>& nodes, const std::string& reactionName,
                                  ReactionConfig& record);

    // Authoring utilities: log whether a pool has its indices, which graph holds a
    // node, and the indexed restart-availability selectors.
    void ComponentIndicesInPool(const std::string& poolName) const;
    void FindGraphByNode(const std::string& nodeId) const;
    void FindNodesOf() const;
    // The graph of reactionGraphs with that name; null when none.
    ScriptLogicGraph* GetGraph(std::string_view name) const;
};

} // namespace Vorek::Configs
