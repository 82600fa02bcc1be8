/*
 * Decides which branch a script walk takes at a selector node and writes the target's id into the
 * node's NextScriptNode for the walk to follow. SelectorNodeLogic holds the common course: Execute
 * records the node, then Choose has the kind check its data and name a port, turns the port into a
 * target through the configured connections, and updates the link. The kinds below supply the
 * check, the port and any after-effect from game state. Findings are kept by node id in known_ and
 * by entity slot in knownBySlot_, so repeated visits can skip the configuration. A visit that
 * cannot choose removes the link.
 */
#include "Logic/ScriptNodes/SelectorNodeLogics.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/CalculationsExtensions.h"
#include "Logic/NodeLogicData.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Logic/ScriptNodes/HeldComponent.h"
#include "Logic/ScriptNodes/RecordNodeTexts.h"
#include "Logic/ScriptNodes/SameText.h"
#include "Metrics/Events/MetricEventPool.h"
#include "Metrics/Events/StoryMetricEvents.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Vorek::Logic {

using Extentions::CalculationsExtensions;
using Metrics::Events::MakeMetricEvent;
using Platform::Engine::Debug;

namespace {

// The visit cannot choose: the walk must end at the selector rather than follow a
// link left by an earlier visit.
void EndWalkHere(LogicConfigEntity& node)
{
    // The check lets this be called for a node that has no link yet.
    if (node.hasNextScriptNode()) node.RemoveNextScriptNode();
}

GameEntity* EntityWithTag(GameContext& game, const std::string& tag) { return ContextsExtensions::GetEntityWithTag(game, tag); }

} // namespace

// ---- The shared visit -----------------------------------------------------------

[[gnu::always_inline]] inline SelectorNodeLogic::KnownBySlot&
SelectorNodeLogic::Known(const LogicConfigEntity& node, const std::string& nodeId, bool ownId) const
{
    // The quick way into the records. The slot picks a record, the creation index shows that it
    // belongs to this entity, and the change count or, failing that, the id text shows that it
    // still fits. Anything else goes to LookUpKnown.
    const auto slot = static_cast<std::size_t>(node.slot());
    if (slot < knownBySlot_.size()) {
        KnownBySlot& bySlot = knownBySlot_[slot];
        // The record may have been made for another entity in the same slot; the creation index
        // tells the two apart.
        if (bySlot.creation == node.creationIndex()) {
            // Found for the node's own id, and no node's id has changed since.
            if (ownId && nodeChanges_ != nullptr && bySlot.seen == *nodeChanges_) return bySlot;
            if (SameText(bySlot.selector->nodeId, nodeId)) {
                // The id still matches although the count has moved, so the connections stand but
                // the link may have changed. With seen at 7 and the count at 9, seen becomes 9 and
                // linkedPort is forgotten, which makes Choose read the link again.
                if (ownId && nodeChanges_ != nullptr) {
                    bySlot.seen = *nodeChanges_;
                    bySlot.linkedPort = noPort;
                }
                return bySlot;
            }
        }
    }
    return LookUpKnown(node, nodeId, ownId);
}

SelectorNodeLogic::KnownBySlot& SelectorNodeLogic::LookUpKnown(const LogicConfigEntity& node, const std::string& nodeId,
                                                               bool ownId) const
{
    // The slow way, for a slot not seen before, one now held by another entity, or a node looked
    // up under another id. Records are kept per slot but selectors per id, so two entities with
    // the same id share one KnownSelector.
    const auto slot = static_cast<std::size_t>(node.slot());
    if (slot >= knownBySlot_.size()) knownBySlot_.resize(slot + 1);
    auto found = known_.find(nodeId);
    if (found == known_.end()) {
        KnownSelector selector;
        selector.nodeId = nodeId;
        // A null result is stored like any other, so a node without connections is not searched
        // for again; Choose reports it at each visit.
        if (reactionsLogicConfig_)
            selector.connections = reactionsLogicConfig_->GetNode<ReactionConditionsEditor::INodeConnectionContainer>(nodeId);
        found = known_.emplace(nodeId, std::move(selector)).first;
    }
    // The map's entries stay where they are as it grows.
    const std::uint64_t seen = ownId && nodeChanges_ != nullptr ? *nodeChanges_ : 0;
    // Starting from noPort says that the node's link has not been compared yet, so Choose must
    // read it before relying on the record.
    knownBySlot_[slot] = KnownBySlot{node.creationIndex(), &found->second, seen, noPort};
    return knownBySlot_[slot];
}

