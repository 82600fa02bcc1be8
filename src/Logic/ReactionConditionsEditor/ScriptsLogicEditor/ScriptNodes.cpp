/*
 * Compiles the nodes of a script graph into logic entities and moves the walk through its trigger
 * groups. InitializeNode makes an entity bound to its script, holding the node's UID and, where
 * there is one, the id of the node that follows; the node kinds then add their type and data. A
 * trigger group that is executed writes a step leading to the next script node or up to the
 * enclosing group. Nested groups share a key made of the graph user and the root's UID, under
 * which all-of groups record the members that fired and which the step carries as ClearHash.
 */
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptNodes.h"

#include "Components/EnumNames.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/BaseReactionActionsCommandFactory.h"
#include "Logic/NodeLogicData.h"
#include "Logic/ScriptNodes/HeldComponent.h"
#include "Platform/Core/Json.h"
#include "Services/Idenifier/IIdentifierService.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Vorek::ReactionConditionsEditor {

namespace {

using EcsExtentions::ServicesExtentions;

// Answers an empty text for a node outside a graph, so the error messages below can be built for a
// detached node too.
std::string GraphName(const Platform::Graph::Node& node) { return node.hasGraph() ? node.graph().name() : std::string(); }

// Hands the entity back so that it can wrap an InitializeNode call; a null entity passes through
// untouched.
LogicConfigEntity* WithType(LogicConfigEntity* entity, ScriptLogicNodeType type)
{
    if (entity) entity->AddScriptNodeType(type);
    return entity;
}

} // namespace

// ---- ScriptNode -----------------------------------------------------------------

const IScriptNode* ScriptNode::FirstScriptNodeBehind(const std::string& portName) const
{
    // Null stands for three cases: no port of that name, a port that leads nowhere, and a node
    // that is not a script node. Only the first connection of the port counts.
    const Platform::Graph::NodePort* port = GetOutputPort(portName);
    if (port == nullptr) return nullptr;
    return dynamic_cast<const IScriptNode*>(port->firstConnectedNode());
}

LogicConfigEntity* ScriptNode::InitializeNode(LogicConfigEntity& logicScriptEntity,
                                              LogicConfigContext& logicConfigContext,
                                              ServicesContext& servicesContext) const
{
    // Looked up before the entity is created, because it throws on a missing connection and would
    // otherwise leave a half-filled entity in the context.
    const std::string next = NextNodeId();
    LogicConfigEntity& entity = logicConfigContext.CreateEntity();
    entity.AddBindToLogicScript(logicScriptEntity.logicScript().Name);
    entity.AddLogicScriptNode(UID());
    entity.AddCommonId(ServicesExtentions::NextCommonId(servicesContext));
    // An empty id comes from a trigger group that is not the root of its tree; its entity gets no
    // next-node component at all.
    if (!next.empty()) entity.AddNextScriptNode(next);
    return &entity;
}

std::string ScriptNode::NextNodeId() const
{
    // NodeId and not UID: a ConnectionsGrouper has no entity of its own and answers with the id of
    // the node it leads to.
    if (const IScriptNode* next = FirstScriptNodeBehind("Next")) return next->NodeId();
    throw ScriptGraphWiringError("TriggerNode without connection: " + UID() + " for script: " + GraphName(*this));
}

// An unconnected or unknown port is a normal answer here, told by an empty optional, while
// NextNodeId throws for it.
std::optional<std::string> ScriptNode::GetConnectionByName(const std::string& connectionName) const
{
    if (const IScriptNode* target = FirstScriptNodeBehind(connectionName)) return target->NodeId();
    return std::nullopt;
}

LogicConfigEntity* SelectorNode::InitializeNode(LogicConfigEntity& logicScriptEntity,
                                                LogicConfigContext& logicConfigContext,
                                                ServicesContext& servicesContext) const
{
    LogicConfigEntity* entity =
        WithType(ScriptNode::InitializeNode(logicScriptEntity, logicConfigContext, servicesContext), selectorType());
    // AddRecord is the hook through which a concrete selector puts its own data on the entity,
    // after the type is set.
    if (entity) AddRecord(*entity);
    return entity;
}

