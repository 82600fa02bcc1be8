#pragma once

// The preparation and the checks of a story once its graphs are read (StoryLoader).

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/StoryReport.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vorek::Configs::StoryChecks {

// A reaction as its graph file lists it.
struct ReactionEntry {
    std::string name;
    // Left out: every node of the graph.
    std::optional<std::vector<std::string>> nodes;
    // Left out: the pool its root is bound to.
    std::optional<std::vector<std::string>> pools;
    bool isScriptReaction = false;
    std::string scriptName;
    ::LogicReactionType reactionType{};
};

// A graph as read from its file.
struct LoadedGraph {
    std::shared_ptr<ScriptLogicGraph> graph;
    // The file as the manifest names it.
    std::string file;
    // Each node's authored fields, by UID.
    std::unordered_map<std::string, nlohmann::json> fieldsByUid;
    std::vector<ReactionEntry> reactions;
};

// Node UID -> level, by the longest path from the root through the nodes that feed
// it: the root 0, its input 1. Nodes on a cycle get no level; they are listed in
// `cycle` (empty when there is none), in graph order.
struct Levels {
    std::unordered_map<const Platform::Graph::Node*, int> levels;
    std::vector<const Platform::Graph::Node*> cycle;
};
Levels FindLevels(const Platform::Graph::Node& root, int startLevel);

// Fills the reaction and script records of `config` from the graphs and reports every
// fault of the story.
void PrepareAndCheck(ReactionsLogicConfig& config, const std::vector<LoadedGraph>& graphs, StoryReport& report);

} // namespace Vorek::Configs::StoryChecks
