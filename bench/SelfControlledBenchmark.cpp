// What the self-controlled script nodes cost in a frame.
//
// BM_SelfControlledFrame: a world of 2,000 game entities (200 of them inscriptions
// out of the screen) in which 50 script containers wait at self-controlled nodes:
// interval pauses (an action time of each falls due every frame), inscription batches (an
// inscription of the batch completes every frame, and the next one is spawned),
// fast/slow reactions (Vorek is triple-tapped fast every frame) and sleep pauses
// (the game is opened early from a notification every frame); the events are raised
// as the game raises them, for the pass that carries them, and the batches'
// inscriptions attach their kind's script. Every container is
// offered its event through its node's condition and the accepted ones' commands
// run through the executor, as the reaction choice hands them over; one more command
// per frame runs 300 vertical commands of the kinds these nodes build (HUD texts with
// logic, gyroscope-hidden inscriptions, room picks, scene and HUD clears). The
// interval pause timer runs too. Wall-clock times are only compared and added.

#include "Configs/Configs.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/ScriptableObjectLogicConfig.h"
#include "Configs/Logic/StoryLoader.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Graffiti/SceneGraffitiCommands.h"
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Services/Localization/ILocalization.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/Timers/IntervalPauseTimerSystem.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
using Vorek::Services::Idenifier::Identity;

constexpr int Entities = 2000;
constexpr int Containers = 50;
constexpr int VerticalCommands = 300;

// Texts show their keys.
class KeyLocalization final : public ILocalization {
public:
    const std::string& Get(const std::string& key, Vorek::Language) const override { return key; }
};

// The batch containers' nodes: one script each, as every batch shows texts of its own.
constexpr int Batches = (Containers + 2) / 4;

std::string BatchNode(int batch) { return "batch" + std::to_string(batch); }

// One script per kind (per batch for the batches), each a start, the self-controlled
// node and end nodes.
std::filesystem::path WriteStory(const std::filesystem::path& folder)
{
    const std::filesystem::path story = folder / "story";
    std::filesystem::create_directories(story);
    std::ofstream(story / "Root.json") << R"({"nodes": [{"uid": "start", "type": "StartScript"},
  {"uid": "wait", "type": "TriggersGroup"}, {"uid": "end", "type": "EndScript"}],
 "links": [{"from": "start", "output": "Next", "to": "wait", "input": "Connection"},
  {"from": "wait", "output": "Next", "to": "end", "input": "Connection"}]})";
    std::vector<std::string> nodes = {"pause", "fs", "sleep"};
    for (int batch = 0; batch < Batches; ++batch) nodes.push_back(BatchNode(batch));
    std::string graphs;
    std::string batchConfigs;
    for (const std::string& k : nodes) {
        graphs += ", \"" + k + ".json\"";
        if (k.rfind("batch", 0) == 0) {
            batchConfigs += ",\n  \"" + k + "Config\": {\"type\": \"InscriptionsBatch\", \"fields\": {\"InscriptionsList\": [";
            for (int text = 1; text <= 3; ++text)
                batchConfigs += std::string(text > 1 ? ", " : "") +
                                "{\"type\": \"HudInscriptionLogic\", \"fields\": {\"Key\": \"" + k + "-" +
                                std::to_string(text) + "\"}}";
            batchConfigs += "]}}";
        }
        std::ofstream(story / (k + ".json"))
            << "{\"nodes\": [{\"uid\": \"" << k << "-start\", \"type\": \"StartScript\"},"
            << "{\"uid\": \"" << k << "\", \"type\": \"ScriptableObjectLogicNode\", \"fields\": {\"config\": \"@" << k
            << "Config\"}}, {\"uid\": \"" << k << "-end\", \"type\": \"EndScript\"}],"
            << "\"links\": [{\"from\": \"" << k << "-start\", \"output\": \"Next\", \"to\": \"" << k
            << "\", \"input\": \"Connection\"}, {\"from\": \"" << k << "\", \"output\": \"Next\", \"to\": \"" << k
            << "-end\", \"input\": \"Connection\"}]}";
    }
    // The batches' inscriptions run the script of their kind, which waits as an
    // inscription waits for its gesture.
    std::ofstream(story / "inscription.json") << R"({"nodes": [{"uid": "text-start", "type": "StartScript"},
  {"uid": "text-wait", "type": "TriggersGroup"}, {"uid": "text-end", "type": "EndScript"}],
 "links": [{"from": "text-start", "output": "Next", "to": "text-wait", "input": "Connection"},
  {"from": "text-wait", "output": "Next", "to": "text-end", "input": "Connection"}]})";
    std::ofstream(story / "ReactionsLogicConfig.json") << R"({"RootGraph": "Root",
 "Graphs": ["Root.json", "inscription.json")" << graphs << R"(],
 "InscriptionLogics": {"BatchText": {"Type": "None", "Script": "inscription",
  "InitializeComponent": {"class": "SimpleShowInscriptionInitialize"},
  "LogicComponent": {"class": "InscriptionTapLogic"},
  "EndLogicModifier": {"class": "CompleteDestructableEndInscriptionLogic"}}},
 "Constants": {"T": {"type": "IntervalPauseExistTime", "value": 3600},
  "N": {"type": "IntervalPauseInscriptionsCount", "value": 4},
  "K": {"type": "IntervalPauseInscriptionsPool", "value": ["k1", "k2", "k3"]}},
 "LogicConfigs": {
  "pauseConfig": {"type": "IntervalPauseConfig", "fields": {"time": "@T", "inscriptionsCount": "@N", "tagsPool": "@K",
    "graffitiPlaces": ["p1", "p2"]}})" << batchConfigs << R"(,
  "fsConfig": {"type": "VorekFastSlowReactionsConfig", "fields": {
    "FastActions": [{"type": "VorekSlowFastReaction", "fields": {"key": "f1"}},
                    {"type": "VorekSlowFastReaction", "fields": {"key": "f2"}}]}},
  "sleepConfig": {"type": "NotificationShakePauseConfig", "fields": {"notificationBatch": "b"}}}})";
    return story;
}

