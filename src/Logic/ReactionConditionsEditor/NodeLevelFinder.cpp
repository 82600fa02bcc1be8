#include "Logic/ReactionConditionsEditor/NodeLevelFinder.h"

#include "Platform/Graph/Graph.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Vorek::ReactionConditionsEditor {

namespace {

using Platform::Graph::Node;
using Platform::Graph::NodePort;

enum class Mark { OnPath, Done };

// A node on the walk's path and the next of its incoming connections to follow:
// input port by input port in registration order, each port's in connection order.
struct Frame {
    const Node* node;
    std::size_t port = 0;
    std::size_t connection = 0;

    // The next source, or null once every incoming connection is followed.
    const Node* NextSource()
    {
        const auto& ports = node->ports();
        for (; port < ports.size(); ++port, connection = 0) {
            const NodePort& at = *ports[port];
            if (at.isInput() && connection < at.connections().size()) return &at.connections()[connection++].node();
        }
        return nullptr;
    }
};

template <class Visit>
void ForEachSource(const Node& node, Visit visit)
{
    for (const auto& port : node.ports())
        if (port->isInput())
            for (const auto& connection : port->connections()) visit(connection.node());
}

} // namespace

Platform::Core::OrderedMap<std::string, int> NodeLevelFinder::FindLevels(const Node& rootNode, int startIndex)
{
    // Depth-first along incoming connections; the reverse of the finishing order is a
    // topological order in which every node precedes the nodes that feed it.
    std::unordered_map<const Node*, Mark> marks;
    std::vector<const Node*> finished;
    std::vector<Frame> stack;
    stack.push_back({&rootNode});
    marks.emplace(&rootNode, Mark::OnPath);
    while (!stack.empty()) {
        const Node* source = stack.back().NextSource();
        if (source == nullptr) {
            marks[stack.back().node] = Mark::Done;
            finished.push_back(stack.back().node);
            stack.pop_back();
            continue;
        }
        const auto [found, inserted] = marks.try_emplace(source, Mark::OnPath);
        if (inserted) {
            stack.push_back({source});
        } else if (found->second == Mark::OnPath) {
            std::vector<std::string> cycle;
            auto frame = stack.end();
            do {
                --frame;
            } while (frame->node != source);
            for (; frame != stack.end(); ++frame) cycle.push_back(frame->node->UID());
            throw ConditionGraphCycleError(std::move(cycle), "the condition graph has a cycle through node " + source->UID());
        }
    }

    std::unordered_map<const Node*, int> levels;
    levels.reserve(finished.size());
    levels.emplace(&rootNode, startIndex);
    Platform::Core::OrderedMap<std::string, int> result;
    for (auto node = finished.rbegin(); node != finished.rend(); ++node) {
        const int level = levels[*node];
        result.insert_or_assign((*node)->UID(), level);
        ForEachSource(**node, [&](const Node& source) {
            int& sourceLevel = levels.try_emplace(&source, level + 1).first->second;
            sourceLevel = std::max(sourceLevel, level + 1);
        });
    }
    return result;
}

} // namespace Vorek::ReactionConditionsEditor
