#pragma once

// The preparation and the checks of a story once its graphs are read (StoryLoader).

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/StoryReport.h"
#include "Platform/Core/Json.h"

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
    // Each node's authored fields, in graph order.
    std::vector<nlohmann::json> fields;
    std::vector<ReactionEntry> reactions;
};

// Fills the reaction and script records of `config` from the graphs and reports every
// fault of the story.
void PrepareAndCheck(ReactionsLogicConfig& config, const std::vector<LoadedGraph>& graphs, StoryReport& report);

} // namespace Vorek::Configs::StoryChecks