void BM_SelfControlledFrame(benchmark::State& state)
{
    Vorek::Bench::BenchEngine bench("vorek-selfcontrolled-bench");
    Vorek::Configs::Configs configs;
    configs.ReactionsLogicConfig = Vorek::Configs::LoadReactionsLogicConfig(WriteStory(bench.folder));
    // The rooms name an inscription logic for the kinds the frame's texts spawn.
    auto rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
    for (const ::InscriptionScriptType kind : {::InscriptionScriptType::None, ::InscriptionScriptType::SimpleTap,
                                               ::InscriptionScriptType::Dreams, ::InscriptionScriptType::Vorek})
        rooms->inscriptionLogicTypes[kind] = configs.ReactionsLogicConfig->InscriptionLogics.find("BatchText")->second;
    configs.RoomsConfig = rooms;

    Contexts contexts;
    auto identifiers = std::make_shared<Vorek::Bench::CountingIdentifiers>();
    contexts.services->ReplaceIdentifier(identifiers, nullptr);
    contexts.services->ReplaceLocalization(std::make_shared<KeyLocalization>());
    auto executor = std::make_shared<GameLogicCommandsExecutor>(contexts, configs);
    contexts.services->ReplaceGameLogicCommandsExecutor(executor);
    contexts.services->ReplaceConfigsService(std::shared_ptr<Vorek::Configs::Configs>(std::shared_ptr<void>(), &configs));
    Vorek::Systems::InitializeGameLogicEventsSetter mirror(contexts);
    executor->Initialize();
    // The root script is not started here: its container offers nothing.
    if (GameEntity* root = contexts.game->logicRootGraphContainerEntity(); root && root->hasLogicScriptMode())
        root->RemoveLogicScriptMode();
    Vorek::Systems::CleanupSystems frameCleanup(contexts);
    Vorek::Systems::LogicSystems::GameLogicCommandsChainCleanupSystems chainCleanup(*contexts.logicConfig);
    Vorek::Systems::IntervalPauseTimerSystem timer(contexts);
    GameContext& game = *contexts.game;
    LogicConfigContext& logic = *contexts.logicConfig;
    const auto nextId = [&] { return identifiers->Next(Identity::Unsavable); };

    contexts.game->ReplaceRoomState("a", RoomsType{});
    GameEntity& vorek = game.CreateEntity();
    vorek.AddUnsavableId(nextId());
    vorek.isVorekState(true);
    vorek.AddTag("vorek");
    for (int i = 0; i < Entities - 1; ++i) {
        GameEntity& entity = game.CreateEntity();
        entity.AddUnsavableId(nextId());
        entity.AddPosition({static_cast<float>(i), 0.0f, 0.0f});
        if (i % 10 == 0) {
            entity.isGraffitiText(true);
            entity.AddOutscreenGraffiti(OutscreenGraffitiValueType{}, i);
        }
    }

    struct Waiting {
        std::string node;
        std::string kind;
        GameEntity* container;
        GameEntity* trigger;
        std::uint64_t processData;
        const Vorek::Configs::ScriptableObjectLogicConfig* config;
        LogicConfigEntity* nodeEntity;
    };
    std::vector<Waiting> waiting;
    GameEntity& pauseTrigger = game.CreateEntity();
    pauseTrigger.AddUnsavableId(nextId());
    GameEntity& early = game.CreateEntity();
    early.AddUnsavableId(nextId());
    early.AddNotificationEventResponseType(NotificationResponseType::Early);
    const char* kinds[] = {"pause", "batch", "fs", "sleep"};
    for (int i = 0; i < Containers; ++i) {
        const std::string kind = kinds[i % 4];
        const std::string node = kind == "batch" ? BatchNode(i / 4) : kind;
        GameEntity& container = game.CreateEntity();
        container.AddUnsavableId(nextId());
        container.AddLogicScriptMode(node, node, 0);
        LogicConfigEntity& processData = logic.CreateEntity();
        processData.AddUnsavableId(nextId());
        processData.AddActionsGraphUserId(container.unsavableId().Value);
        processData.AddGraphEntityId(container.unsavableId().Value);
        GameEntity* trigger = kind == "pause" ? &pauseTrigger : kind == "fs" ? &vorek : kind == "sleep" ? &early : nullptr;
        if (trigger == nullptr) {
            trigger = &game.CreateEntity();
            trigger->AddUnsavableId(nextId());
            trigger->AddGraffitiBatchInfo(Vorek::Configs::ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(
                container.unsavableId().Value, node));
        }
        processData.AddTriggeredObjectId(trigger->unsavableId().Value);
        waiting.push_back({node, kind, &container, trigger, processData.unsavableId().Value,
                           configs.ReactionsLogicConfig->GetScriptableObjectLogicConfig(node),
                           ContextsExtensions::GetEntityWithLogicScriptNode(logic, node)});
        Waiting& w = waiting.back();
        w.config->ExecuteAction(container, contexts, *w.nodeEntity, trigger->unsavableId().Value, w.processData, 7);
        // A pause's events are raised for its own data entity.
        if (kind == "pause")
            w.trigger = ContextsExtensions::GetEntityWithTag(
                game, Vorek::Configs::ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(
                          container.unsavableId().Value, node));
    }
    // The filler command's steps, built once as a node builds its command object.
    std::vector<std::shared_ptr<ILogicCommand>> steps;
    for (int i = 0; i < VerticalCommands / 6; ++i) {
        steps.push_back(std::make_shared<Vorek::ReactionConditionsEditor::ShowHudTextWithLogicAction>(
            InscriptionScriptType::None, "hud", false, "", "", "", "", ""));
        steps.push_back(std::make_shared<Vorek::Logic::Actions::Graffiti::SpawnGyroHiddenGraffiti>(
            "k1", "", "p1", InscriptionScriptType::SimpleTap));
        steps.push_back(std::make_shared<SetRoomExceptCurrentAction>(std::vector<std::string>{"a", "b", "c"}));
        steps.push_back(std::make_shared<SetVorekRoomAction>("a"));
        steps.push_back(std::make_shared<Vorek::Logic::Actions::Graffiti::ClearSceneGraffitiesAction>());
        steps.push_back(std::make_shared<Vorek::ReactionConditionsEditor::ClearHudAnimationActionExecute>());
    }
    GameEntity& filler = game.CreateEntity();
    filler.AddUnsavableId(nextId());

    // Raised as the game raises them: an event entity, mirrored on its target until
    // the pass that carries it ends.
    const auto events = [&](GameEntity& entity, GameLogicEvent event) {
        ReactionsLogicExtentions::TriggerGameLogicEvent(entity, game, *contexts.services, event);
    };
    int accepted = 0;
    const auto frame = [&] {
        events(early, GameLogicEvent::EarlyGameStart);
        vorek.ReplaceTapped(0.1f);
        vorek.ReplaceMultitapCount(3);
        vorek.ReplaceReactionEventSpeed(ReactionSpeedType::Fast);
        accepted = 0;
        for (Waiting& w : waiting) {
            GameEntity* data = ContextsExtensions::GetEntityWithTag(
                game, Vorek::Configs::ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(
                          w.container->unsavableId().Value, w.node));
            // The action time that fell due; the batch's first inscription completes.
            if (data != nullptr && data->hasIntervalPauseStateData())
                data->intervalPauseStateData().State = IntervalPauseState::SpawnInscription;
            if (data != nullptr && data->hasGraffitiIterator()) data->ReplaceGraffitiIterator(1);
            if (w.kind == "batch") events(*w.trigger, GameLogicEvent::CompleteGraffitiLogic);
            if (w.kind == "pause") events(*w.trigger, GameLogicEvent::IntervalPauseEvent);

            LogicConfigEntity& eventData = logic.CreateEntity();
            eventData.AddTriggeredObjectId(w.trigger->unsavableId().Value);
            LogicConfigEntity& request = logic.CreateEntity();
            request.AddGraphEntityId(w.container->unsavableId().Value);
            const bool ok = w.config->CanExecuteCondition(contexts, *w.nodeEntity, &eventData, request);
            eventData.Destroy();
            request.Destroy();
            if (!ok) continue;
            ++accepted;
            LogicConfigEntity& command = logic.CreateEntity();
            command.isLogicCommand(true);
            command.AddUnsavableId(nextId());
            command.AddTriggeredObjectId(w.trigger->unsavableId().Value);
            command.AddActionsExecutionProcessDataId(w.processData);
            command.AddDefineNextScriptableObjectLogicMove(w.node);
            command.AddBindToLogicScript(w.node);
            executor->RegisterTriggeredObject(w.trigger->unsavableId().Value);
            executor->PushCommand(command, w.trigger->unsavableId().Value, 7);
        }
        LogicConfigEntity& command = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, filler, 7);
        for (const auto& step : steps) ReactionsLogicExtentions::AddVerticalLogicCommand(command, step);
        timer.Execute();
        executor->Update();
        chainCleanup.Execute();
        frameCleanup.Cleanup();
        mirror.Cleanup();
    };
    for (int i = 0; i < 5; ++i) frame();
    std::string errors;
    for (const auto& record : bench.engine->log().records())
        if (record.level == Vorek::Platform::Engine::LogLevel::Error && errors.find(record.text) == std::string::npos)
            errors += "\n  " + record.text;
    if (!errors.empty()) throw std::runtime_error("the frame logs errors:" + errors);
    if (accepted != Containers) throw std::runtime_error("not every waiting node accepted its event");

    long frameAllocations = 0;
    for (auto _ : state) {
        const long before = Vorek::Bench::Allocations();
        frame();
        frameAllocations = Vorek::Bench::Allocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(frameAllocations);
    state.counters["entities"] = static_cast<double>(game.count());
    state.counters["accepted"] = accepted;
    state.counters["passes"] = executor->passesOfLastChain();
    state.counters["errors"] = static_cast<double>(Vorek::Bench::ErrorCount(*bench.engine));
}
BENCHMARK(BM_SelfControlledFrame)->Unit(benchmark::kMicrosecond);

} // namespace
