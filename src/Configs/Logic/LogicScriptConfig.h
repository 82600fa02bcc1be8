#pragma once

#include <string>
#include <vector>

namespace Vorek::Configs {

// The record of one script graph.
struct LogicScriptConfig {
    // The script's name (its graph's name) and its key in ReactionsLogicConfig.LogicScripts.
    std::string Name;
    // The UIDs of the graph's script nodes, in graph order.
    std::vector<std::string> ScriptNodes;
    // The id the script starts at (its start node's ID).
    std::string StartNode;
};

} // namespace Vorek::Configs
