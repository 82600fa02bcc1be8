/*
 * Checks the graphs of a story and fills the config from them along the way. PrepareAndCheck sends
 * every graph through one Checks object: UIDs across all graphs first, then each graph's
 * operators, wiring, cycles and script, then the reactions, and last the root graph and the assets
 * of self-controlled nodes. The checks share the config they fill and the report they add faults
 * to; a fault at most drops the record being built, and the run goes on. Script and Reaction
 * refuse a name the config already holds, so the order of the graphs decides which record stays.
 * Authored fields are looked up by a node's graphIndex, so LoadedGraph::fields must line up with
 * the graph's nodes.
 */
#include "Configs/Logic/StoryChecks.h"

#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ReactionConditionsEditor/NodeLevelFinder.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace Vorek::Configs::StoryChecks {

using namespace Vorek::ReactionConditionsEditor;
using Platform::Graph::Node;
using Platform::Graph::NodePort;

namespace {

// Node kinds the checks know by name.
constexpr std::string_view TriggersGroupType = "TriggersGroup";
constexpr std::string_view TriggersGroupAllOfType = "TriggersGroupAllOf";
constexpr std::string_view ConnectionsGrouperType = "ConnectionsGrouper";
constexpr std::string_view EndScriptType = "EndScript";
constexpr std::string_view ScriptTriggerType = "ScriptTrigger";
constexpr std::string_view ScriptableObjectLogicNodeType = "ScriptableObjectLogicNode";
constexpr std::string_view StartScriptType = "StartScript";
constexpr std::string_view StartNextScriptType = "StartNextScript";
constexpr std::string_view ActionsGroupType = "ActionsGroup";
constexpr std::string_view LogicConditionOperatorType = "LogicConditionOperator";
constexpr std::string_view ValueCompareOperatorType = "ValueCompareOperator";
constexpr std::string_view StringCompareOperatorType = "StringCompareOperator";
constexpr std::string_view EnumCompareOperatorType = "EnumCompareOperator";

// Both kinds count as a trigger group throughout: for wiring, for stopping the walk and for
// finding a reaction's pool.
bool IsTriggersGroup(const Node& node)
{
    return node.typeName() == TriggersGroupType || node.typeName() == TriggersGroupAllOfType;
}

// The operators whose two inputs, Param1 and Param2, go through Compare. A logic operator must
// also have an operator chosen, but its inputs are not matched by type.
bool IsCompareOperator(const Node& node)
{
    return node.typeName() == ValueCompareOperatorType || node.typeName() == StringCompareOperatorType ||
           node.typeName() == EnumCompareOperatorType;
}

bool IsOperator(const Node& node) { return IsCompareOperator(node) || node.typeName() == LogicConditionOperatorType; }

// Nodes at which the script walk stops and waits.
bool IsStoppingNode(const Node& node)
{
    // ScriptCycles does not enter these nodes, so a loop that passes through one of them is
    // allowed.
    return IsTriggersGroup(node) || node.typeName() == EndScriptType ||
           node.typeName() == ScriptableObjectLogicNodeType;
}

// Casting the pointer gives null for a node without the role T, where casting a reference would
// throw. T may be an interface that Node itself does not derive from; the cast looks at the node's
// dynamic type.
template <class T>
const T* As(const Node& node)
{
    return dynamic_cast<const T*>(&node);
}

class Checks {
public:
    Checks(ReactionsLogicConfig& config, StoryReport& report) : config_(config), report_(report) {}

    // Leave node, port and field empty when the fault belongs to the graph or the reaction as a
    // whole, such as a name used twice.
    void Problem(const LoadedGraph& graph, std::string message, const std::string& node = {},
                 const std::string& port = {}, const std::string& field = {})
    {
        report_.Add({graph.file, node, port, field, std::move(message)});
    }

