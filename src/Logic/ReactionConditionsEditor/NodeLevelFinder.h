#pragma once

#include "Platform/Core/OrderedMap.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Vorek::Platform::Graph {
class Node;
}

namespace Vorek::ReactionConditionsEditor {

// A condition graph that feeds itself.
class ConditionGraphCycleError : public std::invalid_argument {
public:
    ConditionGraphCycleError(std::vector<std::string> cycle, const std::string& message)
        : std::invalid_argument(message), cycle_(std::move(cycle))
    {
    }
    // A node on the cycle.
    const std::string& nodeUid() const { return cycle_.front(); }
    // The nodes of the cycle found, each feeding the one before it, the last feeding
    // the first.
    const std::vector<std::string>& cycle() const { return cycle_; }

private:
    std::vector<std::string> cycle_;
};

class NodeLevelFinder {
public:
    // The level of every node that feeds `rootNode`, directly or not, and of the node
    // itself: `startIndex` for the node, and for every other node `startIndex` plus
    // the length of the longest path from `rootNode` to it along incoming
    // connections. So each node's level is greater than that of every node it feeds.
    // Entries come in a topological order, `rootNode` first. Linear in the nodes and
    // connections reached; throws ConditionGraphCycleError when they hold a cycle.
    static Platform::Core::OrderedMap<std::string, int> FindLevels(const Platform::Graph::Node& rootNode, int startIndex);
};

} // namespace Vorek::ReactionConditionsEditor
