/*
 * Covers graphs of nodes wired through named ports, and the reader that turns a node's JSON fields
 * into typed values. The graph tests use a node whose number of ports follows a count, so the same
 * class serves for small and large port lists and for rebuilding them. Connections run from an
 * output to an input and are checked from both ends, including after refused or dropped links. The
 * field tests parse short JSON texts under a made-up file and node name, which the error messages
 * must repeat.
 */
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vorek::Platform::Graph;

// A node whose member outputs follow its authored count, like the story's groups.
class CountedNode : public Node {
public:
    // Has to be set before the node is handed to the graph, which registers the ports. A later
    // change needs RebuildPorts to show in the port list.
    int members = 2;
    // Declares this member's port a second time, after the last member.
    int repeated = 0;
    void ReadFields(NodeFields& fields) override { members = fields.Int("members", 2); }

protected:
    void RegisterPorts() override
    {
        AddInputPort("Connection", "int");
        AddOutputPort("Next", "int");
        // Numbering starts at 1, so a count of 2 gives "Member 1" and "Member 2", and a node has
        // its count plus two ports in all.
        for (int i = 1; i <= members; ++i) AddOutputPort(std::string("Member ").append(std::to_string(i)), "bool");
        if (repeated > 0) AddOutputPort(std::string("Member ").append(std::to_string(repeated)), "bool");
    }
};

struct GraphFixture : ::testing::Test {
    Graph graph{"Story"};
    // The graph takes over ownership, so the returned reference is good only as long as the graph
    // keeps the node.
    Node& Add(const std::string& uid, int members = 2)
    {
        auto node = std::make_unique<CountedNode>();
        node->members = members;
        return graph.AddNode(std::move(node), uid, "CountedNode");
    }
};

TEST_F(GraphFixture, ConnectionsKeepTheirOrderAtBothEnds)
{
    Node& a = Add("a");
    Node& b = Add("b");
    Node& c = Add("c");
    // c is linked before b although b was added first, so the order checked below can come only
    // from the order of connecting.
    graph.Connect(a, "Member 1", c, "Connection");
    graph.Connect(a, "Member 1", b, "Connection");
    graph.Connect(b, "Next", c, "Connection");

    const NodePort& member = *a.GetOutputPort("Member 1");
    ASSERT_EQ(member.connectionCount(), 2);
    EXPECT_EQ(member.firstConnectedNode(), &c);
    // Seen from a port, a connection names the node and port at the far end: here the input that
    // was linked to, and in the incoming list below the output it came from.
    EXPECT_EQ(member.connections()[1].portName(), "Connection");
    EXPECT_EQ(&member.connections()[1].node(), &b);

    const auto incoming = c.IncomingConnections();
    ASSERT_EQ(incoming.size(), 2u);
    EXPECT_EQ(&incoming[0].node(), &a);
    EXPECT_EQ(incoming[0].portName(), "Member 1");
    EXPECT_EQ(&incoming[1].node(), &b);
    EXPECT_EQ(incoming[1].portName(), "Next");

    EXPECT_EQ(graph.FindNode("b"), &b);
    EXPECT_EQ(graph.FindNode("z"), nullptr);
    ASSERT_EQ(graph.nodes().size(), 3u);
    EXPECT_EQ(graph.nodes()[0]->UID(), "a");
    // A node's index matches its place in the graph's list.
    for (std::size_t i = 0; i < graph.nodes().size(); ++i) EXPECT_EQ(graph.nodes()[i]->graphIndex(), i);
}

TEST_F(GraphFixture, RefusesBrokenWiring)
{
    Node& a = Add("a");
    Node& b = Add("b");
    // The uid is already taken by the node above, and a uid has to be unique within its graph.
    EXPECT_THROW(Add("a"), std::invalid_argument);
    EXPECT_THROW(Add(""), std::invalid_argument);
    EXPECT_THROW(graph.Connect(a, "Connection", b, "Connection"), std::invalid_argument); // an input as source
    EXPECT_THROW(graph.Connect(a, "Next", b, "Next"), std::invalid_argument);             // an output as target
    EXPECT_THROW(graph.Connect(a, "Member 9", b, "Connection"), std::invalid_argument);
    // Ports already found: the direction and the graph are checked all the same.
    NodePort& next = *a.GetOutputPort("Next");
    NodePort& in = *b.GetInputPort("Connection");
    // The source comes first, so passing the input first is the wrong way round even though both
    // ports exist.
    EXPECT_THROW(graph.Connect(in, next), std::invalid_argument);
    Graph other{"Other"};
    Node& elsewhere = other.AddNode(std::make_unique<CountedNode>(), "c", "CountedNode");
    // Both directions are right here, but the target belongs to another graph.
    EXPECT_THROW(graph.Connect(next, *elsewhere.GetInputPort("Connection")), std::invalid_argument);
    // A refused connection must leave neither end holding half a link.
    EXPECT_FALSE(a.GetOutputPort("Next")->isConnected());
    EXPECT_FALSE(elsewhere.GetInputPort("Connection")->isConnected());
}