    void UniqueUids(const std::vector<LoadedGraph>& graphs)
    {
        // A graph has refused a UID twice itself, so one graph alone needs no search.
        std::size_t total = 0;
        // Counts the graphs that have nodes at all. With graphs of 3, 0 and 5 nodes, total is 8
        // and withNodes is 2, so the search runs; with 3 and 0 it is skipped.
        std::size_t withNodes = 0;
        for (const LoadedGraph& graph : graphs) {
            total += graph.graph->nodes().size();
            withNodes += graph.graph->nodes().empty() ? 0 : 1;
        }
        if (withNodes < 2) return;
        // Views of the nodes' own UIDs.
        std::unordered_map<std::string_view, const LoadedGraph*> owners;
        owners.reserve(total);
        for (const LoadedGraph& graph : graphs)
            for (const auto& node : graph.graph->nodes()) {
                // The first graph to hold a UID stays its owner, and each later node with that UID
                // is reported in its own graph, naming the owner's file. The stored pointers aim
                // into `graphs`, which must not change while the map lives.
                const auto [at, added] = owners.try_emplace(node->UID(), &graph);
                if (!added)
                    Problem(graph, "the UID is taken by a node of " + at->second->file, node->UID());
            }
    }

    void Operators(const LoadedGraph& graph)
    {
        for (const auto& node : graph.graph->nodes()) {
            if (!IsOperator(*node)) continue;
            // Relies on one entry in fields per node; a shorter list would be read past its end.
            const nlohmann::json& fields = graph.fields[node->graphIndex()];
            const nlohmann::json* chosen = nullptr;
            if (fields.is_object()) {
                const auto found = fields.find("Operator");
                if (found != fields.end()) chosen = &*found;
            }
            // Fields that are no object, an absent key and the text "None" all count as no choice.
            // Any other value passes here, whether or not it names a real operator.
            if (chosen == nullptr || (chosen->is_string() && chosen->get<std::string>() == "None"))
                Problem(graph, "no operator is chosen", node->UID(), {}, "Operator");
        }
    }

    // The script node a link into `node` resolves to, through connection groupers.
    void ScriptWiring(const LoadedGraph& graph)
    {
        const std::string& name = graph.graph->name();
        for (const auto& owned : graph.graph->nodes()) {
            const Node& node = *owned;
            const std::string& type = node.typeName();
            // False for a port the node does not have, for an unlinked port and for a link to a
            // node without the script role. Only the port's first link is looked at.
            const auto leadsToScriptNode = [&](const char* portName) {
                const NodePort* port = node.GetOutputPort(portName);
                const Node* next = port != nullptr ? port->firstConnectedNode() : nullptr;
                return next != nullptr && As<IScriptNode>(*next) != nullptr;
            };
            if (type == ConnectionsGrouperType) {
                if (!leadsToScriptNode("Next"))
                    Problem(graph, "Node without connection: " + node.UID() + "; in graph: " + name, node.UID(), "Next");
                continue;
            }
            if (type == ScriptTriggerType) {
                const NodePort* from = node.GetInputPort("TriggerConnection");
                const Node* group = from != nullptr ? from->firstConnectedNode() : nullptr;
                // A trigger is wired if either side holds: its branch leads to a script node, or
                // it hangs under a trigger group. It is reported only when both are missing.
                if (!leadsToScriptNode("IsBranch") && (group == nullptr || !IsTriggersGroup(*group)))
                    Problem(graph, "TriggerNode without connection: " + node.UID() + "; in graph: " + name, node.UID(),
                            "IsBranch");
                continue;
            }
            // Types outside this list, such as EndScript, may leave "Next" open.
            bool needsNext = type == StartScriptType || type == StartNextScriptType || type == ActionsGroupType ||
                             type == ScriptableObjectLogicNodeType;
            if (IsTriggersGroup(node)) {
                const NodePort* from = node.GetInputPort("Connection");
                const Node* parent = from != nullptr ? from->firstConnectedNode() : nullptr;
                if (parent == nullptr) {
                    Problem(graph, "TriggerNode without root node: " + node.UID() + "; in graph: " + name, node.UID(),
                            "Connection");
                    continue;
                }
                // Only the outermost group has to lead on. For a group under StartScript, "Next"
                // is required; for a group nested in another group it is not. A group without any
                // parent was reported above and is not reported a second time for "Next".
                needsNext = !IsTriggersGroup(*parent);
            }
            if (needsNext && !leadsToScriptNode("Next"))
                Problem(graph, "TriggerNode without connection: " + node.UID() + " for script: " + name, node.UID(),
                        "Next");
        }
    }

