// What the story's inscription commands cost in play.
//
// BM_SpawnAndAttach: one command of the sample story's caller carries N spawn
// commands, each putting a text on its own place of one room and attaching a logic of
// a mix met in play: tap, hidden with multitaps, rub, and partial rub over a text of
// 12 phrases (a quarter each). "spawnPassUs" is the actions of the pass that spawns
// and attaches them; "attachFrameUs" the whole frame ("attachFrameAllocations" its heap
// allocations): the executor walks their scripts
// in the same chain, one command of the caller a pass ("attachFramePasses"), so the
// initialize phases run there too; "nextFrameUs" the frame after it, in which the inscriptions that
// raised their next step arm their step phase (the partial rubs parse their text).
// The world is warmed by two rounds first; each round's inscriptions are destroyed
// afterwards. Then the N inscriptions with their phase components and shared
// modifiers are saved (collected and encoded, as the frame pays it) and loaded into
// fresh contexts:
// "saveUsPerInscription" and "loadUsPerInscription" should stay flat from 200 to 400.
// Targets (Release): the attaching pass well under 2 ms for 200.
// One 12-phrase parse alone is BM_PartialRubParse12 of InscriptionLogicBenchmark.

#include "Configs/Configs.h"
#include "Configs/Logic/ComponentModifiers/InscriptionModifiers.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/StoryLoader.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Logic/Actions/Graffiti/GraffitiCommands.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Services/Localization/ILocalization.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/LogicSystems/Actions/ActionsFeature.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/LogicSystems/GameLogicSystems.h"
#include "Systems/RoomSystems/GraffitiPlaces/InitializeRoomFeatureGroupEvents.h"
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"

#include "support/BenchSupport.h"
#include "support/TemplateStub.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
using Vorek::Services::Idenifier::Identity;
using Clock = std::chrono::steady_clock;

// Far above the ids the counting service hands out.
constexpr std::uint64_t Caller = 1ull << 40;

std::string TwelvePhrases()
{
    std::string text = "[";
    for (int i = 0; i < 12; ++i) {
        if (i > 0) text += ", ";
        text += R"({"P": 0.25, "S": 1, "O": )" + std::to_string(i % 3) + R"(, "W": "phrase number )" +
                std::to_string(i) + R"( "})";
    }
    return text + "]";
}

// The partial-rub texts are phrase lists; every other key reads as itself.
class BenchTexts final : public ::ILocalization {
public:
    const std::string& Get(const std::string& key, ::Vorek::Language) const override
    {
        return key.rfind("partial", 0) == 0 ? phrases_ : key;
    }

private:
    std::string phrases_ = TwelvePhrases();
};

// ActionsFeature in its place, timing the pass that carries the watched command.
class TimedActions final : public Vorek::Platform::Ecs::IExecuteSystem, public Vorek::Platform::Ecs::ICleanupSystem {
public:
    TimedActions(Contexts& contexts, const Vorek::Configs::Configs& configs)
        : feature_(contexts, configs),
          taken_(contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions()))
    {
    }
    void Execute() override
    {
        const bool measured = watched != nullptr && taken_.ContainsEntity(*watched);
        const auto start = Clock::now();
        feature_.Execute();
        if (!measured) return;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        watched = nullptr;
    }
    void Cleanup() override { feature_.Cleanup(); }

    LogicConfigEntity* watched = nullptr;
    double seconds = 0;

private:
    Vorek::Systems::LogicSystems::ActionsFeature feature_;
    Vorek::Platform::Ecs::Group<LogicConfigEntity>& taken_;
};

double Microseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

