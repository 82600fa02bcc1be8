/*
 * Runs two self-controlled story nodes: one shows a list of inscriptions, one per visit, and the
 * other holds the script in a dream until a shake or a game start ends it. In both, ExecuteAction
 * sets up the data entity when the script arrives, CanExecuteCondition decides whether an event
 * concerns this container's node, and DefineNextNode picks where the script goes. Naming the node
 * itself as the next one means staying. The data entity carries the state between these calls and
 * is marked destructed when a node is finished, so that a later visit starts afresh.
 */
#include "Configs/Logic/ScriptableObjectLogicConfigs/InscriptionsBatch.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/ScriptableObjectLogicConfigs/SelfControlledSupport.h"
#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Logic/Actions/Moods/ChangeMoodParamAction.h"
#include "Logic/Actions/Notifications/NotificationBatchActions.h"
#include "Logic/Actions/Reactions/SetRemoveShakeDetectorAction.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/Actions/UI/UICommands.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/NodeFields.h"
#include "Systems/AudioSystems/SoundFactory.h"

#include <array>
#include <cstddef>

namespace Vorek::Configs {

using namespace SelfControlled;
using Platform::Engine::Debug;
using Platform::Graph::GraphFormatError;
using Platform::Graph::NodeFields;
using ReactionConditionsEditor::ClearHudAnimationActionExecute;
using ReactionConditionsEditor::ShowHudTextWithLogicAction;
using DreamEnd = Metrics::Events::VorekDreamEndTypeEvent::VorekDreamEndType;

namespace {

// The same string as the data entity's tag, with the same fallbacks. ExecuteAction hands it to the
// spawned inscription and CanExecuteCondition compares it with the one the trigger brings back.
std::string BatchIdOf(const GameEntity& container)
{
    return ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(
        container.hasUnsavableId() ? container.unsavableId().Value : 0,
        container.hasLogicScriptMode() ? container.logicScriptMode().ScriptNodeId : std::string());
}

// The branch an entity's event data names, when the node connects it.
std::optional<std::string> EventBranch(Contexts& contexts, const GameEntity& trigger, const std::string& nodeId)
{
    // Missing event data and a branch that is not connected both give no value, so callers need
    // just one fallback.
    if (!trigger.hasEventStringData() || trigger.eventStringData().Data.empty()) return std::nullopt;
    return Connection(contexts, nodeId, trigger.eventStringData().Data);
}

std::shared_ptr<ILogicCommand> DreamText(const std::string& key)
{
    return std::make_shared<ShowHudTextWithLogicAction>(::InscriptionScriptType::Dreams, key, true, std::string(),
                                                        std::string(), std::string(), std::string(), std::string());
}

// The HUD clear keeps nothing of its own: one object serves every command it goes into.
const std::shared_ptr<ILogicCommand>& ClearHud()
{
    static const std::shared_ptr<ILogicCommand> clear = std::make_shared<ClearHudAnimationActionExecute>();
    return clear;
}

// The early wake-up's dream text of a pull key, one object per key (made once).
const std::shared_ptr<ILogicCommand>& PullDreamText(std::size_t index)
{
    // The array takes its size from the key list, so an index valid for one is valid for the
    // other. The index is not checked: callers must pass one below that size.
    static const auto texts = [] {
        std::array<std::shared_ptr<ILogicCommand>, NotificationShakePauseConfig::DefaultDreamPullKeys.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = DreamText(NotificationShakePauseConfig::DefaultDreamPullKeys[i]);
        return made;
    }();
    return texts[index];
}

::ActionTargetInfo VorekTarget(Contexts& contexts)
{
    ::ActionTargetInfo target;
    target.TargetType = ::ActionTargetType::TagId;
    // The target is named by tag. Without the entity, or without a tag on it, Tag keeps its
    // initial value.
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek != nullptr && vorek->hasTag()) target.Tag = vorek->tag().Value;
    return target;
}

} // namespace

// ----- inscription batch -----

InscriptionsBatch::InscriptionsBatch()
{
    LogicConfigName = "Graffiti logic";
    ComponentIndices = std::set<int>{GameComponentsLookup::GameLogicEvents};
}

std::optional<std::vector<std::string>> InscriptionsBatch::GetBranches() const
{
    // A branch is named by the entry's event data, in list order. If the first and third of three
    // entries have the data "a" and "b", the branches are "a" and "b"; with no such entry the list
    // is empty, not unset.
    std::vector<std::string> branches;
    for (const auto& spawn : InscriptionsList)
        if (spawn && spawn->HasEventData) branches.push_back(spawn->EventData);
    return branches;
}

