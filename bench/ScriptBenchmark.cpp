// What script progression costs.
//
// BM_ScriptFrame: one frame in which 200 graph users, each waiting at the all-of
// trigger group of its own container, fire both of the group's triggers: the first
// records itself, the second completes the group, which clears the records (their
// sets go back to the pools) and moves the script on; the walk then runs the 20
// nodes of the script's ring (actions groups and selectors) back to the group, and
// the actions groups' commands run in the following passes. The frame counts the
// heap allocations it makes once its pools are warm.
//
// BM_ScriptedConditions: 2,000 evaluations of scripted conditions (gesture combos on
// Vorek, script-controlled events, script ends, answers and pulls), half of them
// true, through the scripted-condition registry, as the condition runtime calls them.

#include "Configs/Configs.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/StoryLoader.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionParams.h"
#include "Logic/ScriptedConditionLogicContainer.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
using Vorek::Services::Idenifier::Identity;

// With two triggers per user, a frame pushes 400 commands.
constexpr int GraphUsers = 200;
// Counts the all-of group too. The other 19 nodes split into 7 actions groups (0, 3, ... 18), 6
// gender selectors (1, 4, ... 16) and 6 HUD-text selectors (2, 5, ... 17).
constexpr int RingNodes = 20;
// Should stay a multiple of the ten kinds in BM_ScriptedConditions, so that they weigh the same:
// 2000 / 10 gives 200 evaluations per kind.
constexpr int Conditions = 2000;

using Vorek::Bench::CountingIdentifiers;

using Vorek::Bench::ErrorCount;

// A root script and the script "Ring": its start leads into a ring of 20 nodes,
// "n-0" to "n-19", whose last is an all-of group of two triggers whose "Next" leads
// back to "n-0". Of the 19 others every third is an actions group, the rest gender
// and HUD-text selectors.
std::filesystem::path WriteStory(const std::filesystem::path& folder)
{
    const std::filesystem::path story = folder / "story";
    std::filesystem::create_directories(story);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the loader opens it. The other files are written the same way.
    std::ofstream(story / "Root.json") << R"({"nodes": [
  {"uid": "start", "type": "StartScript"}, {"uid": "wait", "type": "TriggersGroup"},
  {"uid": "end", "type": "EndScript"}],
 "links": [{"from": "start", "output": "Next", "to": "wait", "input": "Connection"},
  {"from": "wait", "output": "Next", "to": "end", "input": "Connection"}]})";

    // Nodes and links both take their names from here, so the ends of a link match the uids of the
    // nodes.
    const auto id = [](int n) { return "n-" + std::to_string(n % RingNodes); };
    // Gives one link as JSON text. The output and input are port names, and the output has to suit
    // the type of the node it leaves.
    const auto link = [](const std::string& from, const std::string& output, const std::string& to,
                         const std::string& input) {
        return "{\"from\": \"" + from + "\", \"output\": \"" + output + "\", \"to\": \"" + to + "\", \"input\": \"" +
               input + "\"}";
    };
    std::string nodes = R"({"uid": "ring-start", "type": "StartScript"})";
    std::string links = link("ring-start", "Next", id(0), "Connection");
    // Stops at node 18, whose link leads to node 19, the group added after the loop. A selector
    // has just one of its branches linked, so the walk gets past it only by taking TheyBranch or
    // HudTextNotExist. The world set up in BM_ScriptFrame has to lead to those branches.
    for (int n = 0; n + 1 < RingNodes; ++n) {
        const char* type = n % 3 == 0 ? "ActionsGroup" : n % 3 == 1 ? "GenderBranchSelectorNode" : "HasHudTextOnScreenBranchSelectorNode";
        const char* output = n % 3 == 0 ? "Next" : n % 3 == 1 ? "TheyBranch" : "HudTextNotExist";
        nodes += ",\n{\"uid\": \"" + id(n) + "\", \"type\": \"" + type + "\"}";
        links += ",\n" + link(id(n), output, id(n + 1), "Connection");
    }
    // The ring closes on "n-0" and not on "ring-start", so a completed group walks the 19 other
    // nodes and arrives back at itself.
    nodes += ",\n{\"uid\": \"" + id(RingNodes - 1) + "\", \"type\": \"TriggersGroupAllOf\"}";
    links += ",\n" + link(id(RingNodes - 1), "Next", id(0), "Connection");
    std::string reactions;
    // A trigger is a root node, a test node feeding its "Param" input, and a reaction listing
    // both. The root's uid doubles as the reaction's name, and BM_ScriptFrame fires the trigger by
    // that same string.
    for (const char* trigger : {"t-a", "t-b"}) {
        const std::string root = std::string(trigger), test = std::string(trigger) + "-test";
        nodes += ",\n{\"uid\": \"" + root + "\", \"type\": \"ScriptTrigger\"}";
        nodes += ",\n{\"uid\": \"" + test + "\", \"type\": \"HasGameLogicParam\", \"fields\": {\"Param\": \"TapEvent\"}}";
        // The third character picks the group's port: "t-a" goes to "Trigger 1", "t-b" to "Trigger
        // 2".
        links += ",\n" + link(id(RingNodes - 1), trigger[2] == 'a' ? "Trigger 1" : "Trigger 2", root, "TriggerConnection");
        links += ",\n" + link(test, "Result", root, "Param");
        // The comma goes in front of the second reaction only. The nodes and links need no such
        // test, as both strings already begin with an entry for "ring-start".
        reactions += std::string(reactions.empty() ? "" : ",\n") + "{\"name\": \"" + root + "\", \"nodes\": [\"" + root +
                     "\", \"" + test + "\"], \"LogicReactionType\": \"Main\"}";
    }
    std::ofstream(story / "Ring.json") << "{\"nodes\": [" << nodes << "],\n\"links\": [" << links
                                       << "],\n\"reactions\": [" << reactions << "]}";
    // RootGraph names the graph without its extension, while Graphs lists the file names.
    std::ofstream(story / "ReactionsLogicConfig.json")
        << R"({"RootGraph": "Root", "Graphs": ["Root.json", "Ring.json"]})";
    return story;
}