// The branch names become the names of the output ports, and GetConnectionByName finds a branch's
// target by the same text. No "Next" output is added here.
void SelectorNode::RegisterBranches(std::initializer_list<const char*> branches)
{
    AddConnectionInput();
    for (const char* branch : branches) AddOutputPort(branch, "int");
}

// ---- Groups ---------------------------------------------------------------------

void GroupNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    // RegisterPorts makes its ports from this count, so a new value shows only once the ports are
    // registered again.
    ActionsCount = fields.PortCount("ActionsCount", groupMemberName(), ActionsCount);
}

void GroupNode::RegisterPorts()
{
    AddConnectionInput();
    AddNextOutput();
    const std::string member = groupMemberName() + " ";
    std::vector<std::string> names;
    // The max keeps a negative count from turning into a huge size, on which reserve would throw;
    // the loop below then adds no member ports.
    names.reserve(static_cast<std::size_t>(std::max(ActionsCount, 0)));
    // The ports are added in numeric order. The later sort is by text, where "x 10" comes before
    // "x 2", and affects only the record of names.
    for (int i = 1; i <= ActionsCount; ++i) {
        names.push_back(member + std::to_string(i));
        AddOutputPort(names.back(), "bool");
    }
    // Made from the names in order, the record takes each in constant time.
    std::sort(names.begin(), names.end());
    actionPorts = std::set<std::string>(std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
}

void GroupNode::TryAddPort()
{
    // Grows only while the ports on record were built from the present count. With three recorded
    // and a count of 3, the count becomes 4 and the ports are made anew; with any other size the
    // call does nothing.
    if (static_cast<int>(actionPorts.size()) != ActionsCount) return;
    ++ActionsCount;
    RebuildPorts();
}

LogicConfigEntity* ActionsGroup::InitializeNode(LogicConfigEntity& logicScriptEntity,
                                                LogicConfigContext& logicConfigContext,
                                                ServicesContext& servicesContext) const
{
    // The entity is used without a null test because ScriptNode::InitializeNode either returns one
    // or throws.
    LogicConfigEntity* entity = WithType(ScriptNode::InitializeNode(logicScriptEntity, logicConfigContext, servicesContext),
                                         ScriptLogicNodeType::ActionsGroup);
    auto factory = std::make_shared<BaseReactionActionsCommandFactory>();
    // The factory is attached while still empty. The entity is given a shared pointer, so the
    // initializers added in the loop go into the same object.
    entity->AddRequestFactory(factory);
    // Each member is used twice: it writes its action to the entity right away, and it is handed
    // to the factory as an initializer.
    for (const IActionLogicNode* member : GatherMembers<IActionLogicNode>()) {
        member->InitializeAction(*entity);
        factory->AddActionInitializer(*member);
    }
    return entity;
}

// Finds the UID under which a tree of nested groups keeps its key. If group B hangs on a member
// port of group A, and A's "Connection" is fed by a plain script node, asking B steps out to A and
// answers A's UID.
std::string TriggersGroupBase::GetRootNode() const
{
    // A root found once is kept, so links changed afterwards do not alter the answer while
    // RootNodeUID is set.
    if (!RootNodeUID.empty()) return RootNodeUID;
    // Up through the groups whose member ports feed one another, to the outermost.
    std::unordered_set<const Platform::Graph::Node*> seen;
    const TriggersGroupBase* group = this;
    std::string root;
    while (true) {
        const Platform::Graph::NodePort* input = group->GetInputPort("Connection");
        const Platform::Graph::Node* source = input ? input->firstConnectedNode() : nullptr;
        // Meeting a group twice means that the groups feed one another in a ring, which would
        // never end; it is reported with the same error as a missing connection.
        if (source == nullptr || !seen.insert(group).second)
            throw ScriptGraphWiringError("TriggerNode without root node: " + group->UID() + "; in graph: " +
                                         GraphName(*group));
        // An outer group that already knows its root ends the walk early.
        if (!group->RootNodeUID.empty()) {
            root = group->RootNodeUID;
            break;
        }
        // Tested before the wider interface, so that groups are walked in this loop and `seen`
        // covers the whole chain.
        if (const auto* outer = dynamic_cast<const TriggersGroupBase*>(source)) {
            group = outer;
            continue;
        }
        if (const auto* other = dynamic_cast<const ITriggersGraphNode*>(source)) {
            root = other->GetRootNode();
            break;
        }
        // The source belongs to no trigger graph, so this group is the outermost one.
        root = group->UID();
        break;
    }
    // Only the group that was asked remembers the root; the groups passed on the way find theirs
    // when they are asked.
    RootNodeUID = root;
    return root;
}

std::optional<std::uint64_t> TriggersGraphUserId(Contexts& contexts, std::uint64_t actionProcessingData)
{
    // The processing data is the unsavable id of a logic entity, which in turn names the graph
    // user. No value is returned when that entity is gone or names no user.
    LogicConfigEntity* process =
        ContextsExtensions::GetEntityWithUnsavableId(*contexts.logicConfig, actionProcessingData);
    if (process == nullptr || !process->hasActionsGraphUserId()) return std::nullopt;
    return process->actionsGraphUserId().Value;
}

std::string TriggersGroupBase::ScriptId() const { return GraphName(*this); }

namespace {

// Writes the decimal digits of `value` to end at `end`, answering where they start
// (20 places are room for any value). Eight digits at a time are taken off in one
// 64-bit division and written two at a time with 32-bit arithmetic, which the
// library's conversion, dividing the whole value by 100 for each pair, does not do.
char* WriteDecimalBefore(std::uint64_t value, char* end)
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    char* at = end;
    const auto writePair = [&](std::uint32_t pair) {
        at -= 2;
        // The text of pair p starts at offset 2 * p, so 42 is copied from offset 84.
        std::memcpy(at, pairs + 2 * pair, 2);
    };
    // Digits are written from the right. For 1234567890 the chunk is 34567890, written as 90, 78,
    // 56 and 34, and the 12 left over goes in front of them below.
    while (value >= 100000000u) {
        auto chunk = static_cast<std::uint32_t>(value % 100000000u);
        value /= 100000000u;
        // Always four pairs, so zeros inside the number are kept: 100000005 gives the chunk 5,
        // written as 00000005, and then a leading 1.
        for (int i = 0; i < 4; ++i) {
            writePair(chunk % 100);
            chunk /= 100;
        }
    }
    // Below 100000000 by now, so it fits 32 bits.
    auto rest = static_cast<std::uint32_t>(value);
    while (rest >= 100) {
        writePair(rest % 100);
        rest /= 100;
    }
    // The leading part is one or two digits. A single digit is written alone to avoid a zero in
    // front, and a value of 0 still gives "0".
    if (rest >= 10)
        writePair(rest);
    else
        *--at = static_cast<char>('0' + rest);
    return at;
}

} // namespace