[[gnu::always_inline]] inline std::size_t SelectorNodeLogic::ConnectionOf(KnownSelector& selector,
                                                                         std::string_view port) const
{
    // A kind that names its ports by literals names a port at the same address every
    // time: the address tells it without reading the text.
    const std::size_t count = selector.ports.size();
    // A kind that reads its port names from game data must leave this flag off, because the same
    // address could later hold another text.
    if (hooks_.namesPortsByLiteral)
        for (std::size_t at = 0; at < count; ++at) {
            const KnownPort& known = selector.ports[at];
            // The length is compared as well, since two views can begin at one address and end at
            // different places.
            if (known.literal == port.data() && known.name.size() == port.size()) return at;
        }
    // The second try goes by text. A hit notes the address of the literal, so the next visit with
    // that literal is settled by the loop above.
    for (std::size_t at = 0; at < count; ++at) {
        KnownPort& known = selector.ports[at];
        if (!SameText(known.name, port)) continue;
        if (hooks_.namesPortsByLiteral) known.literal = port.data();
        return at;
    }
    return LookUpConnection(selector, port);
}

std::size_t SelectorNodeLogic::LookUpConnection(KnownSelector& selector, std::string_view port) const
{
    std::string name(port);
    // Needs connections that are not null, which Choose has checked before it asks for a port.
    std::optional<std::string> target = selector.connections->GetConnectionByName(name);
    // A missing target is stored too, so the configuration is asked once for each port name of a
    // selector, whether or not the port leads anywhere.
    selector.ports.push_back(KnownPort{std::move(name), std::move(target), hooks_.namesPortsByLiteral ? port.data() : nullptr});
    // Ports are only appended, so an index given out earlier, such as the one in linkedPort, keeps
    // its meaning.
    return selector.ports.size() - 1;
}

void SelectorNodeLogic::Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                                std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId)
{
    (void)triggeredObjectId;
    (void)actionsExecutionProcessDataId;
    // Called directly and not through the base's Execute, because the visit needs the texts it
    // answers with.
    const RecordedTexts recorded = RecordNodeTexts(scriptModeContainerEntity, node);
    // The base step has recorded the node's script and id in the mode unless the node
    // lacks them or the container has no mode; only then is the mode looked at again,
    // and the visit made, out of this way, with copies of the mode's former script and
    // node.
    if (recorded.nodeId == nullptr) [[unlikely]] {
        if (scriptModeContainerEntity.hasLogicScriptMode())
            VisitWithFormerTexts(scriptModeContainerEntity, contexts, node);
        return;
    }
    Visit visit{scriptModeContainerEntity, contexts, node, *recorded.scriptId, *recorded.nodeId};
    Choose(visit, true);
}

void SelectorNodeLogic::VisitWithFormerTexts(GameEntity& scriptModeContainerEntity, Contexts& contexts,
                                             LogicConfigEntity& node)
{
    // The mode must exist, which Execute has checked. The base step recorded nothing, so it still
    // names the node the container stood on before, and the connections are looked up by that id.
    const LogicScriptMode& mode = scriptModeContainerEntity.logicScriptMode();
    const std::string scriptId = mode.ScriptId;
    const std::string nodeId = mode.ScriptNodeId;
    Visit visit{scriptModeContainerEntity, contexts, node, scriptId, nodeId};
    // False says that the texts are not the node's own, so the change count cannot vouch for them:
    // the record is matched by its text and the link is compared at every such visit.
    Choose(visit, false);
}

