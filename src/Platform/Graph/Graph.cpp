/*
 * Builds graphs and searches them. AddNode takes over a node, enters its UID and has it register
 * its ports; Connect then links two ports by storing each in the other's connection list. The two
 * lists must mirror each other, so RebuildPorts mends the far side when a node replaces its ports.
 * Links are plain pointers to ports that their nodes own.
 */
#include "Platform/Graph/Graph.h"

#include <algorithm>
#include <stdexcept>

namespace Vorek::Platform::Graph {

namespace {

std::size_t NameHash(std::string_view name) { return std::hash<std::string_view>{}(name); }

} // namespace

Node& PortConnection::node() const { return port->node(); }
const std::string& PortConnection::portName() const { return port->name(); }

Node* NodePort::firstConnectedNode() const
{
    return connections_.empty() ? nullptr : &connections_.front().node();
}

NodePort* Node::GetPort(std::string_view name) const
{
    if (portMap_.empty()) {
        for (const auto& port : ports_)
            if (port->name() == name) return port.get();
        return nullptr;
    }
    // From here on the ports are hashed. The full hash is kept in each slot, and its low bits,
    // taken by the mask, give the place where the search starts.
    const std::size_t hash = NameHash(name);
    const std::size_t mask = portMap_.size() - 1;
    // Wraps round at the end of the map. The loop ends because AddPort keeps at least half of the
    // places free, so a name without a port runs into a free one.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const PortSlot& slot = portMap_[at];
        if (slot.port == nullptr) return nullptr;
        // Comparing the hashes first spares most string comparisons; the names must still be
        // compared, since two names can share a hash.
        if (slot.hash == hash && slot.port->name() == name) return slot.port;
    }
}

// Does not look for the name again: AddPort has already refused duplicates. The slot points at the
// port itself, so it stays valid when ports_ grows and moves its unique_ptrs.
void Node::MapPort(NodePort& port)
{
    const std::size_t hash = NameHash(port.name());
    const std::size_t mask = portMap_.size() - 1;
    std::size_t at = hash & mask;
    while (portMap_[at].port != nullptr) at = (at + 1) & mask;
    portMap_[at] = {hash, &port};
}

// A node's port names are unique over both directions.
NodePort* Node::GetInputPort(std::string_view name) const
{
    NodePort* port = GetPort(name);
    return port != nullptr && port->isInput() ? port : nullptr;
}

NodePort* Node::GetOutputPort(std::string_view name) const
{
    NodePort* port = GetPort(name);
    return port != nullptr && port->isOutput() ? port : nullptr;
}

std::vector<NodePort*> Node::InputPorts() const
{
    std::vector<NodePort*> out;
    for (const auto& port : ports_)
        if (port->isInput()) out.push_back(port.get());
    return out;
}

std::vector<NodePort*> Node::OutputPorts() const
{
    std::vector<NodePort*> out;
    for (const auto& port : ports_)
        if (port->isOutput()) out.push_back(port.get());
    return out;
}

// A node linked here by several connections appears once for each of them.
std::vector<PortConnection> Node::IncomingConnections() const
{
    std::vector<PortConnection> out;
    for (const auto& port : ports_)
        if (port->isInput()) out.insert(out.end(), port->connections().begin(), port->connections().end());
    return out;
}

NodePort& Node::AddPort(std::string name, PortDirection direction, std::string valueType)
{
    if (GetPort(name) != nullptr)
        throw std::invalid_argument("node '" + uid_ + "' declares the port '" + name + "' twice");
    NodePort& port =
        *ports_.emplace_back(std::make_unique<NodePort>(*this, std::move(name), direction, std::move(valueType)));
    // With SearchedPorts at 16, the 17th port makes the first map: 4 * 17 = 68 gives 128 places.
    // These last until the 65th port, when 2 * 65 exceeds 128 and the map grows to 512.
    if (ports_.size() > SearchedPorts && 2 * ports_.size() > portMap_.size()) {
        // Made again with room for twice the ports, so each port is mapped O(1) times
        // on average.
        std::size_t places = 64;
        while (places < 4 * ports_.size()) places *= 2;
        portMap_.assign(places, PortSlot{});
        for (const auto& each : ports_) MapPort(*each);
    } else if (!portMap_.empty()) {
        MapPort(port);
    }
    return port;
}

NodePort& Node::AddInputPort(std::string name, std::string valueType)
{
    return AddPort(std::move(name), PortDirection::Input, std::move(valueType));
}

