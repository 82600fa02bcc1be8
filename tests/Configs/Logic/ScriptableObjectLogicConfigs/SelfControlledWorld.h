/*
 * Drives self-controlled nodes through their steps without running the full logic passes. A test
 * places a container at a node, calls Arrive to run the node's action, Offer to ask its condition,
 * and Fire to run what follows an accepted event. Offer and Fire are separate calls, so state that
 * a node stores between them can be checked or left out. Results come back as text lines through
 * StepsOf, Pushed and MetricParams, the last two handing over just what is new since their
 * previous call.
 */
#pragma once

// A started story world over the "selfcontrolled" fixture: one script per kind of
// self-controlled node, each node wired to end nodes named after its outputs. The
// helpers build what the logic passes hand a node's asset (condition requests, event
// containers, the executing command) and read back the commands it pushed, step by
// step.

#include "support/TestWorld.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/ScriptableObjectLogicConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Diary/DiaryActions.h"
#include "Logic/Actions/Graffiti/InscriptionCommands.h"
#include "Logic/Actions/Graffiti/SceneGraffitiCommands.h"
#include "Logic/Actions/Moods/ChangeMoodParamAction.h"
#include "Logic/Actions/Notifications/NotificationBatchActions.h"
#include "Logic/Actions/Reactions/SetRemoveShakeDetectorAction.h"
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/Actions/UI/UICommands.h"
#include "Logic/Actions/Vorek/SetVorekAnimationsSetAction.h"
#include "Metrics/Events/IMetricEvent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Vorek::Testing::SelfControlled {

using Steps = std::vector<std::string>;

// One vertical command as a line: its class and the values that tell it apart.
inline std::string Describe(ILogicCommand& step)
{
    namespace G = Logic::Actions::Graffiti;
    namespace R = ReactionConditionsEditor;
    // The casts are tried in turn and the first match gives the line. A command class without a
    // case here becomes "?", so a new class needs its own case before a test can tell it apart.
    if (dynamic_cast<G::ClearSceneGraffitiesAction*>(&step)) return "ClearScene";
    if (auto* s = dynamic_cast<G::SetEventDataToEntity*>(&step)) return "EventData " + s->eventData;
    if (auto* s = dynamic_cast<G::SpawnGraffitiTextWithLogicAction*>(&step))
        return "SpawnText " + s->keyId + " at " + s->pointId + " tag " + s->tagId;
    if (auto* s = dynamic_cast<G::SpawnGyroHiddenGraffiti*>(&step)) return "SpawnGyro " + s->key + " at " + s->placeId;
    if (auto* s = dynamic_cast<AddDiaryNoteAction*>(&step)) return "AddDiaryNote " + s->noteId;
    if (auto* s = dynamic_cast<ActiveDiaryNotificationsAction*>(&step))
        return std::string("DiaryNotifications ") + (s->isActive ? "on" : "off");
    if (auto* s = dynamic_cast<R::ShowHudTextWithLogicAction*>(&step))
        return "HudText " + s->textKey + (s->isInteractable ? " interactable" : "");
    if (dynamic_cast<R::ClearHudAnimationActionExecute*>(&step)) return "ClearHud";
    if (auto* s = dynamic_cast<R::SetSessionEndedMarkerAction*>(&step))
        return std::string("SessionEndedMarker ") + (s->isRemoveAction ? "remove" : "add");
    if (auto* s = dynamic_cast<Logic::Actions::Reactions::SetRemoveShakeDetectorAction*>(&step))
        return std::string("ShakeDetector ") + (s->isRemove ? "remove " : "add ") + s->Target.Tag;
    // The mood value is cut to a whole number, so 2.7 would read as 2. Components other than Shark
    // show as "?".
    if (auto* s = dynamic_cast<R::ChangeMoodParamAction*>(&step))
        return "ChangeMood " + std::to_string(static_cast<int>(s->value)) +
               (s->componentId == GameComponentsLookup::Shark ? " Shark" : " ?");
    if (auto* s = dynamic_cast<SetNotificationBatchAction*>(&step)) return "SetNotificationBatch " + s->batchId;
    if (dynamic_cast<ClearNotificationBatchAction*>(&step)) return "ClearNotificationBatch";
    if (auto* s = dynamic_cast<SetVorekAnimationsSetAction*>(&step)) return "AnimationsSet " + s->setName;
    if (auto* s = dynamic_cast<SetVorekRoomAction*>(&step)) return "VorekRoom " + s->roomName;
    if (dynamic_cast<SetRoomExceptCurrentAction*>(&step)) return "RoomExceptCurrent";
    return "?";
}

