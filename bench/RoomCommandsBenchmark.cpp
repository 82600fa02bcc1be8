// What the story's room, portal, camera, character and widget commands cost.
//
// BM_RoomCommandsFrame: a world of 2,000 game entities with Vorek, a room state, a
// rooms ring and a portals config. Each frame queues 300 commands, each carrying one
// vertical command of these kinds (camera blocker, camera web on and off, a portal
// removed and put back, Vorek's room given or drawn among the others, a something-here
// event, a trigger for another room, a question, the restart-wait widget, an
// animation set), and runs the executor's chain and the end-of-frame cleanup over
// them. Mood changes are left out: their floating values live until a view ends them,
// and the mood feature's own benchmarks measure them. The iteration time is the whole frame. What the commands create
// is destroyed after the frame, so the world keeps its size; the counter gives the
// heap allocations of a frame after warm-up.

#include "support/BenchSupport.h"
#include "Configs/Animation/VorekSequencesConfig.h"
#include "Configs/Configs.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/PortalsConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/UI/QuestionsConfig.h"
#include "Contexts/Contexts.h"
#include "Logic/Actions/Camera/SetCameraBlockerAction.h"
#include "Logic/Actions/Portals/SetPortalAction.h"
#include "Logic/Actions/Questions/SetQuestionAction.h"
#include "Logic/Actions/Rooms/RoomCommands.h"
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/Actions/Vorek/SetVorekAnimationsSetAction.h"
#include "Logic/ILogicCommand.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/LogicSystems/GameLogicSystems.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Vorek::Bench::allocations;
using Vorek::Bench::CountingIdentifiers;
using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
using Vorek::Services::Idenifier::Identity;

// The count includes Vorek's own entity, so the loop further down makes 1,999 plain ones.
constexpr int Entities = 2000;
// With the twelve kinds listed below, 300 commands give 25 of each kind in every frame. A count
// that twelve does not divide would make the mix change from frame to frame.
constexpr int Commands = 300;

// Each call makes a new constant, so two constants for "Room1_2" are equal in name but are
// different objects.
std::shared_ptr<const Vorek::Configs::EditorConstants::TagConstant> Room(const std::string& name)
{
    return std::make_shared<const Vorek::Configs::EditorConstants::TagConstant>(name);
}