    // A cycle of script links that passes no node where the walk stops would run for ever.
    // The walk keeps its own stack: a script may chain any number of nodes.
    void ScriptCycles(const LoadedGraph& graph)
    {
        // A depth-first walk in which a link back to a node still on the path closes a cycle.
        // Nodes marked Done are not entered again, so each link is followed once, however many
        // ways lead to its node.
        const auto& all = graph.graph->nodes();
        // Each node's state by its place in the graph; the walk never enters a node
        // where it stops, nor a condition node.
        enum class Mark : unsigned char { Unwalked, New, Open, Done };
        // Stopping and condition nodes stay Unwalked. They match neither New nor Open below, so a
        // link into one is passed over without a special test.
        std::vector<Mark> marks(all.size(), Mark::Unwalked);
        for (const auto& node : all)
            if (!IsStoppingNode(*node) && As<IConditionLogicNode>(*node) == nullptr)
                marks[node->graphIndex()] = Mark::New;
        // The open nodes from the walk's start, each with the link it goes on by next.
        struct Step {
            const Node* node;
            std::size_t port = 0;
            std::size_t link = 0;
        };
        std::vector<Step> path;
        // Mark and path change together: a node is Open exactly while it is on the path. The
        // search for the start of a loop further down depends on this.
        const auto open = [&](const Node& node) {
            marks[node.graphIndex()] = Mark::Open;
            path.push_back({&node});
        };
        for (const auto& start : all) {
            if (marks[start->graphIndex()] != Mark::New) continue;
            open(*start);
            while (!path.empty()) {
                Step& step = path.back();
                const auto& ports = step.node->ports();
                // All ports are used up, so every node reachable from here has been dealt with.
                // The node leaves the path, and its predecessor goes on with its next link.
                if (step.port == ports.size()) {
                    marks[step.node->graphIndex()] = Mark::Done;
                    path.pop_back();
                    continue;
                }
                const NodePort& port = *ports[step.port];
                // Input ports are skipped, as the walk follows links forward only. The link
                // counter must restart at 0 with each new port, or the first links of the next one
                // would be missed.
                if (!port.isOutput() || step.link == port.connections().size()) {
                    ++step.port;
                    step.link = 0;
                    continue;
                }
                // The counter moves on before the walk goes deeper, so that on return the step
                // takes the following link and not the same one again.
                const Node& next = port.connections()[step.link++].node();
                const Mark mark = marks[next.graphIndex()];
                if (mark == Mark::New) {
                    open(next); // `step` is not used past here: the push may move it
                } else if (mark == Mark::Open) {
                    std::string loop;
                    // The loop begins where `next` sits on the path; what lies before it only
                    // leads there. With the path A, B, C and a link from C to B, the text becomes
                    // "B -> C -> B" and A is left out.
                    const auto first =
                        std::find_if(path.begin(), path.end(), [&](const Step& at) { return at.node == &next; });
                    for (auto at = first; at != path.end(); ++at) loop += at->node->UID() + " -> ";
                    Problem(graph, "the script loops without a node that waits or ends: " + loop + next.UID(),
                            next.UID());
                }
            }
        }
    }

    // A graph without a start node is no script and is passed over without a report. A script is
    // recorded only if it has one start node, whose ID can be read, and a name not yet taken.
    void Script(const LoadedGraph& graph)
    {
        std::vector<const Node*> starts;
        for (const auto& node : graph.graph->nodes())
            if (As<IStartNode>(*node) != nullptr) starts.push_back(node.get());
        if (starts.empty()) return;
        if (starts.size() > 1) {
            Problem(graph, "a script has one start node; this one also starts at " + starts.front()->UID(),
                    starts[1]->UID());
            return;
        }
        LogicScriptConfig script;
        script.Name = graph.graph->name();
        for (const auto& node : graph.graph->nodes())
            if (As<IScriptNode>(*node) != nullptr) script.ScriptNodes.push_back(node->UID());
        try {
            // ID() can throw. The fault is then placed on the start node's "Next" port and the
            // script is not recorded.
            script.StartNode = As<IStartNode>(*starts.front())->ID();
        } catch (const std::exception& error) {
            Problem(graph, error.what(), starts.front()->UID(), "Next");
            return;
        }
        if (config_.LogicScripts.contains(script.Name)) {
            Problem(graph, "another script is named \"" + script.Name + "\"");
            return;
        }
        config_.LogicScripts.insert_or_assign(script.Name, std::move(script));
    }

