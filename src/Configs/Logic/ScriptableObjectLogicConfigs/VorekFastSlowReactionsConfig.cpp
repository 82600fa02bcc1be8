/*
 * Runs two kinds of script node that stay put while a character answers gestures, and reads both
 * from their manifest fields. Control passes through three steps: ExecuteAction prepares the
 * node's data entity, CanExecuteCondition accepts or refuses a gesture and marks the request, and
 * DefineNextNode plays one pack and decides whether the script leaves. The steps share the state
 * component on the data entity, which holds one saved index for each of the node's two lists.
 * Packs append their commands to the executing command and report a branch through
 * VorekFastSlowBranchInfo, which MoveOn finally turns into a move or into staying.
 */
#include "Configs/Logic/ScriptableObjectLogicConfigs/VorekFastSlowReactionsConfig.h"

#include "Components/EnumNames.h"
#include "Configs/Logic/ScriptableObjectLogicConfigs/SelfControlledSupport.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/CalculationsExtensions.h"
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/Actions/Vorek/SetVorekAnimationsSetAction.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::Configs {

using namespace SelfControlled;
using Platform::Engine::Debug;
using Platform::Graph::GraphFormatError;
using Platform::Graph::NodeFields;

namespace {

// Part of each gesture test below, so that a caller may read reactionEventSpeed() without a
// further check once one of them has passed.
bool HasSpeed(const GameEntity& entity) { return entity.hasReactionEventSpeed(); }

// The count must be exactly 3: a multitap that has reached 4 no longer matches.
bool TripleTap(const GameEntity& entity)
{
    return entity.hasTapped() && entity.hasMultitapCount() && entity.multitapCount().Value == 3 && HasSpeed(entity);
}

bool SingleSwipe(const GameEntity& entity)
{
    return entity.hasSwipeEvent() && entity.hasMultiswipeCount() && entity.multiswipeCount().Value == 1 &&
           HasSpeed(entity);
}

// A rub has no count to compare, so the event and a speed are enough.
bool Rub(const GameEntity& entity) { return entity.hasRubEvent() && HasSpeed(entity); }

// A pack of type None leaves info untouched, so the node stays where it is even if the pack has a
// branch name. MoveBranch with "angry" gives the name and ClearState true; ActionsBranch gives the
// name but keeps the node's progress.
void SetBranch(VorekFastSlowBranchInfo& info, VorekFastSlowBranchType type, const std::string& name)
{
    if (type == VorekFastSlowBranchType::None) return;
    info.BranchName = name;
    info.ClearState = type == VorekFastSlowBranchType::MoveBranch;
}

// ----- reading -----

VorekFastSlowBranchType ReadBranchType(NodeFields& fields)
{
    const std::string text = fields.String("branchType", "None");
    if (text == "None") return VorekFastSlowBranchType::None;
    if (text == "ActionsBranch") return VorekFastSlowBranchType::ActionsBranch;
    if (text == "MoveBranch") return VorekFastSlowBranchType::MoveBranch;
    // Fail has to leave by an exception, as nothing is returned after it; a misspelt type
    // therefore stops the reading instead of passing for None.
    fields.Fail("branchType", "unknown value \"" + text + "\"");
}

// Reads each {"type": ..., "fields": {...}} record of a list field with `make`;
// faults name the field, the element and the inner field.
template <class T, class Make>
std::vector<std::shared_ptr<const T>> ReadRecords(NodeFields& fields, std::string_view field, Make make)
{
    std::vector<std::shared_ptr<const T>> records;
    const nlohmann::json* list = fields.Raw(field);
    // An absent list is the same as an empty one; only a value of another kind is a fault.
    if (list == nullptr) return records;
    if (!list->is_array()) fields.Fail(field, "must be a list of {\"type\": ..., \"fields\": {...}}");
    // Used for a record that has no "fields". It is a const object like the one found in the
    // record, so the conditional below yields a reference and copies neither.
    static const nlohmann::json noFields = nlohmann::json::object();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = std::string(field).append("[").append(std::to_string(i)).append("]");
        const nlohmann::json& entry = (*list)[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            fields.Fail(at, "must be {\"type\": ..., \"fields\": {...}}");
        const auto inner = entry.find("fields");
        try {
            NodeFields innerFields(inner == entry.end() ? noFields : *inner, fields.file(), fields.uid(),
                                   fields.assets());
            std::shared_ptr<const T> made = make(entry["type"].get<std::string>(), innerFields);
            // Tested before RefuseUnread, so that an unknown type is reported as such and not as a
            // complaint about fields nobody read.
            if (!made) fields.Fail(at + ".type", "unknown type \"" + entry["type"].get<std::string>() + "\"");
            // Runs after `make` has read what it knows. A field added to a pack or condition must
            // also be read in its branch of `make`, or manifests that set it are refused.
            innerFields.RefuseUnread();
            records.push_back(std::move(made));
        } catch (const GraphFormatError& error) {
            // Faults that already carry the element's path, such as "FastActions[1].type", pass
            // unchanged. Others name only the inner field and get the path in front: "branchType"
            // becomes "FastActions[1].fields.branchType".
            if (error.field().starts_with(at)) throw;
            throw GraphFormatError(error.file(), error.node(), at + ".fields." + error.field(), error.message());
        }
    }
    return records;
}

VorekReactionsPacks ReadPacks(NodeFields& fields, std::string_view field)
{
    return ReadRecords<VorekReactionsPack>(
        fields, field, [](const std::string& type, NodeFields& inner) -> std::shared_ptr<const VorekReactionsPack> {
            if (type == "VorekFastSlowBranch") {
                auto pack = std::make_shared<VorekFastSlowBranch>();
                pack->branchType = ReadBranchType(inner);
                pack->branchName = inner.String("branchName");
                return pack;
            }
            if (type == "VorekSlowFastReaction") {
                auto pack = std::make_shared<VorekSlowFastReaction>();
                pack->key = inner.String("key");
                pack->changeRoom = inner.Bool("changeRoom");
                pack->rooms = inner.StringList("rooms");
                pack->changeAnimationSet = inner.Bool("changeAnimationSet");
                pack->animations = inner.StringList("animations");
                pack->branchType = ReadBranchType(inner);
                pack->branchName = inner.String("branchName");
                return pack;
            }
            // Null is the signal for an unknown type; ReadRecords turns it into a fault that names
            // the element.
            return nullptr;
        });
}

VorekBranchConditionsSet ReadConditions(NodeFields& fields, std::string_view field)
{
    VorekBranchConditionsSet set;
    set.Conditions = ReadRecords<VorekBranchReactionCondition>(
        fields, field,
        [](const std::string& type, NodeFields& inner) -> std::shared_ptr<const VorekBranchReactionCondition> {
            std::shared_ptr<VorekBranchReactionCondition> condition;
            if (type == "TapComboEvent") condition = std::make_shared<TapComboEvent>();
            if (type == "SwipeComboEvent") condition = std::make_shared<SwipeComboEvent>();
            if (type == "RubEvent") condition = std::make_shared<RubEvent>();
            // Speed is common to the three kinds, so it is read once here. A condition that leaves
            // it out keeps None, which is not the same as Any: Any has to be written.
            if (condition) condition->Speed = inner.Enum<::ReactionSpeedType>("Speed", ::ReactionSpeedType::None);
            return condition;
        });
    return set;
}

// Null packs and empty names are skipped. A name used by two packs is added twice, since nothing
// here removes duplicates.
void AppendBranches(std::vector<std::string>& branches, const VorekReactionsPacks& packs)
{
    for (const auto& pack : packs)
        if (pack)
            if (auto branch = pack->Branch(); branch && !branch->empty()) branches.push_back(*branch);
}

// DefineNextNode edits the component in place, which the entity does not take part in. Handing the
// same object back through ReplaceComponent sends the edit through the entity, so this must follow
// the last change to the indices.
void ReplaceState(GameEntity& data)
{
    data.ReplaceComponent(GameComponentsLookup::VorekFastSlowStateData, &data.vorekFastSlowStateData());
}

} // namespace

// ----- packs -----

void VorekFastSlowBranch::ExecuteReactions(VorekFastSlowBranchInfo& info, Contexts&, LogicConfigEntity&, int,
                                           std::string, bool, std::string) const
{
    SetBranch(info, branchType, branchName);
}

std::string VorekFastSlowBranch::Caption() const
{
    const char* type = branchType == VorekFastSlowBranchType::MoveBranch      ? "MoveBranch"
                       : branchType == VorekFastSlowBranchType::ActionsBranch ? "ActionsBranch"
                                                                              : "None";
    return std::string("Branch: ").append(branchName).append("; ").append(type);
}

// A name left in a pack of type None is not offered as a branch, in keeping with SetBranch, which
// would not take it.
std::optional<std::string> VorekSlowFastReaction::Branch() const
{
    if (branchType == VorekFastSlowBranchType::None) return std::nullopt;
    return branchName;
}

// Appends the line first, then the animation set, then the room, and names the branch last. The
// pack's own settings take precedence over the draws passed in from the config.
void VorekSlowFastReaction::ExecuteReactions(VorekFastSlowBranchInfo& info, Contexts&, LogicConfigEntity& command,
                                             int, std::string animation, bool changeRoomDefault,
                                             std::string room) const
{
    // A changed key makes a new object and does not alter the old one, because commands already
    // filled may still hold the old line through their shared pointer.
    if (!line_ || line_->textKey != key)
        line_ = std::make_shared<ReactionConditionsEditor::ShowHudTextWithLogicAction>(
            ::InscriptionScriptType::Vorek, key, false, std::string(), std::string(), std::string(), std::string(),
            std::string());
    Append(command, line_);
    // The config's draw is replaced only if the pack has sets of its own to draw from; with an
    // empty list the config's draw stands. If the result is still empty, no animation command is
    // appended.
    if (changeAnimationSet && !animations.empty()) animation = PickOne(animations);
    if (!animation.empty()) Append(command, std::make_shared<SetVorekAnimationsSetAction>(animation));
    bool changesRoom = changeRoomDefault;
    if (changeRoom) {
        // Unlike the animations, an empty list here does replace the config's room: with a config
        // draw of "hall" and no rooms in the pack, room becomes empty and the
        // SetRoomExceptCurrentAction case below is used.
        room = PickOne(rooms);
        changesRoom = true;
    }
    // The room drawn by the config has no effect unless the config or the pack asks for a change.
    if (changesRoom) {
        if (room.empty())
            Append(command, std::make_shared<SetRoomExceptCurrentAction>(std::vector<std::string>{}));
        else
            Append(command, std::make_shared<SetVorekRoomAction>(room));
    }
    SetBranch(info, branchType, branchName);
}

// ----- conditions -----

bool VorekBranchReactionCondition::CheckCondition(const GameEntity& eventEntity, VorekFastSlowGestureInfo& info) const
{
    info = {::GestureType::Tap, ::ReactionSpeedType::None};
    if (!Matches(eventEntity)) return false;
    // Reading the speed relies on Matches having returned true, since each override requires the
    // speed component. A new kind of condition must require it too.
    info = {Gesture(), eventEntity.reactionEventSpeed().Speed};
    if (Speed == ::ReactionSpeedType::Any) {
        // Any speed the gesture systems told; a gesture of no known speed is no combo.
        if (info.Speed == ::ReactionSpeedType::None) return false;
        info.Speed = ::ReactionSpeedType::Any;
        return true;
    }
    return info.Speed == Speed;
}

bool TapComboEvent::Matches(const GameEntity& entity) const { return TripleTap(entity); }
bool SwipeComboEvent::Matches(const GameEntity& entity) const { return SingleSwipe(entity); }
bool RubEvent::Matches(const GameEntity& entity) const { return Rub(entity); }

// Conditions are tried in order and the first to pass leaves its info. On false, info holds what
// the last condition tried put there, or is unchanged for an empty list, so callers must go by the
// returned value and not by info.
bool VorekBranchConditionsSet::CheckConditions(const GameEntity& eventEntity, VorekFastSlowGestureInfo& info) const
{
    for (const auto& condition : Conditions)
        if (condition && condition->CheckCondition(eventEntity, info)) return true;
    return false;
}

// ----- shared -----

VorekReactionsConfigBase::VorekReactionsConfigBase()
{
    ComponentIndices = std::set<int>{GameComponentsLookup::VorekState};
}

int VorekReactionsConfigBase::PlayNext(VorekFastSlowBranchInfo& info, Contexts& contexts, LogicConfigEntity& command,
                                       int hash, const VorekReactionsPacks& packs,
                                       const std::vector<std::string>& animations, int index) const
{
    if (packs.empty()) return -1;
    // Both draws are made before the pack is known to need them; an empty list gives an empty
    // string, which the packs take as no choice.
    const std::string animation = PickOne(animations);
    const std::string room = PickOne(rooms);
    // A list shortened since the index was saved starts again from its beginning.
    if (index < 0 || static_cast<std::size_t>(index) >= packs.size()) index = 0;
    // A null pack plays nothing but still uses up its turn.
    if (const auto& pack = packs[static_cast<std::size_t>(index)])
        pack->ExecuteReactions(info, contexts, command, hash, animation, changeRoom, room);
    // With three packs, index 0 returns 1 and index 2 returns 0, so the list goes round. A saved
    // index of 5 is first set to 0, plays the first pack and returns 1.
    return static_cast<std::size_t>(index) + 1 >= packs.size() ? 0 : index + 1;
}

GameEntity& VorekReactionsConfigBase::StartData(bool& isCreated, Contexts& contexts, GameEntity& container) const
{
    GameEntity& data = GetOrCreateDataEntity(isCreated, contexts, container);
    // An existing data entity keeps its indices, so a node entered again goes on where its lists
    // stopped. Callers use isCreated to add further state only once.
    if (!isCreated) return data;
    // The state is indexed by the node's id: a dying predecessor, still in the index
    // until the end of the frame, gives it up, as it gave up its tag.
    const std::string& id = data.tag().Value;
    if (GameEntity* old = ::ContextsExtensions::GetEntityWithVorekFastSlowStateData(*contexts.game, id);
        old != nullptr && old != &data)
        old->RemoveVorekFastSlowStateData();
    data.ReplaceVorekFastSlowStateData(id, 0, 0);
    return data;
}

void VorekReactionsConfigBase::MoveOn(Contexts& contexts, LogicConfigEntity&, int hash, GameEntity& trigger,
                                      GameEntity& data, const std::string& nodeId, const std::string& next,
                                      const std::string& script, std::uint64_t processDataId, bool clearState) const
{
    // Staying also cancels clearState: the data entity is marked only when the script really
    // leaves, so a branch without a connection does not lose the node's progress.
    if (next.empty() || next == nodeId) return;
    if (clearState) data.isDestructed(true);
    PushMove(contexts, trigger, hash, processDataId, next, script);
}

void VorekReactionsConfigBase::SendEnd(Contexts& contexts, const std::string& branch) const
{
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts.calculations, std::make_shared<Metrics::Events::VorekSlowFastEndEvent>(name, branch));
}