// Writes the user id, an underscore and the root: user 42 with root "abc" gives the six characters
// "42_abc". `root` must not be a view into `hash`, whose text is resized and overwritten before
// the root is read.
void WriteTriggersGraphKey(std::uint64_t graphUserId, std::string_view root, std::string& hash)
{
    // Written into the text's own room in one piece: every trigger step writes a key,
    // and the text keeps its capacity from one key to the next.
    // A step's text is most often written with the key of another user of the same
    // graph: of the same length, with the same root already in place after the digits.
    char digits[20];
    const char* first = WriteDecimalBefore(graphUserId, std::end(digits));
    const auto count = static_cast<std::size_t>(std::end(digits) - first);
    const std::size_t size = count + 1 + root.size();
    if (hash.size() != size) hash.resize(size);
    char* out = hash.data();
    for (std::size_t at = 0; at < count; ++at) out[at] = first[at];
    out[count] = '_';
    char* rootAt = out + count + 1;
    // The comparison is made at the root's new place. When the number of digits has changed, the
    // old root sits elsewhere in the text, the comparison normally fails, and the root is copied
    // again.
    if (!Logic::SameText(std::string_view(rootAt, root.size()), root)) std::memcpy(rootAt, root.data(), root.size());
}

std::string TriggersGroupBase::GetTriggersGroupHash(std::uint64_t graphUserId) const
{
    std::string hash;
    WriteTriggersGroupHash(graphUserId, hash);
    return hash;
}