// The order is fixed: the inscription, then the script move, then the vertical steps in their list
// order. A command with none of these gives an empty list.
inline Steps StepsOf(const LogicConfigEntity& command)
{
    Steps steps;
    // An inscription without batch info shows "-" in place of the batch id.
    if (command.hasSpawnGraffitiTextAction())
        steps.push_back("Inscription " + command.spawnGraffitiTextAction().Key + " of batch " +
                        (command.hasGraffitiBatchInfo() ? command.graffitiBatchInfo().GraffitiBatchId : "-"));
    if (command.hasExecuteScriptGraphFromNode())
        steps.push_back("Move " + command.executeScriptGraphFromNode().ScriptId + " to " +
                        command.executeScriptGraphFromNode().NodeId);
    // The component may be present while its list pointer is null, so both are tested before the
    // loop.
    if (command.hasExecuteCommandsAction() && command.executeCommandsAction().Commands)
        for (const auto& step : *command.executeCommandsAction().Commands) steps.push_back(Describe(*step));
    return steps;
}

class SelfControlledTest : public ::testing::Test {
protected:
    // Passed unchanged to ExecuteAction and DefineNextNode.
    static constexpr int Lane = 4242;
    static constexpr std::uint64_t TriggerId = 5000;
    // Default id of a container. A test with several containers must give the others different
    // ids, since process data and runtime data are looked up by this id.
    static constexpr std::uint64_t ContainerId = 42;

    static std::filesystem::path Folder()
    {
        // Resolved from this header's own location: three folders up is tests, which gives
        // tests/support/stories/selfcontrolled.
        return std::filesystem::path(__FILE__).parent_path() / "../../../support/stories/selfcontrolled";
    }

    // The world must be started before entities are made in its contexts. The log is cleared last,
    // so messages from the start do not mix with those a test provokes.
    SelfControlledTest() : world(Folder())
    {
        world.Start();
        trigger = &game().CreateEntity();
        trigger->AddUnsavableId(TriggerId);
        world.log().Clear();
    }

    GameContext& game() { return *world.contexts.game; }
    LogicConfigContext& logic() { return *world.contexts.logicConfig; }

    // Throws when the node has no config, because a function that returns a reference cannot use
    // the fatal gtest assertions, which return void.
    const Configs::ScriptableObjectLogicConfig& Config(const std::string& node)
    {
        const auto* config = world.configs.ReactionsLogicConfig->GetScriptableObjectLogicConfig(node);
        if (config == nullptr) throw std::logic_error("no config on " + node);
        return *config;
    }

    // The script container, standing at `node` of `script`.
    GameEntity& Container(const std::string& script, const std::string& node, std::uint64_t id = ContainerId)
    {
        GameEntity& container = game().CreateEntity();
        container.AddUnsavableId(id);
        container.AddLogicScriptMode(script, node, 0);
        return container;
    }

    // The compiled node entity lives in the logic context and is found by its node id. A wrong id
    // in a test ends in an exception that names it.
    LogicConfigEntity& NodeEntity(const std::string& node)
    {
        LogicConfigEntity* entity = ContextsExtensions::GetEntityWithLogicScriptNode(logic(), node);
        if (entity == nullptr) throw std::logic_error("no compiled node " + node);
        return *entity;
    }

    // The script walk reaching the node.
    void Arrive(GameEntity& container)
    {
        // The node is read from the container, so the same call can be repeated for a new visit as
        // long as the container still stands there.
        const std::string node = container.logicScriptMode().ScriptNodeId;
        Config(node).ExecuteAction(container, world.contexts, NodeEntity(node), TriggerId, ProcessDataId(container),
                                   Lane);
    }