// Each failure on the way (bad data, no connections, no port, no target) removes the link and
// returns before OnBranchChosen, so a kind's after-effects happen only for a branch that has a
// target.
[[gnu::always_inline]] inline void SelectorNodeLogic::Choose(Visit& visit, bool ownTexts)
{
    LogicConfigEntity& node = visit.node;
    // Where CheckData runs it also guards ChoosePort, which reads the checked component without
    // testing it again.
    if (hooks_.checksData && !CheckData(visit)) {
        EndWalkHere(node);
        return;
    }

    // Kept by the node's slot: the record table may grow while the kind chooses.
    const auto slot = static_cast<std::size_t>(&Known(node, visit.nodeId, ownTexts) - knownBySlot_.data());
    KnownSelector& selector = *knownBySlot_[slot].selector;
    if (selector.connections == nullptr) {
        Debug::LogError("Cant find selector node with connections: " + visit.nodeId + "; " + visit.scriptId);
        EndWalkHere(node);
        return;
    }

    // No value means the kind could not decide and has logged why. An empty name is still a value
    // and is looked up like any other port.
    const std::optional<std::string_view> port = ChoosePort(visit);
    if (!port) {
        EndWalkHere(node);
        return;
    }

    const std::size_t portAt = ConnectionOf(selector, *port);
    const std::optional<std::string>& target = selector.ports[portAt].target;
    if (!target || target->empty()) {
        LogMissingConnection(visit, *port);
        EndWalkHere(node);
        return;
    }
    // A node that already leads there keeps its record: a replace would count as a
    // change of a link for the walk, and most visits choose the branch the last one
    // chose. While no node has changed since the link was found to lead there, it
    // still does.
    KnownBySlot& bySlot = knownBySlot_[slot];
    // Compared after ChoosePort has run, so a change counted during the choice is noticed here as
    // well.
    const bool counted = ownTexts && nodeChanges_ != nullptr && bySlot.seen == *nodeChanges_;
    // Example: seen and the count are both 4 and linkedPort is 1. Choosing port 1 again skips the
    // link unread. Choosing port 0 finds another id and replaces the link without setting
    // linkedPort; that moves the count, so the next visit starts from noPort, finds the link in
    // place and only then notes port 0.
    if (!counted || bySlot.linkedPort != portAt) {
        const auto* link = HeldComponent<const ::NextScriptNode>(node, LogicConfigComponentsLookup::NextScriptNode);
        if (link == nullptr || !SameText(link->Id, *target))
            node.ReplaceNextScriptNode(*target);
        else if (counted)
            bySlot.linkedPort = portAt;
    }
    // Runs whether the link was replaced or already led to the target.
    if (hooks_.actsOnChoice) OnBranchChosen(visit, *target);
}

bool SelectorNodeLogic::MoveToNextNodeAfterExecute(Contexts& contexts) const
{
    (void)contexts;
    // True even after a failed choice: EndWalkHere has then removed the link, and its absence is
    // what ends the walk.
    return true;
}

void SelectorNodeLogic::LogMissingConnection(const Visit& visit, std::string_view portName) const
{
    (void)visit;
    Debug::LogError("Cant find connection with param: " + std::string(portName));
}

void SelectorNodeLogic::LogDataError(const Visit& visit, const char* prefix)
{
    Debug::LogError(prefix + visit.nodeId + "; " + visit.scriptId);
}

std::string SelectorNodeLogic::MainScriptId(const Visit& visit)
{
    return ReactionsLogicExtentions::GetCurrentMainScriptId(*visit.contexts.game);
}

GameEntity* SelectorNodeLogic::VorekState(const Visit& visit) const
{
    // The group is looked up again when another game context comes in. The entity is asked for at
    // each call and may be null, which the callers have to handle.
    if (vorekStateContext_ != visit.contexts.game.get()) {
        vorekStateContext_ = visit.contexts.game.get();
        vorekStates_ = &vorekStateContext_->GetGroup(GameMatcher::VorekState());
    }
    return vorekStates_->GetSingleEntity();
}

// ---- Question -------------------------------------------------------------------

namespace {
constexpr const char* QuestionDataError = "Wrong data name in questionSelector Node Logic: ";
}

ScriptLogicNodeType QuestionBranchSelectorNodeLogic::NodeType() const
{
    return ScriptLogicNodeType::QuestionBranchSelector;
}

bool QuestionBranchSelectorNodeLogic::CheckData(Visit& visit) const
{
    // ChoosePort uses DataName as the tag to search by, so both the component and a non-empty name
    // are required.
    if (visit.node.hasQuestionLogicNodeData() && !visit.node.questionLogicNodeData().DataName.empty()) return true;
    LogDataError(visit, QuestionDataError);
    return false;
}