    // Checks one reaction and records it under its name. Some faults, such as a missing pool or a
    // compare that does not fit, are reported while the record is still made, so a reaction found
    // in the config is not proof that the report is empty.
    void Reaction(const LoadedGraph& graph, const ReactionEntry& entry)
    {
        const std::string where = "reaction " + entry.name + ": ";
        if (config_.Reactions.contains(entry.name)) {
            Problem(graph, where + "another reaction has this name");
            return;
        }
        // The reaction's nodes, in graph order.
        std::vector<const Node*> nodes;
        if (entry.nodes) {
            for (const std::string& uid : *entry.nodes) {
                const Node* node = graph.graph->FindNode(uid);
                if (node == nullptr) Problem(graph, where + "lists a node the graph does not have", uid);
                else nodes.push_back(node);
            }
            // Puts the listed nodes in graph order, so the order in the file has no effect.
            // Sorting also brings repeats together, which unique needs: with A, B, C in the graph,
            // the list C, A, C becomes A, C, C and then A, C.
            std::sort(nodes.begin(), nodes.end(),
                      [](const Node* a, const Node* b) { return a->graphIndex() < b->graphIndex(); });
            nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        } else {
            for (const auto& node : graph.graph->nodes()) nodes.push_back(node.get());
        }
        const std::unordered_set<const Node*> members(nodes.begin(), nodes.end());

        const Node* root = nullptr;
        for (const Node* node : nodes)
            if (As<IReactionConditionRootNode>(*node) != nullptr) {
                // If several nodes have the root role, the first in graph order is taken.
                root = node;
                break;
            }
        if (root == nullptr) {
            Problem(graph, where + "has no root node");
            return;
        }

        // The record's dynamic type is settled here. A script reaction is held through the base
        // pointer, and its script name and reaction type are set before that type goes out of
        // view.
        std::shared_ptr<ReactionConfig> record;
        if (entry.isScriptReaction) {
            auto scriptRecord = std::make_shared<ScriptReactionConfig>();
            scriptRecord->ScriptName = entry.scriptName;
            scriptRecord->LogicReactionType = entry.reactionType;
            record = scriptRecord;
        } else {
            record = std::make_shared<ReactionConfig>();
        }
        record->Name = entry.name;
        // DefaultPools may hand back the pools the new record was constructed with, so it has to
        // read them before this assignment replaces them. A list given in the entry wins, even an
        // empty one, which is then reported.
        record->ReactionPools = entry.pools ? *entry.pools : DefaultPools(graph, *root, *record);
        if (record->ReactionPools.empty()) Problem(graph, where + "is offered by no pool", root->UID());

        // Every condition input takes exactly one link, from a node of the reaction.
        bool wired = true;
        for (const Node* node : nodes) {
            if (As<IConditionLogicNode>(*node) == nullptr) continue;
            const bool isRoot = As<IReactionConditionRootNode>(*node) != nullptr;
            for (const NodePort* port : node->InputPorts()) {
                // Of the root's inputs only "Param" carries a condition; the others, such as a
                // trigger's "TriggerConnection", belong to the script wiring.
                if (isRoot && port->name() != "Param") continue;
                // With no link there is no front() to read below, and with several it would be
                // arbitrary which one counts, so the source is examined only when there is exactly
                // one.
                if (port->connectionCount() != 1) {
                    Problem(graph,
                            port->isConnected() ? "a condition input takes one link, this one has " +
                                                      std::to_string(port->connectionCount())
                                                : "the condition input is not connected",
                            node->UID(), port->name());
                    wired = false;
                    continue;
                }
                const Node& source = port->connections().front().node();
                if (!members.contains(&source)) {
                    Problem(graph, where + "fed by " + source.UID() + ", which is not a node of the reaction",
                            node->UID(), port->name());
                    wired = false;
                } else if (As<IConditionLogicNode>(source) == nullptr) {
                    Problem(graph, "fed by " + source.UID() + ", which is no condition node", node->UID(),
                            port->name());
                    wired = false;
                }
            }
        }

        // Levels: the root 0, and the longest path from the root for every other node.
        Platform::Core::OrderedMap<std::string, int> levels;
        const auto* rootRole = As<IReactionConditionRootNode>(*root);
        // Levels are searched only when every input is wired, because a gap would make nodes look
        // cut off that merely sit behind it. The search starts at the root's input with level 1.
        // Only the keys of the result are used here, to tell which nodes lead to the root.
        if (const Node* input = rootRole->GetInputRootNode(); input != nullptr && wired) {
            try {
                levels = NodeLevelFinder::FindLevels(*input, 1);
            } catch (const ConditionGraphCycleError& error) {
                // Named in graph order, at the first of them.
                const std::unordered_set<std::string> onCycle(error.cycle().begin(), error.cycle().end());
                std::string first;
                std::string through;
                // Going through the graph's nodes instead of the error's own list makes the
                // message the same wherever the search entered the cycle.
                for (const auto& node : graph.graph->nodes()) {
                    if (!onCycle.contains(node->UID())) continue;
                    if (first.empty()) first = node->UID();
                    through += (through.empty() ? "" : ", ") + node->UID();
                }
                Problem(graph, where + "the condition graph has a cycle through " + through, first);
                return;
            }
        }
        std::vector<const Node*> conditions;
        for (const Node* node : nodes) {
            if (As<IConditionLogicNode>(*node) == nullptr) continue;
            // The root is exempt because the search began below it. When the wiring is faulty,
            // levels is empty and this test would hit every other condition node, so the report is
            // held back.
            if (node != root && !levels.contains(node->UID())) {
                if (wired) Problem(graph, where + "the condition node does not lead to the root", node->UID());
                continue;
            }
            conditions.push_back(node);
        }
        // Compare reads the first link of each input, and the record is built from the links as
        // well, so a reaction with a wiring fault stops here and is not recorded.
        if (!wired) return;
        for (const Node* node : conditions)
            if (IsCompareOperator(*node)) Compare(graph, *node);
        for (const Node* node : nodes) {
            try {
                // The values are thrown away; the calls are made so that an exception is reported
                // against the node it comes from.
                if (const auto* single = As<IComponentIndexContainer>(*node)) (void)single->ComponentIndex();
                if (const auto* several = As<IComponentIndexesContainer>(*node)) (void)several->ComponentIndices();
            } catch (const std::exception& error) {
                Problem(graph, where + "a component index cannot be read: " + error.what(), node->UID());
                return;
            }
        }
        std::vector<Node*> reactionNodes;
        for (const Node* node : nodes) reactionNodes.push_back(const_cast<Node*>(node));
        // Expects the nodes in graph order. If it returns false, the reaction is left out of the
        // config.
        if (!config_.InitializeReactionConfig(reactionNodes, entry.name, *record)) return;
        config_.Reactions.insert_or_assign(entry.name, std::move(record));
    }

private:
    // A script trigger's reactions are offered by the pool of its outermost trigger
    // group, a self-controlled node's by its own; any other by the record's default.
    std::vector<std::string> DefaultPools(const LoadedGraph& graph, const Node& root, const ReactionConfig& record)
    {
        if (root.typeName() == ScriptableObjectLogicNodeType) return {root.UID()};
        if (root.typeName() != ScriptTriggerType) return record.ReactionPools;
        // Climbs from group to group through "Connection". For a trigger under G2, which hangs
        // under G1, which hangs under a start node, the loop goes from G2 to G1 and returns G1's
        // UID as the only pool.
        const NodePort* in = root.GetInputPort("TriggerConnection");
        const Node* group = in != nullptr ? in->firstConnectedNode() : nullptr;
        std::unordered_set<const Node*> seen;
        // The insert into `seen` fails on a group met before, which ends the climb if groups hang
        // under each other in a ring. That case ends in the report below, as does a trigger with
        // no group.
        while (group != nullptr && IsTriggersGroup(*group) && seen.insert(group).second) {
            const NodePort* up = group->GetInputPort("Connection");
            const Node* parent = up != nullptr ? up->firstConnectedNode() : nullptr;
            if (parent == nullptr || !IsTriggersGroup(*parent)) return {group->UID()};
            group = parent;
        }
        Problem(graph, "the trigger hangs under no trigger group, so no pool offers its reaction", root.UID(),
                "TriggerConnection");
        return {};
    }