bool InscriptionsBatch::UsedUp(const GameEntity* data) const
{
    // The index names the next entry to show: with 3 entries, 0 to 2 are still open and 3 is used
    // up. An empty list is used up at 0, and missing data counts as used up too, so that the
    // script can leave.
    if (data == nullptr || !data->hasGraffitiIterator()) return true;
    const int index = data->graffitiIterator().GraffitiIndex;
    return index < 0 || static_cast<std::size_t>(index) >= InscriptionsList.size();
}

void InscriptionsBatch::ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity&,
                                      std::uint64_t triggeredObjectId, std::uint64_t processDataId, int hash) const
{
    const std::string batchId = BatchIdOf(scriptContainer);
    bool isCreated = false;
    GameEntity& data = GetOrCreateDataEntity(isCreated, contexts, scriptContainer);
    // A live entity keeps its index, which is how a repeated visit goes on with the next
    // inscription instead of the first.
    if (isCreated || !data.hasGraffitiIterator()) data.ReplaceGraffitiIterator(0);

    if (!UsedUp(&data)) {
        const int index = data.graffitiIterator().GraffitiIndex;
        if (const auto& spawn = InscriptionsList[static_cast<std::size_t>(index)])
            spawn->Spawn(contexts, triggeredObjectId, processDataId, hash, batchId);
        // The index already points past the entry being shown, so DefineNextNode can tell on its
        // completion whether another is left. With two entries it is 1 during the first and 2,
        // used up, during the second.
        data.ReplaceGraffitiIterator(index + 1);
        return;
    }

    // Nothing (more) to show: on along the trigger's branch or "Next". A saved index
    // past a list shortened since counts as used up, and the data goes with the visit.
    GameEntity* trigger = GameEntityWithId(contexts, triggeredObjectId);
    if (trigger == nullptr) {
        Debug::LogError("No triggered object to leave the inscription batch " + batchId);
        return;
    }
    const std::string nodeId = scriptContainer.logicScriptMode().ScriptNodeId;
    // "Next" serves both a trigger without event data and one whose data names no connected
    // branch.
    const std::string target = EventBranch(contexts, *trigger, nodeId).value_or(NextOrEmpty(contexts, nodeId));
    data.isDestructed(true);
    PushMove(contexts, *trigger, hash, processDataId, target, scriptContainer.logicScriptMode().ScriptId);
}

bool InscriptionsBatch::CanExecuteCondition(Contexts& contexts, LogicConfigEntity&,
                                            LogicConfigEntity* eventDataContainer,
                                            LogicConfigEntity& checkReactionRequest) const
{
    GameEntity* trigger = TriggeredObjectOf(contexts, eventDataContainer);
    if (trigger == nullptr || !HasGameLogicEvent(*trigger, ::GameLogicEvent::CompleteGraffitiLogic)) return false;
    GameEntity* container = ContainerOfRequest(contexts, checkReactionRequest);
    if (container == nullptr || !trigger->hasGraffitiBatchInfo()) return false;
    // Completion events of other batches come by here as well. Container 7 at node "n1" accepts
    // "7_n1" and refuses "8_n1"; it also refuses its own old id once it stands at another node,
    // because the id is made from the current one.
    return trigger->graffitiBatchInfo().GraffitiBatchId == BatchIdOf(*container);
}

void InscriptionsBatch::DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity, int) const
{
    const Move move = MoveOf(contexts, commandEntity);
    if (move.trigger == nullptr) {
        Debug::LogError("No completed inscription for the batch node " + move.nodeId);
        return;
    }
    const bool usedUp = UsedUp(move.data);
    if (auto branch = EventBranch(contexts, *move.trigger, move.nodeId)) {
        // A branch taken while entries are left keeps the data, so a return to this node continues
        // with the next entry. A used-up batch drops it and would begin again at the first.
        if (usedUp && move.data != nullptr) move.data->isDestructed(true);
        commandEntity.ReplaceExecuteScriptGraphFromNode(*branch, move.script);
        return;
    }
    // Staying is the default: the script is sent to this node again, and ExecuteAction shows the
    // next entry.
    std::string next = move.nodeId;
    if (usedUp) {
        if (move.data != nullptr) move.data->isDestructed(true);
        next = NextOrEmpty(contexts, move.nodeId);
    }
    commandEntity.ReplaceExecuteScriptGraphFromNode(next, move.script);
}