// Builds the configs and the world once, runs five untimed frames, then times each further frame
// by hand. The locals are declared in the order engine, configs, contexts, executor and systems.
// They are destroyed in reverse, so what the later ones refer to outlives them.
void BM_RoomCommandsFrame(benchmark::State& state)
{
    // The process id keeps two runs at the same time out of each other's folder. The removal below
    // clears what an earlier process with the same id may have left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("vorek-roomcmds-bench-") + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        // The engine lives in an inner block, so it is gone before its data folder is removed at
        // the end. The seed is fixed so that runs are comparable.
        Vorek::Platform::Engine::Engine engine(
            Vorek::Platform::Engine::EngineSettings{.persistentDataPath = folder, .randomSeed = 3, .clock = nullptr});
        Vorek::Configs::Configs configs;
        auto rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
        rooms->RoomsOrder[::RoomsType::Black] = {Room("Room1_1"), Room("Room1_2"), Room("Room1_3")};
        configs.RoomsConfig = rooms;
        auto portals = std::make_shared<Vorek::Configs::PortalsConfig>();
        // This key must match the string given to both portal commands below.
        Vorek::Configs::PortalConfig door("Room1_2/Door");
        door.BindToRoom = Room("Room1_2");
        portals->SetConfig(door);
        configs.PortalsConfig = portals;
        configs.QuestionsConfig = std::make_shared<Vorek::Configs::QuestionsConfig>();
        auto sequences = std::make_shared<Vorek::Configs::VorekSequencesConfig>();
        auto calm = std::make_shared<Vorek::Configs::VorekAnimationsSet>();
        calm->name = "Calm";
        calm->headSequences = {::HeadSequence::Sleep, ::HeadSequence::Sad};
        calm->handSequences = {::HandsSequence::Pray, ::HandsSequence::Shrug};
        sequences->animationSets["Calm"] = calm;
        configs.VorekSequencesConfig = sequences;

        Contexts contexts;
        // The set-up and the queue draw ids from the same object that the contexts' services hold,
        // so both take them from one source.
        auto identifiers = std::make_shared<CountingIdentifiers>();
        contexts.services->ReplaceIdentifier(identifiers, nullptr);
        // This shared pointer shares ownership with an empty one, so it points at the local
        // configs without owning them. Nothing is deleted when the last copy goes, and configs
        // must outlive contexts, which the declaration order ensures.
        contexts.services->ReplaceConfigsService(
            std::shared_ptr<Vorek::Configs::Configs>(std::shared_ptr<void>(), &configs));
        auto executor = std::make_shared<GameLogicCommandsExecutor>(
            contexts, configs, [](Contexts& c, const Vorek::Configs::Configs& cs) {
                return std::make_unique<Vorek::Systems::LogicSystems::GameLogicSystems>(c, cs, nullptr);
            });
        contexts.services->ReplaceGameLogicCommandsExecutor(executor);
        Vorek::Systems::InitializeGameLogicEventsSetter mirror(contexts);
        executor->Initialize();
        Vorek::Systems::CleanupSystems frameCleanup(contexts);
        Vorek::Systems::LogicSystems::GameLogicCommandsChainCleanupSystems chainCleanup(*contexts.logicConfig);

        contexts.game->ReplaceRoomState("Room1_3", ::RoomsType::Black);
        GameEntity& vorek = contexts.game->CreateEntity();
        vorek.isVorekState(true);
        vorek.AddUnsavableId(identifiers->Next(Identity::Unsavable));
        // Vorek's id is left out, so no command is ever queued with Vorek as its triggered object.
        std::vector<std::uint64_t> ids;
        for (int i = 0; i < Entities - 1; ++i) {
            GameEntity& entity = contexts.game->CreateEntity();
            entity.AddUnsavableId(identifiers->Next(Identity::Unsavable));
            entity.AddTag("entity-" + std::to_string(i));
            ids.push_back(entity.unsavableId().Value);
        }

        // One action object per kind is built here, ahead of all frames, so building the actions
        // is not part of the measured cost. The order matters to the queue, which walks the list
        // cyclically.
        const std::vector<std::shared_ptr<ILogicCommand>> kinds{
            std::make_shared<SetCameraBlockerAction>(std::make_shared<const std::vector<::SwitchDirection>>(
                std::vector<::SwitchDirection>{::SwitchDirection::Left, ::SwitchDirection::Up})),
            std::make_shared<Vorek::Logic::Actions::Rooms::CameraBackgroundControlAction>(false),
            std::make_shared<Vorek::Logic::Actions::Rooms::CameraBackgroundControlAction>(true),
            std::make_shared<Vorek::Logic::Actions::Portals::SetPortalAction>(true, "Room1_2/Door", "Room1_3"),
            std::make_shared<Vorek::Logic::Actions::Portals::SetPortalAction>(false, "Room1_2/Door", "Room1_3"),
            std::make_shared<SetVorekRoomAction>("Room1_2"),
            std::make_shared<SetRoomExceptCurrentAction>(std::vector<std::string>{}),
            std::make_shared<Vorek::ReactionConditionsEditor::SpawnSomethingHereEventAction>("", ::SwitchDirection::Left),
            std::make_shared<Vorek::ReactionConditionsEditor::SpawnRoomStateEventTrigger>("Room1_1", "data"),
            std::make_shared<Vorek::Logic::Actions::Questions::SetQuestionAction>(
                ::QuestionResponseCouterType::Direct, "QuestionDataName", "", "q", "", false, "", ""),
            std::make_shared<Vorek::ReactionConditionsEditor::WaitRestartWidgetAction>(false),
            std::make_shared<SetVorekAnimationsSetAction>("Calm"),
        };

        int round = 0;
        const auto queue = [&] {
            // Every command works for its own triggered object, so all run in one pass.
            for (int i = 0; i < Commands; ++i) {
                // Steps of 5 over 1,999 ids never repeat within a frame, because 5 and 1,999 share
                // no factor: in round 0 the indexes are 0, 5, 10 and so on up to 1,495. With 2,001
                // entities the modulus would be 2,000, and objects would repeat after 400
                // commands.
                const std::uint64_t object = ids[static_cast<std::size_t>((i * 5 + round) % (Entities - 1))];
                LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
                command.isLogicCommand(true);
                command.AddUnsavableId(identifiers->Next(Identity::Unsavable));
                command.AddTriggeredObjectId(object);
                // The round shifts the kinds, so an object meets different ones over time: index 5
                // gets kind 1 in round 0 (i = 1) and kind 5 in round 5 (i = 0).
                ReactionsLogicExtentions::AddVerticalLogicCommand(
                    command, kinds[static_cast<std::size_t>((i + round) % static_cast<int>(kinds.size()))]);
                executor->RegisterTriggeredObject(object);
                executor->PushCommand(command, object, 1);
            }
            ++round;
        };
        // Destroys every game entity the matcher selects, not just those of the last frame. It
        // therefore suits only components that the set-up gives to no entity, as with the three
        // used below.
        const auto clear = [&](const Vorek::Platform::Ecs::Matcher& matcher) {
            for (GameEntity* made : contexts.game->GetGroup(matcher).GetEntities()) made->Destroy();
        };
        // Queuing and the final clearing are part of the frame, so both count in its time and its
        // allocations.
        const auto frame = [&] {
            queue();
            executor->Update();
            chainCleanup.Execute();
            frameCleanup.Cleanup();
            mirror.Cleanup();
            // What the frame made goes, so that the world keeps its size.
            clear(GameMatcher::Question());
            clear(GameMatcher::RoomStateEventTrigger());
            clear(GameMatcher::WaitForRestartWidget());
        };

        // These frames use rounds 0 to 4, so the first measured frame is round 5.
        for (int i = 0; i < 5; ++i) frame();
        long frameAllocations = 0;
        for (auto _ : state) {
            // Relaxed loads are enough, since only the difference of two counts is used and no
            // other data depends on their order.
            const long before = allocations.load(std::memory_order_relaxed);
            const auto start = std::chrono::steady_clock::now();
            frame();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            // Overwritten on each pass, so the counter reports the last frame alone, not a sum or
            // a mean.
            frameAllocations = allocations.load(std::memory_order_relaxed) - before;
        }
        state.counters["commands"] = Commands;
        // Read after the last clearing; a value that grows with the number of iterations means
        // that the frames leave entities behind.
        state.counters["entities"] = static_cast<double>(contexts.game->GetEntities().size());
        state.counters["frameAllocations"] = static_cast<double>(frameAllocations);
        state.counters["passes"] = executor->passesOfLastChain();
        // Counts the error records the log holds, including any from set-up and warm-up, and keeps
        // the text of the first. Errors do not stop the benchmark: they show as a counter and a
        // label beside the timing.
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
// Manual time makes the library use the values given to SetIterationTime. The fixed 200 iterations
// end at round 204, so every run does the same work.
BENCHMARK(BM_RoomCommandsFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