    // One input of a compare: what feeds it, and the input port a fault is reported on.
    struct Operand {
        std::optional<ConditionOutput> output; // none: unknown
        std::string port;
    };

    // A node that describes its own output is asked first. For any other node the type comes from
    // the value type of the linked output port, and the source's UID serves as the name. A type
    // not listed gives nullopt, which makes Compare pass no judgement.
    static std::optional<ConditionOutput> OutputOf(const Node& source, const NodePort& port)
    {
        if (const auto* described = As<IConditionOutputNode>(source)) return described->OutputValue();
        ConditionOutput out;
        out.name = source.UID();
        if (port.valueType() == "int") out.type = ConditionOutputType::Int;
        else if (port.valueType() == "float") out.type = ConditionOutputType::Float;
        else if (port.valueType() == "string") out.type = ConditionOutputType::String;
        else if (port.valueType() == "bool") out.type = ConditionOutputType::Bool;
        else return std::nullopt;
        return out;
    }

    static std::string Describe(const ConditionOutput& output)
    {
        // Indexed by the enumerator's number, so the texts must follow the order of
        // ConditionOutputType.
        static constexpr const char* names[] = {"value", "bool", "int", "float", "text", "enumeration"};
        std::string text = std::string(names[static_cast<int>(output.type)]) + (output.isParam ? " parameter " : " constant ");
        return text + output.name;
    }