// Few ports are searched in turn, many through a map: either way every port is found
// by its name and direction, and a name declared twice is refused.
TEST_F(GraphFixture, PortsAreFoundByNameAtAnyCount)
{
    const auto expectPorts = [](const Node& node, int members) {
        // The two extra ports are "Connection" and "Next".
        EXPECT_EQ(node.ports().size(), static_cast<std::size_t>(members) + 2);
        EXPECT_NE(node.GetInputPort("Connection"), nullptr);
        // The name exists, but as an input. A lookup by direction must not return a port of the
        // other kind.
        EXPECT_EQ(node.GetOutputPort("Connection"), nullptr);
        for (int i = 1; i <= members; ++i) {
            const std::string name = std::string("Member ").append(std::to_string(i));
            const NodePort* port = node.GetOutputPort(name);
            // ASSERT returns from this lambda only, so the test itself goes on with the next
            // count.
            ASSERT_NE(port, nullptr) << name << " of " << members;
            EXPECT_EQ(port->name(), name);
            EXPECT_EQ(node.GetInputPort(name), nullptr);
        }
        EXPECT_EQ(node.GetPort(std::string("Member ").append(std::to_string(members + 1))), nullptr);
    };
    // Together with the two fixed ports, these counts give 2, 15, 16, 17, 42 and 1002 ports.
    for (const int members : {0, 13, 14, 15, 40, 1000}) {
        Node& node = Add(std::string("n").append(std::to_string(members)), members);
        expectPorts(node, members);
        // Repeats the first member and then the last, so a clash must be noticed wherever the
        // earlier port stands in the list.
        for (const int repeated : {1, members}) {
            // A count of 0 has no member to repeat, so both values are skipped.
            if (repeated < 1 || repeated > members) continue;
            auto twice = std::make_unique<CountedNode>();
            twice->members = members;
            twice->repeated = repeated;
            // Each try gets its own uid, such as "twice13-1" and "twice13-13", so a throw cannot
            // be put down to a uid already in use.
            EXPECT_THROW(graph.AddNode(std::move(twice), "twice" + std::to_string(members) + "-" + std::to_string(repeated),
                                       "CountedNode"),
                         std::invalid_argument)
                << members << " members, member " << repeated << " twice";
        }
    }
    // Rebuilt across the change from a search to a map and back.
    auto& node = static_cast<CountedNode&>(Add("rebuilt", 3));
    // Starting from 3, the count grows, shrinks and grows again. Back at 3, the check that "Member
    // 4" is absent shows that nothing is left over from the 40.
    for (const int members : {40, 3, 40}) {
        node.members = members;
        node.RebuildPorts();
        expectPorts(node, members);
    }
}

TEST_F(GraphFixture, RebuildingPortsKeepsTheConnectionsOfSurvivingPorts)
{
    auto& a = static_cast<CountedNode&>(Add("a", 3));
    Node& b = Add("b");
    graph.Connect(a, "Member 1", b, "Connection");
    graph.Connect(a, "Member 3", b, "Connection");

    // Lowering the count by itself leaves the ports alone; the rebuild is what drops "Member 3"
    // along with its link.
    a.members = 2;
    a.RebuildPorts();
    EXPECT_EQ(a.GetOutputPort("Member 3"), nullptr);
    ASSERT_EQ(a.GetOutputPort("Member 1")->connectionCount(), 1);
    const auto incoming = b.IncomingConnections();
    ASSERT_EQ(incoming.size(), 1u); // the dropped port's link is gone at the far end too
    // The far end holds a pointer to the port, so after a rebuild it has to point at the port the
    // node has now. A pointer to a replaced port would dangle.
    EXPECT_EQ(incoming[0].port, a.GetOutputPort("Member 1"));
}