void TriggersGroupBase::WriteTriggersGroupHash(std::uint64_t graphUserId, std::string& hash) const
{
    // Called for its side effect of filling RootNodeUID, which the next line reads. It throws for
    // a group that is not wired up.
    if (RootNodeUID.empty()) GetRootNode();
    WriteTriggersGraphKey(graphUserId, RootNodeUID, hash);
}

// Sends the step on from a satisfied group. A connected "Next" wins; otherwise the step climbs to
// the trigger node feeding "Connection". Only one of the two flags is set here and neither is
// cleared, so the caller must reset both first.
void TriggersGroupBase::MoveOn(NextGraphStepInfo& step) const
{
    const Platform::Graph::NodePort* output = nextPort_.Of(*this, "Next", Platform::Graph::PortDirection::Output);
    if (const IScriptNode* next = next_.Of(output ? output->firstConnectedNode() : nullptr)) {
        AssignText(step.TargetId, next->NodeId());
        step.CanMoveScriptGraph = true;
        return;
    }
    const Platform::Graph::NodePort* input = connectionPort_.Of(*this, "Connection", Platform::Graph::PortDirection::Input);
    if (const ITriggersGraphNode* parent = parent_.Of(input ? input->firstConnectedNode() : nullptr)) {
        // The parent's UID, not a NodeId: the move stays inside the trigger graph, where nodes are
        // told apart by UID.
        AssignText(step.TargetId, parent->UID());
        step.CanMoveTriggersGraph = true;
        return;
    }
    // The step object may be reused and still hold an earlier target, so that is dropped before
    // the throw.
    step.TargetId.reset();
    throw ScriptGraphWiringError("TriggerNode without connection: " + UID() + "; in graph: " + GraphName(*this));
}

NextGraphStepInfo TriggersGroup::ExecuteNode(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                             std::uint64_t actionProcessingData) const
{
    NextGraphStepInfo step;
    ExecuteNodeInto(graphTransitionInfo, contexts, actionProcessingData, step);
    return step;
}

// Moves on at the first trigger that reaches the group and records nothing; waiting for all
// members is the work of TriggersGroupAllOf.
void TriggersGroup::ExecuteNodeInto(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                    std::uint64_t actionProcessingData, NextGraphStepInfo& step) const
{
    // The step names this group as its source, so an enclosing all-of group, which records the
    // SourceId it is handed, counts the group itself as the member that fired.
    Logic::CopyText(step.SourceId, UID());
    step.CanMoveScriptGraph = false;
    step.CanMoveTriggersGraph = false;
    // The key to clear comes from this step's own graph user when one is known, else from the
    // incoming step, else there is none. Each branch writes or resets it, so a reused step keeps
    // no old key.
    if (const auto graphUser = TriggersGraphUserId(contexts, actionProcessingData)) {
        if (!step.ClearHash) step.ClearHash.emplace();
        WriteTriggersGroupHash(*graphUser, *step.ClearHash);
    } else if (graphTransitionInfo.ClearHash) {
        AssignText(step.ClearHash, *graphTransitionInfo.ClearHash);
    } else {
        step.ClearHash.reset();
    }
    MoveOn(step);
}

std::string TriggersGroupBase::NextNodeId() const
{
    // Only the root of a tree has to lead to a script node. An inner group answers with an empty
    // id, while a root without "Next" throws.
    if (GetRootNode() != UID()) return {};
    return ScriptNode::NextNodeId();
}

LogicConfigEntity* TriggersGroupBase::InitializeNode(LogicConfigEntity& logicScriptEntity,
                                                     LogicConfigContext& logicConfigContext,
                                                     ServicesContext& servicesContext) const
{
    return WithType(ScriptNode::InitializeNode(logicScriptEntity, logicConfigContext, servicesContext),
                    ScriptLogicNodeType::TriggersGroup);
}