std::optional<std::string_view> QuestionBranchSelectorNodeLogic::ChoosePort(Visit& visit) const
{
    GameEntity* counter = EntityWithTag(*visit.contexts.game, visit.node.questionLogicNodeData().DataName);
    // The node can be in order while the counter entity is not there; the visit then ends with the
    // same message as for bad node data.
    if (counter == nullptr || !counter->hasQuestionCounter()) {
        LogDataError(visit, QuestionDataError);
        return std::nullopt;
    }
    // Kept so that OnBranchChosen can mark this entity without a second search by tag.
    visit.readEntity = counter;
    const QuestionCounterComponent& answers = counter->questionCounter();
    // Bad has to be strictly lower: Good 2 against Bad 1 gives GoodBranch, while a tie such as 1
    // to 1 or 0 to 0 gives BadBranch.
    const std::string_view port = answers.Bad < answers.Good ? "GoodBranch" : "BadBranch";
    // Sent before the port is resolved, so the event goes out even when the port turns out to have
    // no connection.
    CalculationsExtensions::SendMetricEvent(
        *visit.contexts.calculations,
        MakeMetricEvent<Metrics::Events::QuestionBranchEvent>(MainScriptId(visit), std::string(port)));
    return port;
}

void QuestionBranchSelectorNodeLogic::OnBranchChosen(Visit& visit, const std::string& target) const
{
    (void)target;
    // Marked only once the branch has a target; a visit that fails earlier leaves the answers
    // there for another try.
    visit.readEntity->isDestructed(true);
}

// ---- Mood -----------------------------------------------------------------------

ScriptLogicNodeType VorekMoodSelectorNodeLogic::NodeType() const { return ScriptLogicNodeType::VorekMoodBranchSelector; }

std::optional<std::string_view> VorekMoodSelectorNodeLogic::ChoosePort(Visit& visit) const
{
    GameEntity* vorek = VorekState(visit);
    // A missing entity or component reads as 0, so when neither value is set the tie leads to
    // LoveBranch.
    const float love = vorek && vorek->hasLove() ? vorek->love().Value : 0.0f;
    const float shark = vorek && vorek->hasShark() ? vorek->shark().Value : 0.0f;
    // The flag love >= shark is the reverse of the test below, so event and branch agree: 3
    // against 3 reports true and takes LoveBranch, 2 against 3 reports false and takes
    // SharkBranch.
    CalculationsExtensions::SendMetricEvent(
        *visit.contexts.calculations,
        MakeMetricEvent<Metrics::Events::VorekMoodSelectorEvent>(MainScriptId(visit), love >= shark, love, shark));
    return std::string_view(love < shark ? "SharkBranch" : "LoveBranch");
}

// ---- Counter --------------------------------------------------------------------

namespace {
constexpr const char* CounterDataError = "Wrong data name in counterSelectorNode Logic: ";
}

ScriptLogicNodeType CounterDataBranchSelectorNodeLogic::NodeType() const
{
    return ScriptLogicNodeType::CounterDataBranchSelector;
}

bool CounterDataBranchSelectorNodeLogic::CheckData(Visit& visit) const
{
    // An empty tag is refused here, before ChoosePort would search the game for it.
    if (visit.node.hasCounterSelectorNodeData() && !visit.node.counterSelectorNodeData().CounterTag.empty()) return true;
    LogDataError(visit, CounterDataError);
    return false;
}

std::optional<std::string_view> CounterDataBranchSelectorNodeLogic::ChoosePort(Visit& visit) const
{
    const std::string& counterTag = visit.node.counterSelectorNodeData().CounterTag;
    GameEntity* counters = EntityWithTag(*visit.contexts.game, counterTag);
    if (counters == nullptr || !counters->hasCounterSelectorData()) {
        LogDataError(visit, CounterDataError);
        return std::nullopt;
    }
    visit.readEntity = counters;
    // In the order the counters were first set: an equal value goes to the later
    // counter, and a counter below 0 is never chosen.
    // The chosen name is read in place: the counters stay on their entity, which is
    // only marked Destructed after the choice.
    int best = 0;
    // Example: A 2, B 5 and C 5, set in that order, choose C. A lone counter at 0 is chosen, since
    // best starts at 0. With a lone counter at -1, or no counters, the name stays empty and is
    // looked up as a port of that name.
    std::string_view chosen;
    if (const auto& values = counters->counterSelectorData().Counters)
        for (const auto& [name, value] : *values)
            if (value >= best) {
                best = value;
                chosen = name;
            }
    CalculationsExtensions::SendMetricEvent(
        *visit.contexts.calculations,
        MakeMetricEvent<Metrics::Events::CounterBranchSelectorEvent>(MainScriptId(visit), counterTag, std::string(chosen)));
    return chosen;
}

