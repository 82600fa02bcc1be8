#pragma once

// The node a port leads to, seen as one of the story's node interfaces. The cast is
// made again only when the port leads to another node: a trigger-graph walk asks the
// same ports of the same nodes at every step, and a cross cast to a sibling interface
// costs far more than the rest of the step.

#include "Logic/ScriptNodes/SameText.h"
#include "Platform/Graph/Graph.h"

#include <string_view>
#include <typeinfo>

namespace Vorek::ReactionConditionsEditor {

template <class T>
class ConnectedNodeCast {
public:
    // The connected node as a T, or null (for no node, or a node of another kind).
    const T* Of(const Platform::Graph::Node* connected) const
    {
        if (connected == nullptr) return nullptr;
        // The address and the dynamic type together name the cast: a node that takes
        // the place of a removed one is only taken as it when it is of the same class.
        const std::type_info& type = typeid(*connected);
        if (connected != from_ || type_ == nullptr || *type_ != type) {
            cast_ = dynamic_cast<const T*>(connected);
            from_ = connected;
            type_ = &type;
        }
        return cast_;
    }

private:
    mutable const Platform::Graph::Node* from_ = nullptr;
    mutable const std::type_info* type_ = nullptr;
    mutable const T* cast_ = nullptr;
};

// A node's port of one name and direction, looked up by name only when the node's
// ports no longer hold the one found last: a trigger-graph walk asks the same few
// ports of the same nodes at every step, and the lookup compares names. The port
// found last is only taken while it is still one of the node's (ports rebuilt since
// are other objects, one perhaps at its address) and still has the name asked for.
class KnownPort {
public:
    const Platform::Graph::NodePort* Of(const Platform::Graph::Node& node, std::string_view name,
                                        Platform::Graph::PortDirection direction) const
    {
        if (port_ != nullptr)
            for (const auto& port : node.ports())
                if (port.get() == port_) {
                    if (port_->direction() == direction && Logic::SameText(port_->name(), name)) return port_;
                    break;
                }
        Platform::Graph::NodePort* found = direction == Platform::Graph::PortDirection::Output ? node.GetOutputPort(name)
                                                                                               : node.GetInputPort(name);
        port_ = found;
        return found;
    }

private:
    mutable const Platform::Graph::NodePort* port_ = nullptr;
};

} // namespace Vorek::ReactionConditionsEditor
