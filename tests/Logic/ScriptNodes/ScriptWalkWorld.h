/*
 * Gives tests a loaded story, a started world and a simple walker over its nodes. The fixture
 * constructor loads the story, starts the world with it, builds the registry and adds the process
 * data that walks refer to. Walk then looks up the logic for each node, executes it and follows
 * the link. Story nodes and configs are made by the loader and hold no reference to the fixture,
 * so they report through the one shared record, which is reset for each test.
 */
#pragma once

// A started story world over the "scriptnodes-walks" fixture, with the node-logic
// registry of script walks and a walk that follows the compiled nodes the way the
// script execution does. The fixture's action nodes record which command entities
// they stamp; its self-controlled node records the steps it is asked to run.

#include "support/TestWorld.h"

#include "Configs/Logic/StoryLoader.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ReactionConditionsEditor/StoryNodeTypes.h"
#include "Logic/ScriptLogicNodesContainer.h"
#include "Metrics/Events/IMetricEvent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Testing::ScriptNodes {

// What the fixture's fakes saw, for the test that runs.
struct Recorded {
    // (command or node entity, action node UID) in stamping order.
    std::vector<std::pair<const LogicConfigEntity*, std::string>> stamps;
    struct Step {
        GameEntity* container;
        std::string nodeId;
        std::uint64_t triggeredObjectId;
        std::uint64_t processDataId;
        int hash;
    };
    std::vector<Step> selfControlledSteps;

    // Keeps the stamping order and drops stamps made on other entities, so the result is the
    // sequence of actions for one command.
    std::vector<std::string> StampsOn(const LogicConfigEntity& entity) const
    {
        std::vector<std::string> uids;
        for (const auto& [stamped, uid] : stamps)
            if (stamped == &entity) uids.push_back(uid);
        return uids;
    }
};

inline Recorded& recorded()
{
    // A static local of an inline function is one object for the whole program, so the fakes and
    // the tests see the same record even across source files.
    static Recorded instance;
    return instance;
}

class RecordingAction final : public Platform::Graph::Node, public ReactionConditionsEditor::IActionLogicNode {
public:
    // The method is const, so the stamp goes to the shared record and not into the node.
    void InitializeAction(LogicConfigEntity& entity) const override { recorded().stamps.emplace_back(&entity, UID()); }

protected:
    void RegisterPorts() override { AddInputPort("Connection", "bool"); }
};

class RecordingLogicConfig final : public Configs::ScriptableObjectLogicConfig {
public:
    void ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity& nodeEntity,
                       std::uint64_t triggeredObjectId, std::uint64_t processDataId, int hash) const override
    {
        (void)contexts;
        // The node id is copied, but the container is kept as a plain pointer: compare its
        // address, and do not read through it once the entity may be destroyed.
        recorded().selfControlledSteps.push_back(
            {&scriptContainer, nodeEntity.logicScriptNode().ID, triggeredObjectId, processDataId, hash});
    }
    // Chooses no next node, so nothing moves on from a self-controlled node by itself.
    void DefineNextNode(Contexts&, LogicConfigEntity&, int) const override {}
};

inline std::shared_ptr<Configs::ReactionsLogicConfig> LoadWalksStory()
{
    // Both registries are built on the first call and live until the program ends, so they outlast
    // every story loaded with them. The story itself is loaded anew on each call.
    static const Platform::Graph::NodeTypeRegistry nodeTypes = [] {
        Platform::Graph::NodeTypeRegistry registry;
        ReactionConditionsEditor::RegisterStoryNodeTypes(registry);
        registry.Register<RecordingAction>("RecordingAction");
        return registry;
    }();
    static const Configs::ScriptableObjectLogicConfigTypes configTypes = [] {
        Configs::ScriptableObjectLogicConfigTypes types;
        types.Register("RecordingLogicConfig",
                       [](Platform::Graph::NodeFields&) { return std::make_shared<RecordingLogicConfig>(); });
        return types;
    }();
    // Resolved from this header's own location, so moving the header or the stories folder breaks
    // the path.
    const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../support/stories/scriptnodes-walks";
    Configs::StoryReport report;
    auto story = Configs::StoryLoader(nodeTypes, &configTypes).Load(folder, report);
    // Marks the test as failed but does not stop it; the caller then receives null.
    if (!story) ADD_FAILURE() << report.Text();
    return story;
}