NodePort& Node::AddOutputPort(std::string name, std::string valueType)
{
    return AddPort(std::move(name), PortDirection::Output, std::move(valueType));
}

void Node::RebuildPorts()
{
    // The old ports stay alive in this local until the end, because links at the far ends still
    // point to them while they are moved over one by one.
    auto old = std::move(ports_);
    ports_.clear();
    // The map points at the old ports, so it must be emptied before RegisterPorts looks up or adds
    // a name.
    portMap_.clear();
    RegisterPorts();
    for (auto& previous : old) {
        NodePort* survivor = GetPort(previous->name());
        const bool kept = survivor != nullptr && survivor->direction() == previous->direction() &&
                          survivor->valueType() == previous->valueType();
        for (const PortConnection& link : previous->connections()) {
            NodePort& far = *link.port;
            if (kept) {
                // Replaced in place, so the far port keeps its order of connections. This also
                // serves a node linked to itself: the far port may be an old one whose turn comes
                // later, and it then finds the survivor in its list.
                for (PortConnection& back : far.connections_)
                    if (back.port == previous.get()) back.port = survivor;
                survivor->connections_.push_back(link);
            } else {
                std::erase_if(far.connections_, [&](const PortConnection& c) { return c.port == previous.get(); });
            }
        }
    }
}

Node* Graph::FindNode(std::string_view uid) const
{
    const auto found = nodesByUid_.find(uid);
    return found == nodesByUid_.end() ? nullptr : found->second;
}

Node& Graph::AddNode(std::unique_ptr<Node> node, std::string uid, std::string typeName)
{
    if (uid.empty()) throw std::invalid_argument("a node of graph '" + name_ + "' has no UID");
    // Keyed by the node's own UID: one search both finds a UID taken and takes it.
    node->uid_ = std::move(uid);
    // The key is a view of uid_ inside the node, so uid_ must be set before this line and must not
    // change afterwards. The node stays at its address when nodes_ grows.
    const auto [slot, fresh] = nodesByUid_.try_emplace(node->uid_, node.get());
    if (!fresh) throw std::invalid_argument("the UID '" + node->uid_ + "' is taken in graph '" + name_ + "'");
    node->typeName_ = std::move(typeName);
    node->graph_ = this;
    node->graphIndex_ = nodes_.size();
    Node& added = *node;
    nodes_.push_back(std::move(node));
    // Comes last, so that RegisterPorts already sees the UID, type name, graph and index.
    added.RegisterPorts();
    return added;
}

void Graph::ReserveNodes(std::size_t count)
{
    nodes_.reserve(count);
    nodesByUid_.reserve(count);
}

void Graph::Connect(Node& source, std::string_view outputPort, Node& target, std::string_view inputPort)
{
    NodePort* from = source.GetOutputPort(outputPort);
    if (from == nullptr)
        throw std::invalid_argument("node '" + source.UID() + "' has no output port '" + std::string(outputPort) + "'");
    NodePort* to = target.GetInputPort(inputPort);
    if (to == nullptr)
        throw std::invalid_argument("node '" + target.UID() + "' has no input port '" + std::string(inputPort) + "'");
    Connect(*from, *to);
}

void Graph::Connect(NodePort& output, NodePort& input)
{
    // Both checks come before either list is touched, so a refused link leaves no half connection.
    // A pair linked twice is stored twice, and CanConnectToTarget is not asked.
    if (!output.isOutput() || !input.isInput())
        throw std::invalid_argument("a connection goes from an output port to an input port");
    if (output.node().graph_ != this || input.node().graph_ != this)
        throw std::invalid_argument("a connection joins nodes of graph '" + name_ + "'");
    output.connections_.push_back(PortConnection{&input});
    input.connections_.push_back(PortConnection{&output});
}

void NodeTypeRegistry::Register(std::string typeName, Factory factory)
{
    if (factories_.contains(typeName))
        throw std::invalid_argument("the node type '" + typeName + "' is registered twice");
    // Copied here before the next statement moves the name into the map.
    names_.push_back(typeName);
    factories_.emplace(std::move(typeName), std::move(factory));
}

// The node made has no UID, graph or ports yet; AddNode gives it those.
std::unique_ptr<Node> NodeTypeRegistry::Create(std::string_view typeName) const
{
    const auto found = factories_.find(typeName);
    return found == factories_.end() ? nullptr : found->second();
}

} // namespace Vorek::Platform::Graph
