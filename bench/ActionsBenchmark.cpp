// What the story's actions cost.
//
// BM_ActionsPass: a world of 2,000 game entities; each iteration queues 500 commands
// of a mix met in play (HUD texts, value changes, destroys by id, answers to a
// waiting graph, counter steps, one-shot sounds, and vertical lists of three) and
// runs the executor's chain over them. The iteration time is the cost of
// ActionsFeature in the pass that carries the 500 commands (the passes of the
// follow-up commands are counted apart). The counters give the vertical lists and id
// sets made after warm-up, which must be none, and the heap allocations of the pass.
// Targets are found through the entity indices; the cost grows with the commands,
// not with the entities. Members of ActionsFeature that are not written yet cost
// nothing.

#include "Configs/Configs.h"
#include "Contexts/Contexts.h"
#include "Logic/Actions/LogicControl/LogicControlCommands.h"
#include "Logic/Actions/Sounds/SoundActions.h"
#include "Logic/ILogicCommand.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Services/Localization/ILocalization.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/LogicSystems/Actions/ActionsFeature.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/LogicSystems/GameLogicSystems.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<long> allocations{0};

} // namespace

// The replacement pair is malloc and free; GCC takes the free inside operator
// delete for a mismatch with the new expressions it inlines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
using Vorek::Services::Idenifier::Identity;

constexpr int Entities = 2000;
constexpr int Commands = 500;

class CountingIdentifiers final : public Vorek::Services::Idenifier::IIdentifierService {
public:
    std::uint64_t Next(Identity identity) override { return ++last_[static_cast<int>(identity)]; }
    std::uint64_t Last(Identity identity) const override { return last_[static_cast<int>(identity)]; }

private:
    std::uint64_t last_[8]{};
};

class KeyLocalization final : public ILocalization {
public:
    const std::string& Get(const std::string& key, Vorek::Language) const override { return key; }
};

// Answers the waiting graph, as the answer commands of the story do.
class AnswerCommand final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& container) override
    {
        Vorek::Logic::LogicControl::LogicControlExtentions::AnswerWaitingGraph(contexts, container, "answer");
    }
};

// ActionsFeature in its place in GameLogicSystems, timed in the pass that carries
// the measured commands.
class TimedActions final : public Vorek::Platform::Ecs::IExecuteSystem, public Vorek::Platform::Ecs::ICleanupSystem {
public:
    TimedActions(Contexts& contexts, const Vorek::Configs::Configs& configs)
        : feature_(contexts, configs),
          taken_(contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions()))
    {
    }
    void Execute() override
    {
        const bool measured = taken_.count() >= Commands;
        const auto start = std::chrono::steady_clock::now();
        feature_.Execute();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (measured) {
            measuredPass = seconds;
            ++measuredPasses;
        } else {
            followUpPasses += seconds;
        }
        ++passesTimed;
    }
    void Cleanup() override { feature_.Cleanup(); }

    int passesTimed = 0;
    int measuredPasses = 0;
    double measuredPass = 0;
    double followUpPasses = 0;

private:
    Vorek::Systems::LogicSystems::ActionsFeature feature_;
    Vorek::Platform::Ecs::Group<LogicConfigEntity>& taken_;
};