class ScriptWalkTest : public ::testing::Test {
protected:
    static constexpr int Hash = 4242;
    // The fixed ids 900 and 901 stay clear of the container ids, which count up from 7000.
    static constexpr std::uint64_t TriggeredObjectId = 900;
    static constexpr std::uint64_t ProcessDataId = 901;

    ScriptWalkTest()
    {
        // Comes before the load, so anything recorded while loading or starting belongs to this
        // test and not to the one before.
        recorded() = {};
        // The story has to be in the configs before Start, as the tests look up its compiled nodes
        // in the started world.
        world.configs.ReactionsLogicConfig = LoadWalksStory();
        world.Start();
        logics = std::make_unique<Logic::ScriptLogicNodesContainer>(Hash, world.configs.ReactionsLogicConfig);
        logics->Initialize();
        LogicConfigEntity& processData = world.contexts.logicConfig->CreateEntity();
        processData.AddUnsavableId(ProcessDataId);
        processData.AddTriggeredObjectId(TriggeredObjectId);
        // Done last, so that tests can compare the complete list of errors without messages from
        // the setup.
        world.log().Clear();
    }

    GameContext& game() { return *world.contexts.game; }

    LogicConfigEntity& Node(const std::string& uid)
    {
        // Throws for an unknown id because a reference cannot express a missing node; a mistyped
        // name fails at once.
        LogicConfigEntity* node = ContextsExtensions::GetEntityWithLogicScriptNode(*world.contexts.logicConfig, uid);
        if (node == nullptr) throw std::logic_error("no compiled node " + uid);
        return *node;
    }

    // A game entity that runs `script`, standing at `nodeId`.
    GameEntity& Container(const std::string& script, const std::string& nodeId, int priority = 0)
    {
        GameEntity& container = game().CreateEntity();
        container.AddUnsavableId(nextContainerId++);
        container.AddLogicScriptMode(script, nodeId, priority);
        return container;
    }

    // Walks from the node: the kind's logic runs, and the walk goes on to the node's
    // next link while the kind lets it. Returns the nodes visited.
    std::vector<std::string> Walk(GameEntity& container, const std::string& from)
    {
        std::vector<std::string> visited;
        LogicConfigEntity* node = &Node(from);
        // The limit of 50 ends a walk through a graph that loops back on itself.
        while (node != nullptr && visited.size() < 50) {
            visited.push_back(node->logicScriptNode().ID);
            Logic::ScriptLogicNode* logic = logics->GetNodeLogic(node->scriptNodeType().Id);
            if (logic == nullptr) {
                ADD_FAILURE() << "no logic for " << visited.back();
                break;
            }
            logic->Execute(container, world.contexts, *node, TriggeredObjectId, ProcessDataId);
            // Asked after Execute, so a link that the logic has just set is the one followed. The
            // container is not touched after a stop, which matters when an end node has destroyed
            // it.
            if (!logic->MoveToNextNodeAfterExecute(world.contexts) || !node->hasNextScriptNode()) break;
            node = ContextsExtensions::GetEntityWithLogicScriptNode(*world.contexts.logicConfig,
                                                                    node->nextScriptNode().Id);
        }
        return visited;
    }

    std::string StandsAt(const GameEntity& container) const
    {
        // The placeholder keeps a missing script mode distinct from a node with an empty id.
        return container.hasLogicScriptMode() ? container.logicScriptMode().ScriptNodeId : "<no script>";
    }

    std::vector<std::shared_ptr<IMetricEvent>> Metrics()
    {
        CalculationsEntity* holder = world.contexts.calculations->metricEventsEntity();
        // Without a holder or a list the answer is empty; otherwise the caller gets its own copy
        // of the list.
        if (holder == nullptr || !holder->metricEvents().Events) return {};
        return *holder->metricEvents().Events;
    }

    std::vector<std::string> InfoLines()
    {
        std::vector<std::string> lines;
        for (const auto& record : world.log().records())
            if (record.level == Platform::Engine::LogLevel::Info) lines.push_back(record.text);
        return lines;
    }

    // Declared before the registry, so it is destroyed after it.
    TestWorld world;
    std::unique_ptr<Logic::ScriptLogicNodesContainer> logics;
    std::uint64_t nextContainerId = 7000;
};

} // namespace Vorek::Testing::ScriptNodes