std::shared_ptr<InscriptionsBatch> InscriptionsBatch::Read(NodeFields& fields)
{
    auto batch = std::make_shared<InscriptionsBatch>();
    const auto* story = dynamic_cast<const ReactionsLogicConfig*>(fields.assets());
    // Without the field the batch stays empty, and ExecuteAction then moves straight on.
    if (const nlohmann::json* list = fields.Raw("InscriptionsList")) {
        if (!list->is_array()) fields.Fail("InscriptionsList", "must be a list of spawn descriptions");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = std::string("InscriptionsList[").append(std::to_string(i)).append("]");
            try {
                batch->InscriptionsList.push_back(ReadInscriptionSpawnLogic((*list)[i], fields.file(), story));
            } catch (const GraphFormatError& error) {
                // The place in the list is put in front of the field: a fault in "Text" of the
                // third entry is reported at "InscriptionsList[2].Text", and a fault of the entry
                // as a whole at "InscriptionsList[2]".
                throw GraphFormatError(error.file(), error.node(),
                                       error.field().empty() ? at : at + "." + error.field(), error.message());
            }
        }
    }
    // Lists the entries' names, one to a line. The break is added only after existing text, so a
    // null entry between A and B leaves a blank line, while one at the start leaves none.
    for (const auto& spawn : batch->InscriptionsList) {
        if (!batch->LogicConfigDescription.empty()) batch->LogicConfigDescription += "\n";
        batch->LogicConfigDescription += spawn ? spawn->Name() : std::string();
    }
    return batch;
}

// ----- sleep pause -----

NotificationShakePauseConfig::NotificationShakePauseConfig()
{
    LogicConfigName = "NotificationsShakePause";
    // The dream can end in two ways, by a game start event or by a shake, and CanExecuteCondition
    // tests for both.
    ComponentIndices = std::set<int>{GameComponentsLookup::GameLogicEvents, GameComponentsLookup::ShakedEvent};
}

std::optional<std::vector<std::string>> NotificationShakePauseConfig::GetBranches() const
{
    // DefineNextNode looks the connections up by these same constants. IsShaked is also the key
    // under which the condition leaves its result.
    return std::vector<std::string>{IsShaked, Overdue, InRange};
}

std::string NotificationShakePauseConfig::DreamTextKey() const
{
    // The shake hint outranks an authored key, and the default is used when neither is set.
    if (hasShakeHint) return HintKey;
    return dreamKey.empty() ? std::string(DefaultDreamKey) : dreamKey;
}

void NotificationShakePauseConfig::ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity&,
                                                 std::uint64_t triggeredObjectId, std::uint64_t processDataId,
                                                 int hash) const
{
    bool isCreated = false;
    GetOrCreateDataEntity(isCreated, contexts, scriptContainer);
    // Only the visit that creates the data starts the dream. After an early game start
    // DefineNextNode sends the script back here, and the live data keeps the batch, the marker,
    // the detector and the text from being set up a second time.
    if (!isCreated) return;
    GameEntity* trigger = GameEntityWithId(contexts, triggeredObjectId);
    if (trigger == nullptr) return;

    LogicConfigEntity& command = PushCommand(contexts, *trigger, hash, processDataId);
    // These steps have their counterparts in clearPause of DefineNextNode: the batch is cleared,
    // the marker and the detector's first flag turn true, and the text is cleared. A step added
    // here needs one there.
    Append(command, std::make_shared<SetNotificationBatchAction>(notificationBatch));
    Append(command, std::make_shared<ReactionConditionsEditor::SetSessionEndedMarkerAction>(false));
    Append(command,
           std::make_shared<Logic::Actions::Reactions::SetRemoveShakeDetectorAction>(VorekTarget(contexts), false, true));
    Append(command, DreamText(DreamTextKey()));

    // A dream layer that already exists is reused, so two do not play at once. DefineNextNode
    // stops it through the same lookup.
    if (contexts.game->dreamSoundLayerEntity() == nullptr)
        Systems::AudioSystems::SoundFactory::AudioSoundComponent(*contexts.game, DreamSound).isDreamSoundLayer(true);
}

bool NotificationShakePauseConfig::CanExecuteCondition(Contexts& contexts, LogicConfigEntity&,
                                                       LogicConfigEntity* eventDataContainer,
                                                       LogicConfigEntity& checkReactionRequest) const
{
    GameEntity* container = ContainerOfRequest(contexts, checkReactionRequest);
    GameEntity* trigger = TriggeredObjectOf(contexts, eventDataContainer);
    if (trigger == nullptr) return false;
    const bool start = HasGameLogicEvent(*trigger, ::GameLogicEvent::EarlyGameStart) ||
                       HasGameLogicEvent(*trigger, ::GameLogicEvent::AfterNotificationGameStart);
    // The shake is read from the component ids in the event data container, not from the trigger.
    // The pointer to the ids can be null and is tested before use.
    const bool shake = eventDataContainer != nullptr && eventDataContainer->hasEventDataContainer() &&
                       eventDataContainer->eventDataContainer().ComponentIdexComponentLoockupId &&
                       eventDataContainer->eventDataContainer().ComponentIdexComponentLoockupId->contains(
                           GameComponentsLookup::ShakedEvent);
    GameEntity* data = DataEntityOfContainer(contexts, container);
    if ((!start && !shake) || data == nullptr) return false;
    // Written for a start event too, as false, so that a true left by an earlier request cannot
    // pass for this one.
    AddConditionResultToDataEntity(*data, IsShaked, shake);
    return true;
}