// Writes the story, builds a world of users waiting at the group, runs three frames to warm up and
// checks their outcome, then times the same frame. It works because a frame ends where it began,
// with the users back at the group, so iterations are alike.
void BM_ScriptFrame(benchmark::State& state)
{
    // The process id keeps two runs at the same time out of each other's files. A folder left by
    // an earlier process with the same id is removed first.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("vorek-script-bench-") + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The engine lives in an inner block because its data path lies inside the folder: it is
        // destroyed before the folder is removed at the end.
        Vorek::Platform::Engine::Engine engine(
            Vorek::Platform::Engine::EngineSettings{.persistentDataPath = folder / "data", .clock = nullptr});
        Vorek::Configs::Configs configs;
        configs.ReactionsLogicConfig = Vorek::Configs::LoadReactionsLogicConfig(WriteStory(folder));

        Contexts contexts;
        auto identifiers = std::make_shared<CountingIdentifiers>();
        contexts.services->ReplaceIdentifier(identifiers, nullptr);
        auto executor = std::make_shared<GameLogicCommandsExecutor>(contexts, configs);
        // The services and the frame below share this one executor, so commands handed over
        // through either end up in the same object that Update runs.
        contexts.services->ReplaceGameLogicCommandsExecutor(executor);
        Vorek::Systems::InitializeGameLogicEventsSetter mirror(contexts);
        executor->Initialize();
        Vorek::Systems::CleanupSystems frameCleanup(contexts);
        Vorek::Systems::LogicSystems::GameLogicCommandsChainCleanupSystems chainCleanup(*contexts.logicConfig);

        // Has to be the uid WriteStory gives the all-of group, here "n-19".
        const std::string group = "n-" + std::to_string(RingNodes - 1);
        std::vector<std::uint64_t> users;
        for (int i = 0; i < GraphUsers; ++i) {
            GameEntity& user = contexts.game->CreateEntity();
            // The one is a 64-bit value because shifting a plain int by 40 would be undefined. The
            // ids run on from 2^40, so the last user has 2^40 + 199.
            const std::uint64_t id = (std::uint64_t{1} << 40) + static_cast<std::uint64_t>(i);
            user.AddUnsavableId(id);
            // Users are placed directly at the group, so the first frame can already complete it
            // and "ring-start" is not walked.
            user.AddLogicScriptMode("Ring", group, 0);
            users.push_back(id);
        }
        // The commands of the triggers' reactions, as their choice makes them: one per
        // trigger and graph user, with process data naming the user, both for the user.
        const auto fire = [&](std::uint64_t user, const char* trigger) {
            // Two entities are made per firing, so a frame creates 800 in the logic config
            // context: 200 users, two triggers, a process data and a command for each.
            LogicConfigEntity& processData = contexts.logicConfig->CreateEntity();
            processData.AddUnsavableId(identifiers->Next(Identity::Unsavable));
            processData.isActionsExecutionProcessData(true);
            processData.AddTriggeredObjectId(user);
            processData.AddActionsGraphUserId(user);
            processData.AddGraphEntityId(user);
            LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
            command.isLogicCommand(true);
            command.AddTriggeredObjectId(user);
            // The command refers to its process data by id, not by pointer, so the process data
            // must have its id before this line and must still exist when the executor runs the
            // command.
            command.AddActionsExecutionProcessDataId(processData.unsavableId().Value);
            // The string is the uid of a ScriptTrigger node in "Ring", either "t-a" or "t-b".
            command.AddExecuteScriptTriggersGraph(trigger);
            executor->RegisterTriggeredObject(user);
            executor->PushCommand(command, user, 1);
        };
        // All 400 commands are pushed before the single Update, so the users' chains run together.
        // The cleanups follow Update because the commands and their process data are needed until
        // then. Within a user "t-a" goes first, which makes it the trigger that gets recorded and
        // "t-b" the one that completes the group.
        const auto frame = [&] {
            for (std::uint64_t user : users) {
                fire(user, "t-a");
                fire(user, "t-b");
            }
            executor->Update();
            chainCleanup.Execute();
            frameCleanup.Cleanup();
            mirror.Cleanup();
        };
        // Warm the pools and the tables.
        for (int i = 0; i < 3; ++i) frame();
        // Checked after the warm-up and before the timing, so a story that loads or runs with
        // errors gives no figures.
        if (ErrorCount(engine) != 0) throw std::runtime_error("the script frame logs errors: " + engine.log().records().front().text);
        GameEntity* first = ContextsExtensions::GetEntityWithUnsavableId(*contexts.game, users.front());
        // Looks at the first user alone, as the others are driven the same way. Standing at the
        // group is not enough: a user for whom only "t-a" had counted would stand there too, but
        // with a trigger record left.
        if (first == nullptr || first->logicScriptMode().ScriptNodeId != group || first->hasHappenedScriptTriggers())
            throw std::runtime_error("the frame did not walk the ring back to its group");

        // Overwritten by each iteration, so the counter shows the allocations of the last frame,
        // not a sum or an average.
        long frameAllocations = 0;
        for (auto _ : state) {
            // The count is the difference of two readings, so what setup and warm-up allocated
            // does not enter it.
            const long before = Vorek::Bench::Allocations();
            frame();
            frameAllocations = Vorek::Bench::Allocations() - before;
        }
        state.counters["allocations"] = static_cast<double>(frameAllocations);
        state.counters["graphUsers"] = GraphUsers;
        // Computed from the constants, 200 * 20 = 4000, and not measured. The check after the
        // warm-up is what backs it.
        state.counters["nodesWalked"] = GraphUsers * RingNodes;
        state.counters["passes"] = executor->passesOfLastChain();
        state.counters["errors"] = static_cast<double>(ErrorCount(engine));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ScriptFrame)->Unit(benchmark::kMicrosecond);