void TriggersGroupAllOf::ReadFields(Platform::Graph::NodeFields& fields)
{
    GroupNode::ReadFields(fields);
    const nlohmann::json* collector = fields.Raw("TriggersCollector");
    // Without the entry the collector keeps the values it already has.
    if (collector == nullptr) return;
    if (!collector->is_object()) fields.Fail("TriggersCollector", "expected an object");
    for (const auto& [key, value] : collector->items()) {
        if (!value.is_string()) fields.Fail("TriggersCollector", "\"" + key + "\" must be a text");
        const std::string text = value.get<std::string>();
        if (key == "TargetType") {
            const auto type = Platform::Core::ParseEnum<ActionTargetType>(text);
            if (!type) fields.Fail("TriggersCollector", "unknown TargetType \"" + text + "\"");
            // Read without a further test, so this relies on Fail not returning.
            TriggersCollector.TargetType = *type;
        } else if (key == "Tag") {
            TriggersCollector.Tag = text;
        } else if (key == "ProcessingTag") {
            TriggersCollector.ProcessingTag = text;
        } else {
            // An unknown key is an error, so a misspelt one does not go unnoticed as a default.
            fields.Fail("TriggersCollector", "unknown entry \"" + key + "\"");
        }
    }
}

// Gathers the members once, on the first call. memberUids_ counts distinct UIDs because the fired
// set holds each UID once: three members of which two share a UID give 2, and a count of 3 could
// never be reached.
const std::vector<const ITriggersGraphNode*>& TriggersGroupAllOf::Members() const
{
    if (!members_) {
        members_ = GatherMembers<ITriggersGraphNode>();
        std::unordered_set<std::string_view> uids;
        for (const ITriggersGraphNode* member : *members_) uids.insert(member->UID());
        memberUids_ = uids.size();
    }
    return *members_;
}

namespace {

// The record of `hash`: the one already kept, else the collector's when it holds none
// yet, else one on a savable entity of its own, so that clearing one trigger graph's
// key never takes another's records with it. The collector's own record, the one
// nearly always found, is read once and its key compared in place.
HappenedScriptTriggersComponent& RecordOf(GameContext& game, GameEntity& collector, const std::string& hash,
                                          HappenedScriptTriggersPools& pools)
{
    auto* own = Logic::HeldComponent<HappenedScriptTriggersComponent>(collector, GameComponentsLookup::HappenedScriptTriggers);
    if (own != nullptr && Logic::SameText(own->TriggersGroupHash, hash)) return *own;
    // The collector's own record has another key or is missing, so the search goes to whichever
    // entity holds this key.
    const auto& holders = ContextsExtensions::GetEntitiesWithHappenedScriptTriggers(game, hash);
    if (!holders.empty()) return (**holders.begin()).happenedScriptTriggers();
    // If the collector holds "5_a" and the key is "5_b", the new record goes on a fresh entity. A
    // collector without a record takes it itself.
    GameEntity& holder = collector.hasHappenedScriptTriggers() ? game.CreateEntity() : collector;
    holder.AddHappenedScriptTriggers(hash, pools.PopMap());
    // Set on whichever entity holds the record, so the collector becomes savable as well when the
    // record lands on it.
    holder.isSavableEntity(true);
    return holder.happenedScriptTriggers();
}

// The group's fired set in the record, made empty when the record has none. A record
// holds the sets of a few groups, read through in place before the map's hashed
// lookup (the UID's hash was a good part of a step).
// Up to this many entries a record's map or a fired set is read through in place
// rather than through its hash.
constexpr std::size_t readThrough = 8;

std::shared_ptr<HappenedScriptTriggersPools::TriggersSet>& FiredSetOf(HappenedScriptTriggersPools::TriggersMap& records,
                                                                     const std::string& uid)
{
    if (records.size() <= readThrough)
        for (auto& [group, fired] : records)
            if (Logic::SameText(group, uid)) return fired;
    // A new entry holds a null pointer, which the caller fills from the pool. The reference points
    // into the map and is good only while the entry stays there.
    return records[uid];
}

// Whether every member's UID is in the fired set. A group has a few members, and a
// set of a few names is read through in place: cheaper than hashing each UID.
bool AllFired(const HappenedScriptTriggersPools::TriggersSet& fired,
              const std::vector<const ITriggersGraphNode*>& members)
{
    if (fired.size() > readThrough) {
        for (const ITriggersGraphNode* member : members)
            if (!fired.contains(member->UID())) return false;
        return true;
    }
    for (const ITriggersGraphNode* member : members) {
        const std::string& uid = member->UID();
        if (std::none_of(fired.begin(), fired.end(), [&](const std::string& name) { return Logic::SameText(name, uid); }))
            return false;
    }
    return true;
}

} // namespace