// An unknown type name gives null and leaves the error to the caller, while registering the same
// name twice throws at once.
TEST(NodeTypeRegistryTest, MakesNodesByTypeName)
{
    NodeTypeRegistry registry;
    registry.Register<CountedNode>("CountedNode");
    EXPECT_TRUE(registry.Has("CountedNode"));
    EXPECT_NE(registry.Create("CountedNode"), nullptr);
    EXPECT_EQ(registry.Create("Other"), nullptr);
    EXPECT_THROW(registry.Register<CountedNode>("CountedNode"), std::invalid_argument);
}

// Values start at 1, so an enum read by its position in the table instead of by its entry would
// come out wrong.
enum class Colour { Red = 1, Green = 2 };

} // namespace

template <>
struct Vorek::Platform::Core::EnumNameTable<Colour> {
    // A specialization cannot be declared inside the unnamed namespace, which is why that is
    // closed before it and opened again afterwards. It also has to come before the first use of
    // Enum with Colour.
    static constexpr std::array<std::pair<std::string_view, Colour>, 2> entries{{{"Red", Colour::Red},
                                                                                  {"Green", Colour::Green}}};
};

namespace {

TEST(NodeFieldsTest, ReadsTypedFieldsWithFallbacks)
{
    const auto json = nlohmann::json::parse(
        R"({"count": 3, "speed": 1.5, "on": true, "text": "hi", "names": ["a", "b"], "colour": "Green",
            "constant": "@Delay", "empty": null})");
    NodeFields fields(json, "story/Main.json", "n1");
    EXPECT_EQ(fields.Int("count"), 3);
    EXPECT_EQ(fields.Int("missing", 7), 7);
    // A null counts as left out: the fallback is used, just as for a key that is not there.
    EXPECT_EQ(fields.Int("empty", 4), 4);
    EXPECT_FLOAT_EQ(fields.Float("speed"), 1.5f);
    // A whole number is accepted where a float is wanted.
    EXPECT_FLOAT_EQ(fields.Float("count"), 3.0f);
    EXPECT_TRUE(fields.Bool("on"));
    EXPECT_EQ(fields.String("text"), "hi");
    EXPECT_EQ(fields.StringList("names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(fields.Enum("colour", Colour::Red), Colour::Green);
    // The leading "@" marks a reference and is not part of the name returned.
    EXPECT_EQ(fields.AssetReference("constant"), "Delay");
    // Passes because all eight keys of the text were read above, including "empty", whose value
    // was null. Reading a field marks it as known even when the fallback is taken.
    EXPECT_NO_THROW(fields.RefuseUnread());
}

TEST(NodeFieldsTest, ErrorsNameFileNodeAndField)
{
    struct Case {
        const char* json;
        std::function<void(NodeFields&)> read;
        const char* expected;
    };
    // The numbers sit just outside what fits: 4294967297 is 2^32 + 1 and would wrap to 1, and
    // -2147483649 is one below the lowest 32-bit integer. 1e300 is a valid double but far beyond a
    // float. The last case reads nothing, so its only field counts as stray.
    const std::vector<Case> cases{
        {R"({"count": "3"})", [](NodeFields& f) { f.Int("count"); }, "must be an integer"},
        {R"({"count": 4294967297})", [](NodeFields& f) { f.Int("count"); }, "does not fit a 32-bit integer"},
        {R"({"count": -2147483649})", [](NodeFields& f) { f.Int("count"); }, "does not fit a 32-bit integer"},
        {R"({"count": 1e300})", [](NodeFields& f) { f.Float("count"); }, "does not fit a single-precision float"},
        {R"({"colour": "Blue"})", [](NodeFields& f) { f.Enum("colour", Colour::Red); }, "unknown value \"Blue\""},
        {R"({"constant": "Delay"})", [](NodeFields& f) { f.AssetReference("constant"); }, "\"@name\""},
        {R"({"names": ["a", 1]})", [](NodeFields& f) { f.StringList("names"); }, "list of texts"},
        {R"({"stray": 1})", [](NodeFields& f) { f.RefuseUnread(); }, "unknown field"},
    };
    for (const auto& c : cases) {
        const auto json = nlohmann::json::parse(c.json);
        NodeFields fields(json, "story/Main.json", "n1");
        try {
            c.read(fields);
            // Reached when the reader accepts the bad value. Without it, a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const GraphFormatError& error) {
            const std::string what = error.what();
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(what.rfind("story/Main.json: node n1: field ", 0), 0u) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

// Two kinds of asset a story may name.
struct Delay : GraphAsset {
    float seconds = 0.0f;
};
// Differs from Delay in type alone, which is enough to test a name that exists but refers to the
// wrong kind of asset.
struct Word : GraphAsset {};

// Looks names up without the "@", which the field reader has already removed, and returns null for
// a name it does not know.
class Assets : public GraphAssetTable {
public:
    std::shared_ptr<const GraphAsset> FindAsset(std::string_view name) const override
    {
        if (name == "Delay") return delay;
        if (name == "Hello") return word;
        return nullptr;
    }
    std::shared_ptr<Delay> delay = std::make_shared<Delay>();
    std::shared_ptr<Word> word = std::make_shared<Word>();
};

TEST(NodeFieldsTest, NamedAssetsAreFoundByNameAndKind)
{
    Assets assets;
    const auto json = nlohmann::json::parse(R"({"wait": "@Delay", "none": "", "other": "@Hello", "lost": "@Gone"})");
    NodeFields fields(json, "story/Main.json", "n1", &assets);
    // Compares pointers, so the reader must hand out the table's own asset and not a copy.
    EXPECT_EQ(fields.Asset<Delay>("wait", "Delay"), assets.delay);
    EXPECT_EQ(fields.Asset<Delay>("none", "Delay"), nullptr);
    EXPECT_EQ(fields.Asset<Delay>("absent", "Delay"), nullptr);
    // Turns the outcome into text, so a call that wrongly succeeds shows up as "no error" in the
    // comparison.
    const auto failure = [&](const char* field) {
        try {
            fields.Asset<Delay>(field, "Delay");
        } catch (const GraphFormatError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The asset was found, but it is a Word. The second text passed to Asset is what the message
    // calls the expected kind.
    EXPECT_EQ(failure("other"), "story/Main.json: node n1: field other: \"Hello\" is not a Delay");
    EXPECT_EQ(failure("lost"), "story/Main.json: node n1: field lost: no constant or configuration is named \"Gone\"");
    // Without a table every name is refused.
    NodeFields bare(json, "story/Main.json", "n1");
    EXPECT_THROW(bare.Asset<Delay>("wait", "Delay"), GraphFormatError);
}

TEST(NodeFieldsTest, APortCountNumbersNoPortBeyondTheHighestALinkNames)
{
    // The highest port that counts is "Member 10". "Member 011" has a leading zero and "Members
    // 12" another prefix, so neither raises the limit, and a count of 11 is refused although 10 is
    // accepted.
    const std::vector<std::string_view> linked{"Next", "Member 2", "Member 10", "Member 011", "Members 12", "Connection"};
    struct Case {
        const char* json;
        int count; // -1: refused
    };
    const std::vector<Case> cases{
        {R"({})", 6},                      // left out: the node's own count
        {R"({"members": null})", 6},
        {R"({"members": 10})", 10},
        {R"({"members": 3})", 3},
        {R"({"members": 0})", 0},
        {R"({"members": 11})", -1},        // "Member 011" is no port name
        {R"({"members": -1})", -1},
        {R"({"members": 2147483647})", -1},
    };
    for (const Case& c : cases) {
        const auto json = nlohmann::json::parse(c.json);
        NodeFields fields(json, "G.json", "group");
        // Passes the address of the list, which is declared outside the loop and so outlives each
        // reader that uses it.
        fields.SetLinkedPorts(&linked);
        if (c.count >= 0) {
            EXPECT_EQ(fields.PortCount("members", "Member", 6), c.count) << c.json;
            continue;
        }
        try {
            // The 6 is the fallback for a count that is missing or null. The largest case,
            // 2147483647, fits an integer and is refused because no link needs that many ports.
            fields.PortCount("members", "Member", 6);
            ADD_FAILURE() << c.json << " was taken";
        } catch (const GraphFormatError& error) {
            EXPECT_EQ(error.node(), "group") << c.json;
            EXPECT_EQ(error.field(), "members") << c.json;
        }
    }
    // Without links no port is needed.
    const auto one = nlohmann::json::parse(R"({"members": 1})");
    NodeFields unlinked(one, "G.json", "group");
    // SetLinkedPorts was not called here, so even a count of 1 goes beyond what the links name.
    EXPECT_THROW(unlinked.PortCount("members", "Member", 6), GraphFormatError);
}

} // namespace