void CounterDataBranchSelectorNodeLogic::OnBranchChosen(Visit& visit, const std::string& target) const
{
    (void)target;
    // As with the question, a visit that ends without a target leaves the counters unmarked.
    visit.readEntity->isDestructed(true);
}

// ---- HUD text -------------------------------------------------------------------

ScriptLogicNodeType HasHudTextOnScreenBranchSelectorLogic::NodeType() const
{
    return ScriptLogicNodeType::HasHudTextOnScreenBranchSelector;
}

std::optional<std::string_view> HasHudTextOnScreenBranchSelectorLogic::ChoosePort(Visit& visit) const
{
    // The group is found once per game context, not at every visit.
    if (hudTextsContext_ != visit.contexts.game.get()) {
        hudTextsContext_ = visit.contexts.game.get();
        // Texts that also carry OutscreenGraffiti are left out, so such a text alone still gives
        // HudTextNotExist.
        hudTexts_ = &hudTextsContext_->GetGroup(GameMatcher::UIText().NoneOf({&GameMatcher::OutscreenGraffiti()}));
    }
    return std::string_view(hudTexts_->count() > 0 ? "HudTextExist" : "HudTextNotExist");
}

// ---- Loop -----------------------------------------------------------------------

ScriptLogicNodeType LoopSelectorNodeLogic::NodeType() const { return ScriptLogicNodeType::LoopSelector; }

std::optional<std::string_view> LoopSelectorNodeLogic::ChoosePort(Visit& visit) const
{
    (void)visit;
    // The port is fixed, so the visit comes down to keeping the node's link on the target of this
    // one connection.
    return std::string_view("LoopBranch");
}

void LoopSelectorNodeLogic::LogMissingConnection(const Visit& visit, std::string_view portName) const
{
    (void)portName;
    // Names the node and not the port, because the port is the same for every loop node.
    Debug::LogError("Node without connection: " + visit.nodeId);
}

void LoopSelectorNodeLogic::OnBranchChosen(Visit& visit, const std::string& target) const
{
    (void)visit;
    Debug::Log(target);
}

// ---- Plot condition -------------------------------------------------------------

ScriptLogicNodeType PlotLogicConditionSelectorBranchNodeLogic::NodeType() const
{
    return ScriptLogicNodeType::PlotLogicConditionSelectorBranch;
}

bool PlotLogicConditionSelectorBranchNodeLogic::CheckData(Visit& visit) const
{
    // The name is the key that ChoosePort hands to GetResult, so a node without one cannot be
    // answered.
    if (visit.node.hasPlotLogicConditionParam() && !visit.node.plotLogicConditionParam().paramName.empty()) return true;
    LogDataError(visit, "Wrong data name in PlotLogicConditionSelectorBranch: ");
    return false;
}

std::optional<std::string_view> PlotLogicConditionSelectorBranchNodeLogic::ChoosePort(Visit& visit) const
{
    // Without a conditions entity the visit takes the same branch as for a condition that is not
    // met.
    GameEntity* conditions = visit.contexts.game->plotLogicConditionsEntity();
    const bool set =
        conditions != nullptr && conditions->plotLogicConditions().GetResult(visit.node.plotLogicConditionParam().paramName);
    return std::string_view(set ? "ConditionTrue" : "ConditionFalse");
}

// ---- Gender ---------------------------------------------------------------------

ScriptLogicNodeType GenderSelectorBranchNodeLogic::NodeType() const { return ScriptLogicNodeType::GenderBranchSelector; }

std::optional<std::string_view> GenderSelectorBranchNodeLogic::ChoosePort(Visit& visit) const
{
    GameEntity* vorek = VorekState(visit);
    const auto* gender =
        vorek != nullptr ? HeldComponent<const ::PlayerGenderComponent>(*vorek, GameComponentsLookup::PlayerGender) : nullptr;
    // A missing player state and a missing gender component lead to the same branch as a value
    // other than He and She.
    if (gender == nullptr) return std::string_view("TheyBranch");
    switch (gender->GenderType) {
    case GenderType::He: return std::string_view("MaleBranch");
    case GenderType::She: return std::string_view("FemaleBranch");
    default: return std::string_view("TheyBranch");
    }
}