NextGraphStepInfo TriggersGroupAllOf::ExecuteNode(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                                  std::uint64_t actionProcessingData) const
{
    NextGraphStepInfo step;
    ExecuteNodeInto(graphTransitionInfo, contexts, actionProcessingData, step);
    return step;
}

// Records the incoming trigger and moves on only when every member has fired. With members A, B
// and C, the calls for A and B return without a target, and the call for C, in whatever order they
// come, reaches MoveOn.
void TriggersGroupAllOf::ExecuteNodeInto(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                         std::uint64_t actionProcessingData, NextGraphStepInfo& step) const
{
    Logic::CopyText(step.SourceId, UID());
    // Together with the two flags this makes "stay here" the default result, which the early
    // returns below rely on.
    step.TargetId.reset();
    step.CanMoveScriptGraph = false;
    step.CanMoveTriggersGraph = false;
    // Without a graph user the records go under graph user 0, and that is the key
    // cleared when the script moves on, so a satisfied record never stays behind.
    if (!step.ClearHash) step.ClearHash.emplace();
    const std::optional<std::uint64_t> graphUser = TriggersGraphUserId(contexts, actionProcessingData);
    WriteTriggersGroupHash(graphUser.value_or(0), *step.ClearHash);
    const std::string& hash = *step.ClearHash;

    // The graph user's object, the default collector, is found from the id just read
    // rather than by looking the process data up again.
    GameEntity* collector =
        TriggersCollector.TargetType == ActionTargetType::GraphUserObject
            ? (graphUser ? ContextsExtensions::GetEntityWithUnsavableId(*contexts.game, *graphUser) : nullptr)
            : TriggersCollector.GetEntity(*contexts.logicConfig, *contexts.game, actionProcessingData);
    // A collector of type GraphUserObject without a graph user also ends here, so records under
    // user 0 arise only with the other target types.
    if (collector == nullptr) return;
    HappenedScriptTriggersComponent& record = RecordOf(*contexts.game, *collector, hash, pools);
    // A record that was already there may come without a map, and FiredSetOf needs one.
    if (!record.TriggersByTriggersGroup) record.TriggersByTriggersGroup = pools.PopMap();
    std::shared_ptr<HappenedScriptTriggersPools::TriggersSet>& fired = FiredSetOf(*record.TriggersByTriggersGroup, UID());
    if (!fired) fired = pools.PopSet();
    // A trigger that fires again before the group is complete adds nothing, since the set holds
    // its UID already.
    fired->insert(graphTransitionInfo.SourceId);

    // Must run before memberUids_ is read, because the first call fills that count.
    const auto& members = Members();
    // A set smaller than the number of distinct members cannot hold them all. Size alone proves
    // nothing the other way, as the set takes any source id, so AllFired has the last word.
    if (fired->size() < memberUids_) return;
    if (!AllFired(*fired, members)) return;
    MoveOn(step);
}

// ---- Connections grouper --------------------------------------------------------

void ConnectionsGrouper::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionsCount = fields.PortCount("ActionsCount", "Connection", ActionsCount);
}

void ConnectionsGrouper::RegisterPorts()
{
    // Names from an earlier registration would otherwise stay in the record when the count has
    // shrunk, and TryAddPort would then refuse to grow.
    actionPorts.clear();
    for (int i = 1; i <= ActionsCount; ++i) {
        std::string name = "Connection " + std::to_string(i);
        // Inserted before the move into AddInputPort, after which the name can no longer be relied
        // on.
        actionPorts.insert(name);
        AddInputPort(std::move(name), "int");
    }
    AddOutputPort("Next", "int");
}

