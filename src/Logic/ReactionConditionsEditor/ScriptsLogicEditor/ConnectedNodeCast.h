#pragma once

// The node a port leads to, seen as one of the story's node interfaces. The cast is
// made again only when the port leads to another node: a trigger-graph walk asks the
// same ports of the same nodes at every step, and a cross cast to a sibling interface
// costs far more than the rest of the step.

#include "Platform/Graph/Graph.h"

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

} // namespace Vorek::ReactionConditionsEditor