void BM_ActionsPass(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("vorek-actions-bench-") + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        Vorek::Platform::Engine::Engine engine(
            Vorek::Platform::Engine::EngineSettings{.persistentDataPath = folder, .clock = nullptr});
        Vorek::Configs::Configs configs;
        Contexts contexts;
        auto identifiers = std::make_shared<CountingIdentifiers>();
        contexts.services->ReplaceIdentifier(identifiers, nullptr);
        contexts.services->ReplaceLocalization(std::make_shared<KeyLocalization>());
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

        // The world: 2,000 tagged game entities with an id and a value parameter.
        std::vector<std::uint64_t> ids;
        for (int i = 0; i < Entities; ++i) {
            GameEntity& entity = contexts.game->CreateEntity();
            entity.AddUnsavableId(identifiers->Next(Identity::Unsavable));
            entity.AddTag("entity-" + std::to_string(i));
            entity.AddLove(0.0f);
            ids.push_back(entity.unsavableId().Value);
        }
        // The counter that the counter steps count on; its target is never reached.
        ::SetActionsCounterAction(1'000'000, "counter").ExecuteCommand(contexts, contexts.logicConfig->CreateEntity());

        const auto answer = std::make_shared<AnswerCommand>();
        const auto counterStep = std::make_shared<::ChangeActionsCounterAction>("counter");
        const auto sound = std::make_shared<Vorek::ReactionConditionsEditor::Sounds::PlaySoundEventAction>("event:/ui/tap");
        const int loveIndex = GameComponentsLookup::Love;

        int round = 0;
        const auto queue = [&] {
            // Every command works for its own entity, so all 500 run in one pass.
            for (int i = 0; i < Commands; ++i) {
                const std::uint64_t object = ids[static_cast<std::size_t>((i * 4 + round) % Entities)];
                LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
                command.isLogicCommand(true);
                command.AddUnsavableId(identifiers->Next(Identity::Unsavable));
                command.AddTriggeredObjectId(object);
                ActionTargetInfo target;
                target.TargetType = ActionTargetType::TagId;
                target.Tag = "entity-" + std::to_string((i * 7 + round) % Entities);
                switch (i % 7) {
                case 0:
                    command.AddShowHudTextAction("hud.line", false, "", "");
                    break;
                case 1:
                    command.AddChangeValueParamAction(target, loveIndex, 0, 0.5f, ValueParamSign::Plus);
                    break;
                case 2: {
                    // Destroys of entities that are gone already: the world stays as it is.
                    auto set = ReactionsLogicExtentions::EntityIdSetPool().Spawn();
                    set->insert(0xFFFF'0000'0000ull + static_cast<std::uint64_t>(i));
                    command.AddDestroyEntitiesWithIdAction(set);
                    break;
                }
                case 3:
                    ReactionsLogicExtentions::AddVerticalLogicCommand(command, answer);
                    break;
                case 4:
                    ReactionsLogicExtentions::AddVerticalLogicCommand(command, counterStep);
                    break;
                case 5:
                    ReactionsLogicExtentions::AddVerticalLogicCommand(command, sound);
                    break;
                default:
                    for (int n = 0; n < 3; ++n) ReactionsLogicExtentions::AddVerticalLogicCommand(command, sound);
                }
                executor->RegisterTriggeredObject(object);
                executor->PushCommand(command, object, 1);
            }
            ++round;
        };
        const auto frame = [&] {
            queue();
            if (timed != nullptr) {
                timed->passesTimed = 0;
                timed->measuredPasses = 0;
                timed->followUpPasses = 0;
            }
            executor->Update();
            chainCleanup.Execute();
            frameCleanup.Cleanup();
            mirror.Cleanup();
            // The HUD texts of the frame go, so that the world keeps its size.
            for (GameEntity* text : contexts.game->GetGroup(GameMatcher::UIText()).GetEntities()) text->Destroy();
        };

        for (int i = 0; i < 5; ++i) frame();
        if (timed == nullptr) throw std::runtime_error("ActionsFeature is not a member of GameLogicSystems");
        auto& lists = ReactionsLogicExtentions::VerticalCommandListPool();
        auto& sets = ReactionsLogicExtentions::EntityIdSetPool();
        const std::size_t listsBefore = lists.created(), setsBefore = sets.created();

        long passAllocations = 0;
        double followUps = 0;
        for (auto _ : state) {
            const long before = allocations.load(std::memory_order_relaxed);
            frame();
            passAllocations = allocations.load(std::memory_order_relaxed) - before;
            if (timed->measuredPasses != 1) throw std::runtime_error("the 500 commands did not run in one pass");
            state.SetIterationTime(timed->measuredPass);
            followUps = timed->followUpPasses;
        }
        state.counters["commands"] = Commands;
        state.counters["entities"] = Entities + 1;
        state.counters["listsAllocated"] = static_cast<double>(lists.created() - listsBefore);
        state.counters["setsAllocated"] = static_cast<double>(sets.created() - setsBefore);
        state.counters["frameAllocations"] = static_cast<double>(passAllocations);
        state.counters["followUpPassesUs"] = followUps * 1e6;
        state.counters["passes"] = executor->passesOfLastChain();
        std::size_t errors = 0;
        std::string firstError;
        for (const auto& record : engine.log().records()) {
            if (record.level != Vorek::Platform::Engine::LogLevel::Error) continue;
            if (errors++ == 0) firstError = record.text;
        }
        state.counters["errorsLogged"] = static_cast<double>(errors);
        if (errors != 0) state.SetLabel("first error: " + firstError);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ActionsPass)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

} // namespace