// ----- fast and slow -----

std::optional<std::vector<std::string>> VorekFastSlowReactionsConfig::GetBranches() const
{
    std::vector<std::string> branches;
    AppendBranches(branches, FastActions);
    AppendBranches(branches, SlowActions);
    // The same test as in ExecuteAction, which creates the counter. The two must agree, or the
    // node would offer outputs it can't reach or reach outputs it doesn't offer.
    if (hasCounter && actionsCount > 0) {
        branches.emplace_back(LastFastBranch);
        branches.emplace_back(LastSlowBranch);
    }
    return branches;
}

void VorekFastSlowReactionsConfig::ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity&,
                                                 std::uint64_t, std::uint64_t, int) const
{
    bool isCreated = false;
    GameEntity& data = StartData(isCreated, contexts, scriptContainer);
    // Set only with new data, so entering the node again does not restart the count. With
    // hasCounter but an actionsCount of 0 or less there is no counter, and only a pack's branch
    // leads out.
    if (isCreated && hasCounter && actionsCount > 0) data.ReplaceVorekFastSlowCounter(0, actionsCount);
}

bool VorekFastSlowReactionsConfig::CanExecuteCondition(Contexts& contexts, LogicConfigEntity&,
                                                       LogicConfigEntity* eventDataContainer,
                                                       LogicConfigEntity& checkReactionRequest) const
{
    GameEntity* trigger = TriggeredObjectOf(contexts, eventDataContainer);
    if (trigger == nullptr || !trigger->isVorekState()) return false;
    ::GestureType gesture = ::GestureType::None;
    ::ReactionSpeedType speed = ::ReactionSpeedType::None;
    // A later match wins: a triple tap that is also a rub is a tap.
    if (Rub(*trigger)) gesture = ::GestureType::Rub;
    if (TripleTap(*trigger)) gesture = ::GestureType::Tap;
    if (SingleSwipe(*trigger)) gesture = ::GestureType::Swipe;
    // Safe to read here because whichever test set the gesture also required the speed component.
    if (gesture != ::GestureType::None) speed = trigger->reactionEventSpeed().Speed;
    if (gesture == ::GestureType::None || speed == ::ReactionSpeedType::None) return false;
    // Written only after every refusal above, so a refused request is not marked by this method.
    checkReactionRequest.ReplaceVorekComboEvent(gesture, speed);
    return true;
}