// ---- Completed story branches ---------------------------------------------------

namespace {

// The completed branches of the game-complete state entity; null without the entity,
// its component or a list.
const std::vector<GameCompleteStateBranch>* CompletedBranches(GameContext& game, bool& hasComponent)
{
    GameEntity* state = EntityWithTag(game, std::string(Constants::Tags::GameCompleteStateTag));
    // Tells apart two cases that both answer null: no component, and a component without a list.
    // The count selector treats the second as zero completed branches, while the plot selector
    // handles both alike.
    hasComponent = state != nullptr && state->hasGameCompleteState();
    return hasComponent ? state->gameCompleteState().CompleteBranches.get() : nullptr;
}

} // namespace

ScriptLogicNodeType PlotBranchSelectorNodeLogic::NodeType() const { return ScriptLogicNodeType::PlotBranchSelector; }

std::optional<std::string_view> PlotBranchSelectorNodeLogic::ChoosePort(Visit& visit) const
{
    bool hasComponent = false;
    const auto* branches = CompletedBranches(*visit.contexts.game, hasComponent);
    if (branches == nullptr || branches->empty()) return std::string_view("ToSelector");
    // Only Shark is looked for: a list with Shark, alone or among others, gives ToLoveBranch, and
    // a non-empty list without it gives ToSharkBranch.
    const bool sharkDone = std::find(branches->begin(), branches->end(), GameCompleteStateBranch::Shark) != branches->end();
    return std::string_view(sharkDone ? "ToLoveBranch" : "ToSharkBranch");
}

namespace {
constexpr const char* CompleteGameCountDataError = "Wrong data name in selector Node Logic: ";
}

ScriptLogicNodeType CompleteGameCountSelectorNodeLogic::NodeType() const
{
    return ScriptLogicNodeType::CompleteGameCountSelector;
}

bool CompleteGameCountSelectorNodeLogic::CheckData(Visit& visit) const
{
    const CompleteGameCountSelectorData* data = nullptr;
    // The pointer is filled only to see whether the data has the expected type; ChoosePort fetches
    // it again for its own use.
    if (visit.node.hasLogicNodeData() && visit.node.logicNodeData().Data &&
        visit.node.logicNodeData().Data->GetCastedData(data))
        return true;
    LogDataError(visit, CompleteGameCountDataError);
    return false;
}

std::optional<std::string_view> CompleteGameCountSelectorNodeLogic::ChoosePort(Visit& visit) const
{
    const CompleteGameCountSelectorData* data = nullptr;
    // The answer is not tested here, because CheckData has to have made the same cast for this
    // node earlier in the visit.
    visit.node.logicNodeData().Data->GetCastedData(data);
    bool hasComponent = false;
    const auto* branches = CompletedBranches(*visit.contexts.game, hasComponent);
    bool has = false;
    if (hasComponent) {
        // With 2 required, two completed branches give HasCount and one gives HasNotCount. A
        // component without a list counts as 0, which meets a requirement of 0, whereas a missing
        // component gives HasNotCount whatever is required.
        const int count = branches ? static_cast<int>(branches->size()) : 0;
        Debug::Log(std::to_string(count) + "; " + std::to_string(data->CompleteGameCount));
        has = count >= data->CompleteGameCount;
    }
    Debug::Log(has ? "has" : "not");
    return std::string_view(has ? "HasCount" : "HasNotCount");
}

// ---- Restart --------------------------------------------------------------------

ScriptLogicNodeType IsRestartAvailableBranchSelectorNodeLogic::NodeType() const
{
    return ScriptLogicNodeType::IsRestartAvailable;
}

std::optional<std::string_view> IsRestartAvailableBranchSelectorNodeLogic::ChoosePort(Visit& visit) const
{
    CalculationsEntity* restart = visit.contexts.calculations->waitForRestartEntity();
    // Yes needs both the waiting entity and its RestartAvailable flag; without the entity the
    // answer is No.
    const bool available = restart != nullptr && restart->waitForRestart().RestartAvailable;
    return std::string_view(available ? "Yes" : "No");
}

} // namespace Vorek::Logic