void BM_SpawnAndAttach(benchmark::State& state)
{
    const int inscriptions = static_cast<int>(state.range(0));
    Vorek::Bench::BenchEngine bench("vorek-inscription-commands-bench");
    Vorek::Configs::Configs configs;
    configs.ReactionsLogicConfig = Vorek::Configs::LoadReactionsLogicConfig(VOREK_SAMPLE_CONTENT_DIR);
    const auto& logics = configs.ReactionsLogicConfig->InscriptionLogics;
    auto rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
    rooms->inscriptionLogicTypes[::InscriptionScriptType::SimpleTap] = logics.find("TapInscription")->second;
    rooms->inscriptionLogicTypes[::InscriptionScriptType::Hidden] = logics.find("HiddenInscription")->second;
    // The rub and partial-rub kinds on the tap's script, with their own step.
    auto rub = std::make_shared<Vorek::Configs::InscriptionScriptLogic>(*logics.find("RubInscription")->second);
    rooms->inscriptionLogicTypes[::InscriptionScriptType::Time] = rub;
    auto partial = std::make_shared<Vorek::Configs::InscriptionScriptLogic>(*logics.find("TapInscription")->second);
    partial->LogicComponent = std::make_shared<InscriptionPartialRubLogic>();
    rooms->inscriptionLogicTypes[::InscriptionScriptType::PartialRub] = partial;
    const auto view = std::make_shared<Vorek::Bench::TemplateStub>();
    for (int i = 0; i < inscriptions; ++i) {
        Vorek::Configs::Rooms::Graffiti::GraffitiTextPlace place;
        place.View = view;
        place.LocalPosition = {static_cast<float>(i % 10), static_cast<float>(i / 10), 0.0f};
        rooms->RoomConfigs["Room"].GraffitiTextPlaces["place" + std::to_string(i)] = place;
    }
    configs.RoomsConfig = rooms;

    constexpr ::InscriptionScriptType kinds[] = {::InscriptionScriptType::SimpleTap, ::InscriptionScriptType::Hidden,
                                                 ::InscriptionScriptType::Time, ::InscriptionScriptType::PartialRub};
    std::vector<std::shared_ptr<ILogicCommand>> spawns;
    for (int i = 0; i < inscriptions; ++i) {
        const ::InscriptionScriptType kind = kinds[i % 4];
        const std::string key = (kind == ::InscriptionScriptType::PartialRub ? "partial-" : "text-") + std::to_string(i);
        spawns.push_back(std::make_shared<Vorek::Logic::Actions::Graffiti::SpawnGraffitiTextWithLogicAction>(
            "", "place" + std::to_string(i), key, "", kind, ""));
    }

    // One world for the whole run: a frame in play meets warm pools and groups. Each
    // round's inscriptions are destroyed, untimed, so the next finds its places free.
    Contexts contexts;
    auto identifiers = std::make_shared<Vorek::Bench::CountingIdentifiers>();
    contexts.services->ReplaceIdentifier(identifiers, nullptr);
    contexts.services->ReplaceLocalization(std::make_shared<BenchTexts>());
    contexts.services->ReplaceConfigsService(std::shared_ptr<Vorek::Configs::Configs>(std::shared_ptr<void>(), &configs));
    TimedActions* timed = nullptr;
    auto executor = std::make_shared<GameLogicCommandsExecutor>(
        contexts, configs, [&timed](Contexts& c, const Vorek::Configs::Configs& cs) {
            return std::make_unique<Vorek::Systems::LogicSystems::GameLogicSystems>(
                c, cs, [&](std::string_view member) -> std::unique_ptr<Vorek::Platform::Ecs::ISystem> {
                    if (member != "ActionsFeature") return nullptr;
                    auto system = std::make_unique<TimedActions>(c, cs);
                    timed = system.get();
                    return system;
                });
        });
    contexts.services->ReplaceGameLogicCommandsExecutor(executor);
    Vorek::Systems::InitializeGameLogicEventsSetter mirror(contexts);
    executor->Initialize();
    Vorek::Systems::CleanupSystems frameCleanup(contexts);
    Vorek::Systems::LogicSystems::GameLogicCommandsChainCleanupSystems chainCleanup(*contexts.logicConfig);
    Vorek::Systems::RoomSystems::InitializeRoomFeatureGroupEvents events(contexts);
    Vorek::Systems::RoomSystems::RoomsConfigInitializeSystem(*contexts.roomsConfig, *contexts.services, rooms.get())
        .Initialize();
    contexts.game->ReplaceRoomState("Room", ::RoomsType{});
    GameEntity& caller = contexts.game->CreateEntity();
    caller.AddUnsavableId(Caller);
    auto& placed = contexts.game->GetGroup(GameMatcher::Graffiti());
    // The logic passes of the attaching frame, and its spawning pass summed.
    double passes = 0;
    double spawnPass = 0;
    double attachAllocations = 0;
    Vorek::Services::SaveLoadService::SaveLoadService service;

    const auto frame = [&] {
        executor->Update();
        chainCleanup.Execute();
        frameCleanup.Cleanup();
        mirror.Cleanup();
    };
    const auto round = [&](bool measure, double& attach, double& next, double& save, double& load, std::size_t& bytes) {
        LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
        command.isLogicCommand(true);
        command.AddUnsavableId(identifiers->Next(Identity::Unsavable));
        command.AddTriggeredObjectId(Caller);
        for (const auto& spawn : spawns) ReactionsLogicExtentions::AddVerticalLogicCommand(command, spawn);
        executor->RegisterTriggeredObject(Caller);
        executor->PushCommand(command, Caller, 1);
        if (timed == nullptr) throw std::runtime_error("ActionsFeature is not a member of GameLogicSystems");
        timed->watched = &command;
        timed->seconds = 0;

        const long allocationsBefore = Vorek::Bench::Allocations();
        const auto t0 = Clock::now();
        frame();
        const auto t1 = Clock::now();
        const long frameAllocations = Vorek::Bench::Allocations() - allocationsBefore;
        passes = executor->passesOfLastChain();
        frame();
        const auto t2 = Clock::now();
        if (placed.count() != inscriptions) throw std::runtime_error("the inscriptions were not all placed");

        const auto collected = Vorek::Services::SaveLoadService::SaveLoadService::CollectState(contexts);
        const auto encoded = Vorek::Services::SaveLoadService::SaveLoadService::Encode(collected, "MainState");
        const auto t3 = Clock::now();
        bytes = encoded.size();
        service.SaveState(contexts, "MainState");
        service.WaitUntilWritten();
        auto fresh = std::make_unique<Contexts>();
        const auto t4 = Clock::now();
        service.LoadState(*fresh, "MainState");
        const auto t5 = Clock::now();
        if (fresh->game->GetGroup(GameMatcher::ExecuteGraffitiLogicAction()).count() != inscriptions)
            throw std::runtime_error("the load lost phase components");
        fresh.reset();

        for (GameEntity* inscription : std::vector<GameEntity*>(placed.GetEntities().begin(), placed.GetEntities().end()))
            inscription->isDestructed(true);
        frame();
        if (!measure) return;
        attach += Microseconds(t0, t1);
        attachAllocations += static_cast<double>(frameAllocations);
        spawnPass += timed->seconds * 1e6;
        next += Microseconds(t1, t2);
        save += Microseconds(t2, t3);
        load += Microseconds(t4, t5);
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    };

    double attach = 0, next = 0, save = 0, load = 0;
    std::size_t bytes = 0;
    for (int warm = 0; warm < 2; ++warm) round(false, attach, next, save, load, bytes);
    for (auto _ : state) round(true, attach, next, save, load, bytes);
    const double runs = static_cast<double>(state.iterations());
    state.counters["attachFrameUs"] = attach / runs;
    state.counters["spawnPassUs"] = spawnPass / runs;
    state.counters["nextFrameUs"] = next / runs;
    state.counters["saveUsPerInscription"] = save / runs / inscriptions;
    state.counters["loadUsPerInscription"] = load / runs / inscriptions;
    state.counters["saveBytes"] = static_cast<double>(bytes);
    state.counters["attachFramePasses"] = passes;
    state.counters["attachFrameAllocations"] = attachAllocations / runs;
    const std::size_t errors = Vorek::Bench::ErrorCount(*bench.engine);
    state.counters["errorsLogged"] = static_cast<double>(errors);
}
BENCHMARK(BM_SpawnAndAttach)->Arg(200)->Arg(400)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

} // namespace