void VorekFastSlowReactionsConfig::DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity, int hash) const
{
    const Move move = MoveOf(contexts, commandEntity);
    // With the trigger, the data or its state gone, nothing is played and the script does not
    // move.
    if (move.trigger == nullptr || move.data == nullptr || !move.data->hasVorekFastSlowStateData()) return;
    GameEntity& data = *move.data;
    // The speed is taken from the trigger again, not from the accepted request, and it may be
    // missing by now; None then selects neither list.
    const ::ReactionSpeedType speed =
        move.trigger->hasReactionEventSpeed() ? move.trigger->reactionEventSpeed().Speed : ::ReactionSpeedType::None;

    VorekFastSlowBranchInfo info;
    VorekFastSlowStateDataComponent& state = data.vorekFastSlowStateData();
    // Each list has its own index, so a fast gesture between two slow ones does not disturb the
    // slow order. PlayNext returns -1 for an empty list, and the saved index is then left as it
    // was.
    if (speed == ::ReactionSpeedType::Slow) {
        const int next = PlayNext(info, contexts, commandEntity, hash, SlowActions, slowAnimations, state.SlowIndex);
        if (next != -1) state.SlowIndex = next;
    } else if (speed == ::ReactionSpeedType::Fast) {
        const int next = PlayNext(info, contexts, commandEntity, hash, FastActions, fastAnimations, state.FastIndex);
        if (next != -1) state.FastIndex = next;
    }
    ReplaceState(data);

    // The node's own id means staying, which MoveOn recognises; the cases below change it only
    // when there is a way out.
    std::string next = move.nodeId;
    if (!info.BranchName) {
        // Only reactions that name no branch are counted; one that names a branch is handled by
        // the else part and leaves the counter alone.
        if (data.hasVorekFastSlowCounter()) {
            SendEnd(contexts, "counter");
            VorekFastSlowCounterComponent& counter = data.vorekFastSlowCounter();
            ++counter.CurrentCount;
            // With actionsCount 3 the first two reactions give 1 and 2 and stay; the third gives 3
            // and leaves. If no output is connected the node stays with its count kept, and the
            // next reaction, at 4, tries again thanks to the >= comparison.
            if (counter.CurrentCount >= counter.MaxCount) {
                info.ClearState = true;
                // "Next" is the fallback. The output for the last gesture's speed replaces it only
                // when that output is connected, and a speed other than Fast or Slow has no such
                // output.
                next = NextOrEmpty(contexts, move.nodeId);
                const char* last = speed == ::ReactionSpeedType::Fast   ? LastFastBranch
                                   : speed == ::ReactionSpeedType::Slow ? LastSlowBranch
                                                                        : nullptr;
                if (last != nullptr)
                    if (auto connected = Connection(contexts, move.nodeId, last)) next = *connected;
            }
            // The count was changed in place, so it is handed back for the same reason as in
            // ReplaceState, on every counted reaction and not just the last.
            data.ReplaceComponent(GameComponentsLookup::VorekFastSlowCounter, &data.vorekFastSlowCounter());
        }
    } else {
        // A named branch without a connection falls back to the node itself, so the reaction has
        // been played but the script stays.
        next = Connection(contexts, move.nodeId, *info.BranchName).value_or(move.nodeId);
        SendEnd(contexts, "fs_" + *info.BranchName);
    }
    MoveOn(contexts, commandEntity, hash, *move.trigger, data, move.nodeId, next, move.script, move.processDataId,
           info.ClearState);
}

