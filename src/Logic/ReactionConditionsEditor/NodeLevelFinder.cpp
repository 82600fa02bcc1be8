#include "Logic/ReactionConditionsEditor/NodeLevelFinder.h"

#include "Platform/Graph/Graph.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Vorek::ReactionConditionsEditor {

namespace {

using Platform::Graph::Node;

enum class Mark { OnPath, Done };

struct Frame {
    const Node* node;
    std::vector<Platform::Graph::PortConnection> sources;
    std::size_t next = 0;
};

} // namespace

Platform::Core::OrderedMap<std::string, int> NodeLevelFinder::FindLevels(const Node& rootNode, int startIndex)
{
    // Depth-first along incoming connections; the reverse of the finishing order is a
    // topological order in which every node precedes the nodes that feed it.
    std::unordered_map<const Node*, Mark> marks;
    std::vector<const Node*> finished;
    std::vector<Frame> stack;
    stack.push_back({&rootNode, rootNode.IncomingConnections()});
    marks.emplace(&rootNode, Mark::OnPath);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.sources.size()) {
            marks[top.node] = Mark::Done;
            finished.push_back(top.node);
            stack.pop_back();
            continue;
        }
        const Node& source = top.sources[top.next++].node();
        const auto [found, inserted] = marks.try_emplace(&source, Mark::OnPath);
        if (inserted) {
            stack.push_back({&source, source.IncomingConnections()});
        } else if (found->second == Mark::OnPath) {
            throw ConditionGraphCycleError(source.UID(), "the condition graph has a cycle through node " + source.UID());
        }
    }
    std::reverse(finished.begin(), finished.end());

    std::unordered_map<const Node*, int> levels;
    levels.emplace(&rootNode, startIndex);
    Platform::Core::OrderedMap<std::string, int> result;
    for (const Node* node : finished) {
        const int level = levels[node];
        result[node->UID()] = level;
        for (const auto& connection : node->IncomingConnections()) {
            int& sourceLevel = levels.try_emplace(&connection.node(), level + 1).first->second;
            sourceLevel = std::max(sourceLevel, level + 1);
        }
    }
    return result;
}

} // namespace Vorek::ReactionConditionsEditor