    // The condition of the node's reaction for an event of `eventTrigger`.
    bool Offer(GameEntity& container, GameEntity& eventTrigger, std::vector<int> lookup = {})
    {
        // Fresh event and request entities are made for each offer, so nothing from an earlier
        // offer leaks into this one. The request names the container, the events name the trigger.
        LogicConfigEntity& events = logic().CreateEntity();
        events.AddTriggeredObjectId(eventTrigger.unsavableId().Value);
        // Maps each given component index to the trigger's id, in the order of the list. With the
        // default empty list the container is present but holds no entries.
        auto map = std::make_shared<Platform::Core::OrderedMap<int, std::uint64_t>>();
        for (int index : lookup) map->insert_or_assign(index, eventTrigger.unsavableId().Value);
        events.AddEventDataContainer(map);
        LogicConfigEntity& request = logic().CreateEntity();
        request.AddGraphEntityId(container.unsavableId().Value);
        // Kept even when the offer is refused, so a test can check what the condition did or did
        // not write on the request.
        lastRequest = &request;
        const std::string node = container.logicScriptMode().ScriptNodeId;
        return Config(node).CanExecuteCondition(world.contexts, NodeEntity(node), &events, request);
    }

    // The command of the fired reaction reaching the node's DefineNextNode; returns it.
    LogicConfigEntity& Fire(GameEntity& container, GameEntity& eventTrigger)
    {
        // Does not ask the condition first. Calling it without an Offer is how a test reaches the
        // case where the node finds no stored results.
        const std::string node = container.logicScriptMode().ScriptNodeId;
        LogicConfigEntity& command = logic().CreateEntity();
        command.AddDefineNextScriptableObjectLogicMove(node);
        command.AddBindToLogicScript(container.logicScriptMode().ScriptId);
        command.AddTriggeredObjectId(eventTrigger.unsavableId().Value);
        command.AddActionsExecutionProcessDataId(ProcessDataId(container));
        // Moves to another node show up as new commands in Pushed. They are not carried out here,
        // so the container keeps its node.
        Config(node).DefineNextNode(world.contexts, command, Lane);
        return command;
    }

    // Offered and, when accepted, fired.
    bool Gesture(GameEntity& container, GameEntity& eventTrigger)
    {
        if (!Offer(container, eventTrigger)) return false;
        Fire(container, eventTrigger);
        return true;
    }

    // Finds or creates the process data in the logic context. The id is derived from the
    // container, 42 giving 9042, so repeated calls for one container share a single entity.
    std::uint64_t ProcessDataId(GameEntity& container)
    {
        const std::uint64_t id = 9000 + container.unsavableId().Value;
        if (ContextsExtensions::GetEntityWithUnsavableId(logic(), id) == nullptr) {
            LogicConfigEntity& data = logic().CreateEntity();
            data.AddUnsavableId(id);
            data.AddGraphEntityId(container.unsavableId().Value);
        }
        return id;
    }

    // The tag is built from the container's id and its present node, so two containers at the same
    // node have separate data. The result may be null and must be tested or known to exist before
    // it is dereferenced.
    GameEntity* Data(GameEntity& container)
    {
        return ContextsExtensions::GetEntityWithTag(
            game(), Configs::ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(
                        container.unsavableId().Value, container.logicScriptMode().ScriptNodeId));
    }

    // The horizontal commands pushed since the last call, each as its steps.
    std::vector<Steps> Pushed()
    {
        std::vector<Steps> pushed;
        // The group can still hold commands reported earlier. They are remembered by address and
        // skipped, so a command is returned once.
        for (LogicConfigEntity* command : logic().GetGroup(LogicConfigMatcher::LogicCommand()).GetEntities()) {
            if (seen_.count(command) != 0) continue;
            seen_.insert(command);
            pushed.push_back(StepsOf(*command));
        }
        return pushed;
    }

    std::vector<std::string> MetricParams()
    {
        std::vector<std::string> params;
        CalculationsEntity* holder = world.contexts.calculations->metricEventsEntity();
        // A missing holder or event list counts as no metrics, not as an error.
        if (holder == nullptr || !holder->metricEvents().Events) return params;
        for (const auto& event : *holder->metricEvents().Events)
            params.push_back(event->GetName() + " " + event->GetParams());
        // Emptied after reading, so the next call returns just the events sent since.
        holder->metricEvents().Events->clear();
        return params;
    }

    TestWorld world;
    GameEntity* trigger = nullptr;
    // Null until the first Offer, so it must not be read before one.
    LogicConfigEntity* lastRequest = nullptr;

private:
    std::set<const LogicConfigEntity*> seen_;
};

} // namespace Vorek::Testing::SelfControlled