// Sets up two entities and ten pairings of a condition with its parameters and a target, then
// evaluates a list of 2,000 of them per iteration. The world is not changed between rounds apart
// from emptying the metric events, so the rounds do the same work.
void BM_ScriptedConditions(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("vorek-scripted-bench-") + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        // In an inner block for the same reason as in BM_ScriptFrame: the engine has to be gone
        // before its folder is removed.
        Vorek::Platform::Engine::Engine engine(
            Vorek::Platform::Engine::EngineSettings{.persistentDataPath = folder, .clock = nullptr});
        Contexts contexts;
        // Built before the event entities are created, so it is in place when they appear. Its
        // Cleanup is not called here, as the events are raised once and have to last for all
        // rounds.
        Vorek::Systems::InitializeGameLogicEventsSetter mirror(contexts);
        Vorek::Logic::ScriptedConditionLogicContainer logics;
        // Has to come before the lookups through GetNodeLogic below.
        logics.Initialize();
        using namespace Vorek::Logic;

        // Vorek, tapped three times at a slow speed, and an entity that ended a script
        // and raised a script-controlled event.
        GameEntity& vorek = contexts.game->CreateEntity();
        vorek.AddUnsavableId(1);
        vorek.isVorekState(true);
        vorek.AddTapped(0.1f);
        vorek.AddMultitapCount(3);
        // Matches the speed asked for by the tap parameters. With another speed here the tap combo
        // would no longer fit its target.
        vorek.AddReactionEventSpeed(ReactionSpeedType::Slow);
        GameEntity& ended = contexts.game->CreateEntity();
        ended.AddUnsavableId(2);
        // The tag equals the EventId of the controlled parameters, and the script end tag below
        // equals the "Intro" of endOfIntro. The parameters of endOfOther ask for "Other", so they
        // find no match on this entity.
        ended.AddTag("answer");
        ended.AddScriptEndTag("Intro");
        for (GameLogicEvent event : {GameLogicEvent::ScriptEnd, GameLogicEvent::LogicScriptControledEvent})
            contexts.game->CreateEntity().AddGameLogicEvent(event, 2);

        // A container carries nothing but the id of its target, 1 for Vorek and 2 for the entity
        // that ended a script. That lets one set of parameters be tried on both, as the controlled
        // event is: it is raised for 2 and not for 1.
        const auto container = [&](std::uint64_t target) -> LogicConfigEntity& {
            LogicConfigEntity& entity = contexts.logicConfig->CreateEntity();
            entity.AddTriggeredObjectId(target);
            return entity;
        };
        LogicConfigEntity& onVorek = container(1);
        LogicConfigEntity& onEnded = container(2);
        // Left without components and shared by all evaluations.
        LogicConfigEntity& request = contexts.logicConfig->CreateEntity();

        // The shared pointers own the parameters, while the evaluations keep raw pointers to them,
        // so these locals have to outlive the timed loop.
        auto tap = std::make_shared<VorekTapComboConditionParams>();
        tap->speed = ReactionSpeedType::Slow;
        auto rub = std::make_shared<VorekRubComboConditionParams>();
        auto controlled = std::make_shared<ScriptControledEventConditionParams>();
        controlled->EventId = "answer";
        auto endOfIntro = std::make_shared<ScriptEndConditionParams>();
        endOfIntro->scriptTag = "Intro";
        auto endOfOther = std::make_shared<ScriptEndConditionParams>();
        endOfOther->scriptTag = "Other";
        auto answer = std::make_shared<QuestionAnswerConditionParams>();
        auto pull = std::make_shared<PullScreenConditionParams>();
        auto simpleTap = std::make_shared<VorekSimpleTapConditionParams>();
        auto anyEvent = std::make_shared<VorekAnyEventComboConditionParams>();
        struct Evaluation {
            ScriptedConditionNode* logic;
            const ScriptedConditionNodeParams* params;
            LogicConfigEntity* container;
        };
        const auto logic = [&](ScriptedConditionLogicType type) {
            // Looked up once during setup, where a missing kind throws. The timed loop can then
            // call through the pointer without a test.
            ScriptedConditionNode* found = logics.GetNodeLogic(type);
            if (found == nullptr) throw std::runtime_error("a scripted condition kind has no logic");
            return found;
        };
        // About half of them hold.
        const std::vector<Evaluation> kinds = {
            {logic(ScriptedConditionLogicType::VorekCombo), tap.get(), &onVorek},
            {logic(ScriptedConditionLogicType::VorekRubCombo), rub.get(), &onVorek},
            {logic(ScriptedConditionLogicType::ScriptControledEvent), controlled.get(), &onEnded},
            {logic(ScriptedConditionLogicType::ScriptControledEvent), controlled.get(), &onVorek},
            {logic(ScriptedConditionLogicType::ScriptEndCondition), endOfIntro.get(), &onEnded},
            {logic(ScriptedConditionLogicType::ScriptEndCondition), endOfOther.get(), &onEnded},
            {logic(ScriptedConditionLogicType::VorekSimpleTap), simpleTap.get(), &onVorek},
            {logic(ScriptedConditionLogicType::QuestionAnswerCondition), answer.get(), &onVorek},
            {logic(ScriptedConditionLogicType::VorekAnyEvent), anyEvent.get(), &onVorek},
            {logic(ScriptedConditionLogicType::PullScreenCondition), pull.get(), &onEnded},
        };
        std::vector<Evaluation> evaluations;
        // The kinds take turns instead of coming in blocks: evaluation 13 uses kind 3, the
        // controlled event tried on Vorek. The list is filled before the loop, so its growth is in
        // neither the time nor the allocations.
        for (int i = 0; i < Conditions; ++i) evaluations.push_back(kinds[static_cast<std::size_t>(i) % kinds.size()]);

        int holding = 0;
        long roundAllocations = 0;
        for (auto _ : state) {
            const long before = Vorek::Bench::Allocations();
            // Reset for each round, so the counter gives the true conditions of one round and does
            // not grow with the iterations.
            holding = 0;
            for (const Evaluation& evaluation : evaluations)
                holding += evaluation.logic->Execute(contexts, evaluation.params, evaluation.container, request) ? 1 : 0;
            // Read before the pause, so emptying the metric events below does not enter the count.
            roundAllocations = Vorek::Bench::Allocations() - before;
            // The true gesture conditions report to analytics; the sender empties the
            // list every frame.
            state.PauseTiming();
            // The component is tested for first because it need not exist in a round where nothing
            // was reported.
            if (contexts.calculations->hasMetricEvents()) contexts.calculations->metricEvents().Events->clear();
            state.ResumeTiming();
            benchmark::DoNotOptimize(holding);
        }
        state.counters["conditions"] = Conditions;
        // A kind that holds adds 200, so five of the ten holding would give 1000. A change in this
        // figure means that a condition has changed its answer, and the times are then no longer
        // comparable.
        state.counters["holding"] = holding;
        state.counters["allocations"] = static_cast<double>(roundAllocations);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ScriptedConditions)->Unit(benchmark::kMicrosecond);

} // namespace