std::shared_ptr<VorekFastSlowReactionsConfig> VorekFastSlowReactionsConfig::Read(NodeFields& fields)
{
    // No values are checked against each other here: a counter without a positive actionsCount is
    // accepted and simply has no effect later. A fault in a pack list leaves by exception, so no
    // half-read config is returned.
    auto config = std::make_shared<VorekFastSlowReactionsConfig>();
    config->hasCounter = fields.Bool("hasCounter");
    config->actionsCount = fields.Int("actionsCount");
    config->fastAnimations = fields.StringList("fastAnimations");
    config->slowAnimations = fields.StringList("slowAnimations");
    config->changeRoom = fields.Bool("changeRoom");
    config->rooms = fields.StringList("rooms");
    config->FastActions = ReadPacks(fields, "FastActions");
    config->SlowActions = ReadPacks(fields, "SlowActions");
    config->LogicConfigDescription = fields.String("LogicConfigDescription");
    return config;
}

// ----- conditional -----

std::optional<std::vector<std::string>> VorekConditionalReactionsConfig::GetBranches() const
{
    // This kind has no counter, so its only outputs are those its packs name.
    std::vector<std::string> branches;
    AppendBranches(branches, Branch1Actions);
    AppendBranches(branches, Branch2Actions);
    return branches;
}

