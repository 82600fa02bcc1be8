#pragma once

// The node-graph layer the story is authored in: graphs named by their file, nodes
// with stable text UIDs and authored fields, typed value ports that each node type
// declares from its fields, and ordered connections from an output port to an input
// port. The game reads connections and fields only, never port values; where a rule
// speaks of "the" connection of a port, it is the port's first one.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vorek::Platform::Graph {

class Graph;
class Node;
class NodeFields;
class NodePort;

enum class PortDirection { Input, Output };

// One end of a connection as the port at the other end sees it.
struct PortConnection {
    NodePort* port = nullptr; // the port at the other end
    Node& node() const;
    const std::string& portName() const;
};

// A named value port. The name is the port's identifier. Connections are kept in the
// order they were made.
class NodePort {
public:
    NodePort(Node& node, std::string name, PortDirection direction, std::string valueType)
        : node_(&node), name_(std::move(name)), direction_(direction), valueType_(std::move(valueType))
    {
    }
    NodePort(const NodePort&) = delete;
    NodePort& operator=(const NodePort&) = delete;

    Node& node() const { return *node_; }
    const std::string& name() const { return name_; }
    PortDirection direction() const { return direction_; }
    bool isInput() const { return direction_ == PortDirection::Input; }
    bool isOutput() const { return direction_ == PortDirection::Output; }
    // "int", "bool", "float", "string" or a parameter type's name.
    const std::string& valueType() const { return valueType_; }

    const std::vector<PortConnection>& connections() const { return connections_; }
    int connectionCount() const { return static_cast<int>(connections_.size()); }
    bool isConnected() const { return !connections_.empty(); }
    // The node at the other end of the first connection; null when unconnected.
    Node* firstConnectedNode() const;

private:
    friend class Graph;
    friend class Node;

    Node* node_;
    std::string name_;
    PortDirection direction_;
    std::string valueType_;
    std::vector<PortConnection> connections_;
};

// A node of a graph. Each node type registers its ports from its fields in
// RegisterPorts; the layer calls it when the node is built and whenever the ports
// are rebuilt, keeping the connections of ports whose names survive.
class Node {
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& UID() const { return uid_; }
    // The type name the node was authored as.
    const std::string& typeName() const { return typeName_; }
    Graph& graph() const { return *graph_; }
    bool hasGraph() const { return graph_ != nullptr; }
    // The node's place in its graph's order (Graph::nodes()).
    std::size_t graphIndex() const { return graphIndex_; }

    // Editor title and description; the defaults are the type name and the UID.
    virtual std::string DisplayName() const { return typeName_; }
    virtual std::string description() const { return uid_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Reads the node's authored fields; called once, before the ports are built,
    // since the ports of many node types follow from their fields.
    virtual void ReadFields(NodeFields& fields) { (void)fields; }

    // Asked while authoring whether a new link from this node to `target` is allowed.
    virtual bool CanConnectToTarget(const Node& target) const
    {
        (void)target;
        return true;
    }

    // Ports in registration order.
    const std::vector<std::unique_ptr<NodePort>>& ports() const { return ports_; }
    NodePort* GetPort(std::string_view name) const;
    NodePort* GetInputPort(std::string_view name) const;
    NodePort* GetOutputPort(std::string_view name) const;
    std::vector<NodePort*> InputPorts() const;
    std::vector<NodePort*> OutputPorts() const;
    // Every incoming connection, input port by input port in registration order.
    std::vector<PortConnection> IncomingConnections() const;

    // Builds the ports again from the fields; connections of ports whose name,
    // direction and type survive are kept, the others are dropped.
    void RebuildPorts();

protected:
    // Declares the node's ports; called by the layer, never by the node itself.
    virtual void RegisterPorts() = 0;
    NodePort& AddInputPort(std::string name, std::string valueType);
    NodePort& AddOutputPort(std::string name, std::string valueType);

private:
    friend class Graph;

    NodePort& AddPort(std::string name, PortDirection direction, std::string valueType);

    // Up to this many ports a node's ports are searched in turn; beyond it they are
    // found through a map, as a group with thousands of members needs.
    static constexpr std::size_t SearchedPorts = 16;

    // A place of the port map: a port and the hash of its name; no port when free.
    struct PortSlot {
        std::size_t hash = 0;
        NodePort* port = nullptr;
    };
    // Puts a port in a free place of the map, which has room.
    void MapPort(NodePort& port);

    std::string uid_;
    std::string typeName_;
    std::string tag_;
    Graph* graph_ = nullptr;
    std::size_t graphIndex_ = 0;
    std::vector<std::unique_ptr<NodePort>> ports_;
    // The ports by the hashes of their names once there are more than SearchedPorts
    // (empty before): open addressing over a power of two places, at most half taken,
    // so that a search touches one place and the port it finds.
    std::vector<PortSlot> portMap_;
};

// A graph: its nodes in graph order (the order they were added) and the
// connections between their ports. Named by its file.
class Graph {
public:
    explicit Graph(std::string name) : name_(std::move(name)) {}
    virtual ~Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }
    Node* FindNode(std::string_view uid) const;

    // Takes the node, gives it its UID and type name and builds its ports. Throws
    // std::invalid_argument when the UID is empty or already taken in this graph.
    Node& AddNode(std::unique_ptr<Node> node, std::string uid, std::string typeName);
    // Makes room for `count` nodes in all, so that adding them moves nothing.
    void ReserveNodes(std::size_t count);

    // Connects an output port to an input port; the new connection comes last at
    // both ports. Throws std::invalid_argument when a port is missing or of the
    // wrong direction.
    void Connect(Node& source, std::string_view outputPort, Node& target, std::string_view inputPort);
    // The same for ports already found: `output` an output port and `input` an input
    // port of nodes of this graph (std::invalid_argument otherwise).
    void Connect(NodePort& output, NodePort& input);

private:
    std::string name_;
    std::vector<std::unique_ptr<Node>> nodes_;
    // Keyed by views of the nodes' own UIDs, which live as long as the nodes.
    std::unordered_map<std::string_view, Node*> nodesByUid_;
};

// Makes nodes by their authored type name.
class NodeTypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    // Throws std::invalid_argument for a name registered twice.
    void Register(std::string typeName, Factory factory);
    template <class T>
    void Register(std::string typeName)
    {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    bool Has(std::string_view typeName) const { return factories_.find(typeName) != factories_.end(); }
    // Null for an unknown type name.
    std::unique_ptr<Node> Create(std::string_view typeName) const;
    // Registered names in registration order.
    const std::vector<std::string>& typeNames() const { return names_; }

private:
    // Finds a type name without making a string of it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> factories_;
    std::vector<std::string> names_;
};

} // namespace Vorek::Platform::Graph