    // The order matters: comparerNames in Compare is indexed by it.
    enum class Comparer { None, Int, Float, String };

    // The comparer the compile picks for two inputs: a text wins, then a float
    // parameter, an int parameter, a float constant and an int constant.
    static Comparer Pick(const ConditionOutput& a, const ConditionOutput& b)
    {
        // True if either input has the type; `param` narrows it to parameters or constants, and
        // nullopt accepts both.
        const auto any = [&](ConditionOutputType type, std::optional<bool> param) {
            const auto is = [&](const ConditionOutput& o) { return o.type == type && (!param || o.isParam == *param); };
            return is(a) || is(b);
        };
        if (any(ConditionOutputType::String, std::nullopt)) return Comparer::String;
        if (any(ConditionOutputType::Float, true)) return Comparer::Float;
        // An int parameter ranks above a float constant. Comparing an int parameter with the
        // constant 1.5 therefore picks Int, and Compare then reports that the float constant does
        // not fit.
        if (any(ConditionOutputType::Int, true)) return Comparer::Int;
        if (any(ConditionOutputType::Float, false)) return Comparer::Float;
        if (any(ConditionOutputType::Int, false)) return Comparer::Int;
        // Reached when neither input is a text, a float or an int, for example with two
        // enumerations or two bools.
        return Comparer::None;
    }

    static bool Fits(const ConditionOutput& output, Comparer comparer)
    {
        switch (comparer) {
        case Comparer::String: return output.type == ConditionOutputType::String;
        case Comparer::Float: return output.type == ConditionOutputType::Float;
        // An enumeration may stand in an int compare, though it does not bring one about: against
        // an int constant Pick chooses Int and both inputs fit.
        case Comparer::Int: return output.type == ConditionOutputType::Int || output.type == ConditionOutputType::Enum;
        case Comparer::None: return false;
        }
        return false;
    }