void VorekConditionalReactionsConfig::ExecuteAction(GameEntity& scriptContainer, Contexts& contexts,
                                                    LogicConfigEntity&, std::uint64_t, std::uint64_t, int) const
{
    bool isCreated = false;
    // The flag is not needed afterwards, since the indices set by StartData are all the state this
    // kind begins with.
    StartData(isCreated, contexts, scriptContainer);
}

bool VorekConditionalReactionsConfig::CanExecuteCondition(Contexts& contexts, LogicConfigEntity&,
                                                          LogicConfigEntity* eventDataContainer,
                                                          LogicConfigEntity& checkReactionRequest) const
{
    GameEntity* trigger = TriggeredObjectOf(contexts, eventDataContainer);
    if (trigger == nullptr || !trigger->isVorekState()) return false;
    VorekFastSlowGestureInfo first{::GestureType::None, ::ReactionSpeedType::None};
    VorekFastSlowGestureInfo second{::GestureType::None, ::ReactionSpeedType::None};
    // Both sets are tested even if the first holds, because each result is stored separately
    // below.
    const bool r1 = Branch1Condition.CheckConditions(*trigger, first);
    const bool r2 = Branch2Condition.CheckConditions(*trigger, second);
    if (!r1 && !r2) return false;
    GameEntity* data = DataEntityOfContainer(contexts, ContainerOfRequest(contexts, checkReactionRequest));
    // The results are kept on the data entity until DefineNextNode reads them; without it the
    // choice of list could not be passed on, so the gesture is refused.
    if (data == nullptr) return false;
    // A false result is stored as well as a true one, under the fixed names that DefineNextNode
    // asks for.
    AddConditionResultToDataEntity(*data, Branch1, r1);
    AddConditionResultToDataEntity(*data, Branch2, r2);
    if (first.Gesture == ::GestureType::None && second.Gesture == ::GestureType::None) return false;
    // A condition of speed None passes for a gesture whose speed is None; if neither set's info
    // has a speed, the gesture is refused.
    if (first.Speed == ::ReactionSpeedType::None && second.Speed == ::ReactionSpeedType::None) return false;
    // Chosen by the result, because a set that failed may still have left a gesture and speed in
    // its info. When both hold, the first wins, as it does in DefineNextNode.
    const VorekFastSlowGestureInfo& chosen = r1 ? first : second;
    checkReactionRequest.ReplaceVorekComboEvent(chosen.Gesture, chosen.Speed);
    return true;
}