// Stands in for the node behind it, so links into a grouper are stored as links to its target. For
// a chain of two groupers ending in node N the answer is N's NodeId.
std::string ConnectionsGrouper::NodeId() const
{
    std::unordered_set<const Platform::Graph::Node*> seen;
    const ConnectionsGrouper* grouper = this;
    while (true) {
        const Platform::Graph::NodePort* next = grouper->GetOutputPort("Next");
        const Platform::Graph::Node* target = next ? next->firstConnectedNode() : nullptr;
        const auto* script = dynamic_cast<const IScriptNode*>(target);
        // Fails for a grouper that leads to no script node and for one met a second time, which
        // means the groupers form a ring.
        if (script == nullptr || !seen.insert(grouper).second)
            throw ScriptGraphWiringError("Node without connection: " + grouper->UID() + "; in graph: " +
                                         GraphName(*grouper));
        // Chained groupers are followed in this loop and not by calling their NodeId, so that
        // `seen` can catch a ring.
        if (const auto* chained = dynamic_cast<const ConnectionsGrouper*>(target)) {
            grouper = chained;
            continue;
        }
        return script->NodeId();
    }
}

LogicConfigEntity* ConnectionsGrouper::InitializeNode(LogicConfigEntity& logicScriptEntity,
                                                      LogicConfigContext& logicConfigContext,
                                                      ServicesContext& servicesContext) const
{
    (void)logicScriptEntity;
    (void)logicConfigContext;
    (void)servicesContext;
    // A grouper gets no entity, since the links skip it through NodeId; callers have to expect
    // null.
    return nullptr;
}

void ConnectionsGrouper::TryAddPort()
{
    if (static_cast<int>(actionPorts.size()) != ActionsCount) return;
    ++ActionsCount;
    RebuildPorts();
}

// ---- Start and end --------------------------------------------------------------

void StartScript::RegisterPorts()
{
    AddNextOutput();
    // The tag is the node's own UID, so the UID has to be assigned before the ports are
    // registered.
    SetTag(UID());
}

LogicConfigEntity* StartScript::InitializeNode(LogicConfigEntity& logicScriptEntity,
                                               LogicConfigContext& logicConfigContext,
                                               ServicesContext& servicesContext) const
{
    return WithType(ScriptNode::InitializeNode(logicScriptEntity, logicConfigContext, servicesContext),
                    ScriptLogicNodeType::StartScript);
}

LogicConfigEntity* StartNextScript::InitializeNode(LogicConfigEntity& logicScriptEntity,
                                                   LogicConfigContext& logicConfigContext,
                                                   ServicesContext& servicesContext) const
{
    // Marked with the same type as StartScript, so the type on the entity does not tell the two
    // apart.
    return WithType(ScriptNode::InitializeNode(logicScriptEntity, logicConfigContext, servicesContext),
                    ScriptLogicNodeType::StartScript);
}

void EndScript::ReadFields(Platform::Graph::NodeFields& fields)
{
    EventMessage = fields.String("EventMessage", EventMessage);
}

std::string EndScript::DisplayName() const { return EventMessage.empty() ? "End" : "End: " + EventMessage; }

LogicConfigEntity* EndScript::InitializeNode(LogicConfigEntity& logicScriptEntity,
                                             LogicConfigContext& logicConfigContext,
                                             ServicesContext& servicesContext) const
{
    LogicConfigEntity* entity = WithType(ScriptNode::InitializeNode(logicScriptEntity, logicConfigContext, servicesContext),
                                         ScriptLogicNodeType::EndScript);
    // Added even when the message is empty, so the presence of the component does not mean that a
    // message was set.
    entity->AddEndMessageData(EventMessage);
    return entity;
}

// ---- Selectors ------------------------------------------------------------------

void CompleteGameCountSelectorNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    CompleteGameCount = fields.Int("CompleteGameCount", CompleteGameCount);
}

void CompleteGameCountSelectorNode::AddRecord(LogicConfigEntity& entity) const
{
    entity.AddLogicNodeData(std::make_shared<CompleteGameCountSelectorData>(CompleteGameCount));
}

void QuestionBranchSelectorNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    DataName = fields.String("DataName", DataName);
}

void QuestionBranchSelectorNode::AddRecord(LogicConfigEntity& entity) const
{
    // The fallback name goes only to the entity; the node's DataName stays empty.
    entity.AddQuestionLogicNodeData(DataName.empty() ? std::string("QuestionDataName") : DataName);
}

void CounterSelectorBranchNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    CounterTag = fields.String("CounterTag", CounterTag);
    // A missing entry leaves Params as it was, which is not the same as an empty list: AddRecord
    // writes null for unset Params and an empty vector for an empty list.
    if (fields.Has("Params")) Params = fields.StringList("Params");
}

void CounterSelectorBranchNode::RegisterPorts()
{
    AddConnectionInput();
    if (Params)
        for (const std::string& name : *Params) AddOutputPort(name, "int");
}

void CounterSelectorBranchNode::AddRecord(LogicConfigEntity& entity) const
{
    // The entity gets its own copy of the names and does not share the node's list.
    entity.AddCounterSelectorNodeData(CounterTag, Params ? std::make_shared<std::vector<std::string>>(*Params) : nullptr);
}

void PlotLogicConditionSelectorBranchNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    Param = fields.Asset<Configs::EditorConstants::PlotLogicConditionParam>("Param", "PlotLogicConditionParam");
}

std::string PlotLogicConditionSelectorBranchNode::DisplayName() const
{
    return "Plot logic condition selector: " + (Param ? Param->Value() : std::string("null"));
}

void PlotLogicConditionSelectorBranchNode::AddRecord(LogicConfigEntity& entity) const
{
    // A missing Param becomes an empty text here, while the display name shows "null".
    entity.AddPlotLogicConditionParam(Param ? Param->Value() : std::string());
}

// ---- Self-controlled node -------------------------------------------------------

void ScriptableObjectLogicNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    config = fields.Asset<Configs::ScriptableObjectLogicConfig>("config", "ScriptableObjectLogicConfig");
    hierarhyLevel = fields.Int("HierarhyLevel", hierarhyLevel);
}

void ScriptableObjectLogicNode::RegisterPorts()
{
    AddConnectionInput();
    AddNextOutput();
    // Without a configuration the node still has "Connection" and "Next" and can be wired up.
    if (!config) return;
    // The branch ports come on top of "Next". Empty names are passed over, as a port is found by
    // its name.
    if (const auto branches = config->GetBranches())
        for (const std::string& branch : *branches)
            if (!branch.empty()) AddOutputPort(branch, "bool");
}

std::string ScriptableObjectLogicNode::DisplayName() const
{
    return config ? config->LogicConfigName + ": " + config->name : std::string("ScriptableObjectLogic null config");
}

LogicConfigEntity* ScriptableObjectLogicNode::InitializeNode(LogicConfigEntity& logicScriptEntity,
                                                             LogicConfigContext& logicConfigContext,
                                                             ServicesContext& servicesContext) const
{
    return WithType(ScriptNode::InitializeNode(logicScriptEntity, logicConfigContext, servicesContext),
                    ScriptLogicNodeType::ScriptableObjectLogicNode);
}

// Makes a new logic object on each call, owned by the caller.
std::unique_ptr<InitializeConditionNodeLogicBase> ScriptableObjectLogicNode::InitializeLogic() const
{
    return std::make_unique<ScriptableObjectLogicNodeInitialize>(UID(), *this);
}

void ScriptableObjectLogicNode::InitializeAction(LogicConfigEntity& entity) const
{
    entity.AddDefineNextScriptableObjectLogicMove(UID());
}

std::vector<int> ScriptableObjectLogicNode::ComponentIndices() const
{
    // A missing configuration and a configuration without a list both count as no components.
    if (!config || !config->ComponentIndices) return {};
    // Iterators do not convert to int, so the braces mean the range constructor and not a list of
    // two values.
    return {config->ComponentIndices->begin(), config->ComponentIndices->end()};
}

} // namespace Vorek::ReactionConditionsEditor