    void Compare(const LoadedGraph& graph, const Node& node)
    {
        Operand operands[2];
        const char* ports[2] = {"Param1", "Param2"};
        for (int i = 0; i < 2; ++i) {
            operands[i].port = ports[i];
            const NodePort* port = node.GetInputPort(ports[i]);
            // Reaction reports unlinked inputs before it calls this, so nothing is added here.
            if (port == nullptr || !port->isConnected()) return;
            const auto& link = port->connections().front();
            operands[i].output = OutputOf(link.node(), *link.port);
            // Ends at the first input that cannot be read; without its value there is no point in
            // choosing a comparer.
            if (operands[i].output && !operands[i].output->readable) {
                Problem(graph, "the parameter " + operands[i].output->name + " cannot be compared: its component offers no value",
                        node.UID(), ports[i]);
                return;
            }
        }
        // An output of unknown type is not a fault, so the compare is left unjudged.
        if (!operands[0].output || !operands[1].output) return;
        const ConditionOutput& a = *operands[0].output;
        const ConditionOutput& b = *operands[1].output;
        const Comparer comparer = Pick(a, b);
        if (comparer == Comparer::None) {
            Problem(graph, "no comparer fits " + Describe(a) + " and " + Describe(b) + ": the compare never holds",
                    node.UID());
            return;
        }
        static constexpr const char* comparerNames[] = {"", "int", "float", "text"};
        // Both inputs are tested and each misfit gets its own entry. A bool against an int
        // constant picks Int, so only the bool is reported, on its own port.
        for (const Operand& operand : operands)
            if (!Fits(*operand.output, comparer))
                Problem(graph,
                        std::string("the inputs make this a ") + comparerNames[static_cast<int>(comparer)] +
                            " compare, which the " + Describe(*operand.output) + " does not fit",
                        node.UID(), operand.port);
    }

    // Held by reference: the config and the report must outlive the Checks object, and every check
    // works on the caller's own instances.
    ReactionsLogicConfig& config_;
    StoryReport& report_;
};

} // namespace

void PrepareAndCheck(ReactionsLogicConfig& config, const std::vector<LoadedGraph>& graphs, StoryReport& report)
{
    Checks checks(config, report);
    checks.UniqueUids(graphs);
    for (const LoadedGraph& graph : graphs) {
        checks.Operators(graph);
        checks.ScriptWiring(graph);
        checks.ScriptCycles(graph);
        checks.Script(graph);
    }
    // A second pass, so every graph's script has been through Script before the first reaction is
    // built.
    for (const LoadedGraph& graph : graphs)
        for (const ReactionEntry& reaction : graph.reactions) checks.Reaction(graph, reaction);
    // Has to follow the first pass, since the root graph's script may come from any of the graphs.
    if (config.RootGraph && !config.LogicScripts.contains(config.RootGraph->name()))
        report.Add({std::string("ReactionsLogicConfig.json"), {}, {}, "RootGraph",
                    "the root graph \"" + config.RootGraph->name() + "\" has no start node"});
    for (const LoadedGraph& graph : graphs)
        for (const auto& node : graph.graph->nodes()) {
            if (node->typeName() != ScriptableObjectLogicNodeType) continue;
            const nlohmann::json& fields = graph.fields[node->graphIndex()];
            if (!fields.is_object()) continue;
            const auto named = fields.find("config");
            // The first character of the text is dropped and the rest is the asset's name, so
            // "xDoor" looks up "Door". A text shorter than two characters would leave no name.
            if (named == fields.end() || !named->is_string() || named->get<std::string>().size() < 2) continue;
            const auto asset = config.namedAssets.find(named->get<std::string>().substr(1));
            if (asset == config.namedAssets.end()) continue;
            // An asset of another type gives null here and the node gets no entry. The config
            // shares ownership of the asset with namedAssets.
            if (auto logic = std::dynamic_pointer_cast<ScriptableObjectLogicConfig>(asset->second))
                config.scriptableObjectLogicConfigsByNodes.insert_or_assign(node->UID(), std::move(logic));
        }
}

} // namespace Vorek::Configs::StoryChecks