void NotificationShakePauseConfig::DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity,
                                                  int hash) const
{
    const Move move = MoveOf(contexts, commandEntity);
    if (move.trigger == nullptr) {
        Debug::LogError("No trigger for the sleep pause node " + move.nodeId);
        return;
    }
    GameEntity& trigger = *move.trigger;
    const auto send = [&](DreamEnd type) {
        Extentions::CalculationsExtensions::SendMetricEvent(
            *contexts.calculations, std::make_shared<Metrics::Events::VorekDreamEndTypeEvent>(name, type));
    };
    // Ends the dream completely. An early game start does not call it, because the dream goes on
    // and only its text changes.
    const auto clearPause = [&] {
        Append(commandEntity, ClearHud());
        Append(commandEntity, std::make_shared<ReactionConditionsEditor::SetSessionEndedMarkerAction>(true));
        Append(commandEntity, std::make_shared<Logic::Actions::Reactions::SetRemoveShakeDetectorAction>(
                                  VorekTarget(contexts), true, true));
        Append(commandEntity, std::make_shared<ClearNotificationBatchAction>());
    };
    const auto branchOrNext = [&](const char* branch) {
        return Connection(contexts, move.nodeId, branch).value_or(NextOrEmpty(contexts, move.nodeId));
    };

    // The script stays at this node unless a way out below names another.
    std::string next = move.nodeId;
    if (GetConditionResult(move.data, IsShaked)) {
        clearPause();
        // Mood points are optional: without the component or its set, the shake changes the mood
        // parameter by 0.
        const float shakePoints = contexts.calculations->hasMoodPoints() && contexts.calculations->moodPoints().MoodPointsSet
                                      ? contexts.calculations->moodPoints().MoodPointsSet->ShakeVorek
                                      : 0.0f;
        Append(commandEntity,
               std::make_shared<ReactionConditionsEditor::ChangeMoodParamAction>(shakePoints, GameComponentsLookup::Shark));
        Systems::AudioSystems::SoundFactory::AudioSoundComponent(*contexts.game, ScreamSound);
        if (GameEntity* blackout = contexts.game->blackoutEntity()) blackout->isDestructed(true);
        next = branchOrNext(IsShaked);
        send(DreamEnd::Shake);
    }
    if (trigger.hasNotificationEventResponseType()) {
        switch (trigger.notificationEventResponseType().Type) {
        case ::NotificationResponseType::Early:
            Append(commandEntity, ClearHud());
            // Next is left at this node, so the move below comes back to ExecuteAction, which
            // finds the live data and does nothing. The pull text just replaces the dream text.
            Append(commandEntity, PullDreamText(PickIndex(DefaultDreamPullKeys.size())));
            send(DreamEnd::Early);
            break;
        case ::NotificationResponseType::InRange:
            clearPause();
            next = branchOrNext(InRange);
            send(DreamEnd::InRange);
            break;
        case ::NotificationResponseType::Overdue:
            clearPause();
            next = branchOrNext(Overdue);
            send(DreamEnd::Overdue);
            break;
        }
    }
    // The result counts for this one event, so it goes on every path, staying included. The map
    // returns to its pool before the data entity may be marked destructed below.
    ClearConditionDataEntity(move.data);
    // The move is pushed for the trigger rather than set on commandEntity, as the inscription
    // batch does; commandEntity carries the actions appended above.
    PushMove(contexts, trigger, hash, move.processDataId, next, move.script);
    // When the script stays, the sound and the data have to stay with it. An empty target, from an
    // exit with neither its branch nor "Next" connected, stops the sound but keeps the data.
    if (next == move.nodeId) return;
    if (GameEntity* sound = contexts.game->dreamSoundLayerEntity()) sound->isStopSound(true);
    // Left for good: the data goes, so that a later visit sleeps again.
    if (!next.empty() && move.data != nullptr) move.data->isDestructed(true);
}

std::shared_ptr<NotificationShakePauseConfig> NotificationShakePauseConfig::Read(NodeFields& fields)
{
    auto config = std::make_shared<NotificationShakePauseConfig>();
    config->hasShakeHint = fields.Bool("hasShakeHint");
    // An empty key is stored as it is; DreamTextKey puts the default in its place when the text is
    // needed.
    config->dreamKey = fields.String("dreamKey");
    config->notificationBatch = fields.String("notificationBatch");
    config->LogicConfigDescription = fields.String("LogicConfigDescription");
    return config;
}

} // namespace Vorek::Configs