void VorekConditionalReactionsConfig::DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity,
                                                     int hash) const
{
    const Move move = MoveOf(contexts, commandEntity);
    if (move.trigger == nullptr || move.data == nullptr || !move.data->hasVorekFastSlowStateData()) return;
    GameEntity& data = *move.data;
    // Without stored results there is no telling which list to play, so the node logs its id and
    // leaves indices and script as they are.
    if (!data.hasScriptableObjectLogicConditionResults()) {
        Debug::LogError("Cant find results: " + move.nodeId);
        return;
    }
    VorekFastSlowBranchInfo info;
    VorekFastSlowStateDataComponent& state = data.vorekFastSlowStateData();
    // The state component is the one the fast and slow kind uses: here FastIndex is the place in
    // Branch1Actions and SlowIndex the place in Branch2Actions. Branch2 gets its turn only when
    // Branch1 did not hold.
    if (GetConditionResult(&data, Branch1)) {
        const int next =
            PlayNext(info, contexts, commandEntity, hash, Branch1Actions, branch1animations, state.FastIndex);
        if (next != -1) state.FastIndex = next;
    } else if (GetConditionResult(&data, Branch2)) {
        const int next =
            PlayNext(info, contexts, commandEntity, hash, Branch2Actions, branch2animations, state.SlowIndex);
        if (next != -1) state.SlowIndex = next;
    }
    // The results belong to one gesture. They are cleared once the list has been chosen, so that a
    // later run can't act on them again.
    ClearConditionDataEntity(&data);
    ReplaceState(data);

    const std::string branch = info.BranchName.value_or(std::string());
    // An empty branch name counts as no branch. With no branch, or one without a connection, next
    // is the node itself and MoveOn does nothing.
    const std::string next =
        branch.empty() ? move.nodeId : Connection(contexts, move.nodeId, branch).value_or(move.nodeId);
    SendEnd(contexts, "c_" + branch);
    MoveOn(contexts, commandEntity, hash, *move.trigger, data, move.nodeId, next, move.script, move.processDataId,
           info.ClearState);
}

std::shared_ptr<VorekConditionalReactionsConfig> VorekConditionalReactionsConfig::Read(NodeFields& fields)
{
    // The lists of conditions and of packs go through the same ReadRecords, so their faults name
    // the element in the same way, as in "Branch1Condition[0].fields.Speed".
    auto config = std::make_shared<VorekConditionalReactionsConfig>();
    config->branch1animations = fields.StringList("branch1animations");
    config->branch2animations = fields.StringList("branch2animations");
    config->changeRoom = fields.Bool("changeRoom");
    config->rooms = fields.StringList("rooms");
    config->Branch1Condition = ReadConditions(fields, "Branch1Condition");
    config->Branch2Condition = ReadConditions(fields, "Branch2Condition");
    config->Branch1Actions = ReadPacks(fields, "Branch1Actions");
    config->Branch2Actions = ReadPacks(fields, "Branch2Actions");
    config->LogicConfigDescription = fields.String("LogicConfigDescription");
    return config;
}

} // namespace Vorek::Configs
