// What the camera costs. The world holds 2,000 game entities (500 stored over 10
// rooms, 50 each, the rest plain positioned entities), ten rooms on one ring, the
// next room of the first one with 200 images, the camera entity, the emulation
// camera and the scratch transform; the move data is fed directly each frame as the
// touch pipeline would.
//
// BM_CameraDragFrame: the finger drags the camera during a running switch (the next
// room drawn beside the current one), one frame at a time; the timed part is the
// camera feature's execute and cleanup. Counters: the rooms feature's share of the
// same frames (untimed) and the camera feature's allocations per frame. Target:
// under 0.1 ms a frame, no allocation.
// BM_SwitchStart: the frame in which a switch starts: the rooms feature's execute,
// which starts the transition and draws the next room (200 images, 50 stored
// entities offset). The switch is undone untimed afterwards. Target: under 2 ms.

#include "Configs/Rooms/Graffiti/GraffitiImages.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Screen.h"
#include "Services/Camera/EmulationEngineCamera.h"
#include "Services/Camera/EngineTransformService.h"
#include "Services/Pool/IPoolObject.h"
#include "Systems/CameraControlSystems/CameraControlFeature.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/RoomSystems/RoomsFeature.h"

#include "support/BenchSupport.h"
#include "support/TemplateStub.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using Vorek::Configs::RoomConfig;
using Vorek::Configs::RoomsConfig;
using Vorek::Platform::Engine::Vector2;
namespace Engine = Vorek::Platform::Engine;

using Vorek::Bench::TemplateStub;

constexpr int Rooms = 10;
constexpr int NextRoomImages = 200;
constexpr int StoredPerRoom = 50;
constexpr int Entities = 2000;

std::string RoomId(int room) { return room == 0 ? "Room1_3" : "Room" + std::to_string(room); }

class CameraBench {
public:
    CameraBench()
    {
        contexts.services->ReplaceIdentifier(std::make_shared<Vorek::Bench::CountingIdentifiers>(), nullptr);
        Fill();
        config.Initialize();

        Engine::SceneObject& transformObject = scene.CreateObject("TransformService");
        Engine::SceneObject& scratch = scene.CreateObject("EmptyTransform");
        scratch.transform().SetParent(&transformObject.transform(), false);
        auto& transformService = transformObject.AddPart<EngineTransformService>();
        transformService.scratchTransform = &scratch.transform();
        contexts.services->ReplaceTransformService(Engine::SharedPart<IEmptyTransformService>(transformService));
        Engine::SceneObject& emulationObject = scene.CreateObject("EngineCameraEmulationService");
        auto& secondary = emulationObject.AddPart<Engine::Camera>();
        auto& emulation = emulationObject.AddPart<EmulationEngineCamera>();
        emulation.secondaryCamera = &secondary;
        contexts.services->ReplaceEngineCameraEmulationService(Engine::SharedPart<IEmulationEngineCamera>(emulation));

        camera = &contexts.game->CreateEntity();
        camera->AddPosition({0.0f, 0.0f, -10.0f});
        camera->AddRotation({0.0f, 0.0f, 0.0f});
        camera->isIsDragable(true);
        camera->isDragableCamera(true);
        camera->AddCameraAspectRatio(1080.0f / 1920.0f);
        camera->AddCameraZoomModifier(0.006f);
        camera->AddCameraOrthographicSize(5.0f);
        camera->AddCameraMoveLimit({-1.0f, -1.0f, 2.0f, 2.0f});
        camera->AddCameraZoomLimit(0.0f, 5.0f);
        camera->isMainCamera(true);
        camera->AddCameraMoveLimitPositions({0.0f, 0.0f}, {0.0f, 0.0f});
        camera->AddCameraStartSwitchLimitPositions({0.0f, 0.0f}, {0.0f, 0.0f});

        int made = 1;
        for (int room = 0; room < Rooms; ++room)
            for (int i = 0; i < StoredPerRoom; ++i, ++made) {
                GameEntity& stored = contexts.game->CreateEntity();
                stored.AddBindToRoomState(RoomId(room));
                stored.isStorageData(true);
                stored.AddPosition({static_cast<float>(i) * 0.1f, 1.0f, 0.0f});
            }
        for (; made < Entities; ++made)
            contexts.game->CreateEntity().AddPosition({static_cast<float>(made) * 0.01f, 0.0f, 0.0f});

        moveData = &contexts.input->CreateEntity();
        moveData->isCameraMoveData(true);
        moveData->isInputDataContainer(true);
        moveData->AddEventPosition(Vector2{540.0f, 960.0f});
        moveData->AddEventLastPosition(Vector2{540.0f, 960.0f});
        moveData->AddEventLastTime(0.0f);

        rooms.Add<Vorek::Systems::RoomSystems::RoomsFeature>(contexts, &config, images);
        cameraFeature.Add<Vorek::Systems::CameraControlSystems::CameraControlFeature>(contexts, &config);
        rooms.Initialize();
        cameraFeature.Initialize();
        Frame();
    }
    ~CameraBench()
    {
        cameraFeature.TearDown();
        rooms.TearDown();
    }

    void Frame()
    {
        engine.engine->time().Advance(1.0f / 60.0f);
        rooms.Execute();
        cameraFeature.Execute();
        rooms.Cleanup();
        cameraFeature.Cleanup();
        cleanup.Cleanup();
    }
    // The finger at `x` pixels, held down.
    void Finger(float x)
    {
        moveData->isActive(true);
        moveData->ReplaceEventPosition(Vector2{x, 960.0f});
    }

    Vorek::Bench::BenchEngine engine{"vorek-camera-bench"};
    Engine::Screen::Scope screen{{.width = 1080, .height = 1920, .dpi = 420.0f}};
    Contexts contexts;
    RoomsConfig config;
    Vorek::Configs::Rooms::Graffiti::GraffitiImages images;
    Engine::Scene scene{1, "Camera"};
    GameEntity* camera = nullptr;
    InputEntity* moveData = nullptr;
    Vorek::Platform::Ecs::Systems rooms;
    Vorek::Platform::Ecs::Systems cameraFeature;
    Vorek::Systems::CleanupDestructed cleanup{*contexts.game};

private:
    void Fill()
    {
        const auto view = std::make_shared<TemplateStub>();
        auto& ring = config.RoomsOrder[RoomsType::Black];
        for (int room = 0; room < Rooms; ++room) {
            RoomConfig& room_ = config.RoomConfigs[RoomId(room)];
            room_.RoomLimit = {0.0f, 0.0f, 10.0f, 20.0f};
            room_.NullPointDirectionVector = {-5.0f, -10.0f, 0.0f};
            const int images = room == 1 ? NextRoomImages : 10;
            for (int i = 0; i < images; ++i) {
                Vorek::Configs::RoomImageObjectSettings image;
                image.imageObjectViewPoolObj = view;
                image.DefaultLayer = i;
                image.layerLocalPosition = {static_cast<float>(i) * 0.05f, 1.0f, 0.0f};
                image.GroupOrder = i % 4;
                room_.roomImageObjectSettingses.push_back(std::move(image));
            }
            ring.push_back(std::make_shared<const Vorek::Configs::EditorConstants::TagConstant>(RoomId(room)));
        }
    }
};

void BM_CameraDragFrame(benchmark::State& state)
{
    CameraBench bench;
    // Drag past the right edge until the switch runs.
    float x = 540.0f;
    for (int i = 0; i < 10; ++i) {
        x -= 20.0f;
        bench.Finger(x);
        bench.Frame();
    }
    if (!bench.contexts.game->hasSwitchToDirectionTransition()) {
        state.SkipWithError("the switch did not start");
        return;
    }
    double roomsSeconds = 0.0;
    long allocations = 0;
    long frames = 0;
    float step = -2.0f;
    for (auto _ : state) {
        x += step;
        step = -step;
        bench.Finger(x);
        bench.engine.engine->time().Advance(1.0f / 60.0f);
        const auto roomsStart = std::chrono::steady_clock::now();
        bench.rooms.Execute();
        const auto start = std::chrono::steady_clock::now();
        const long before = Vorek::Bench::Allocations();
        bench.cameraFeature.Execute();
        bench.cameraFeature.Cleanup();
        const long after = Vorek::Bench::Allocations();
        const auto end = std::chrono::steady_clock::now();
        bench.rooms.Cleanup();
        bench.cleanup.Cleanup();
        allocations += after - before;
        ++frames;
        roomsSeconds += std::chrono::duration<double>(start - roomsStart).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["rooms_us"] = benchmark::Counter(roomsSeconds * 1e6 / static_cast<double>(frames));
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    if (!bench.contexts.game->hasSwitchToDirectionTransition()) state.SkipWithError("the switch ended");
}

void BM_SwitchStart(benchmark::State& state)
{
    CameraBench bench;
    GameContext& game = *bench.contexts.game;
    auto& images = game.GetGroup(GameMatcher::RoomLayer());
    int drawn = 0;
    for (auto _ : state) {
        GameEntity& process = game.CreateEntity();
        process.AddSwitchDirection(SwitchDirection::Right);
        process.AddSwitchDirectionProgress(1.0f);
        const int before = images.count();
        const auto start = std::chrono::steady_clock::now();
        bench.rooms.Execute();
        const auto end = std::chrono::steady_clock::now();
        drawn = images.count() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        // Undone as the end of a glide back would: offsets and transition gone, the
        // current room loaded again (its next room's images destroyed).
        process.Destroy();
        for (GameEntity* entity : game.GetGroup(GameMatcher::PositionDeltaModifier()).GetEntities())
            entity->RemovePositionDeltaModifier();
        game.roomStateEntity()->RemoveSwitchToDirectionTransition();
        game.ReplaceRoomState("Room1_3", RoomsType::Black);
        bench.rooms.Execute();
        bench.rooms.Cleanup();
        bench.cleanup.Cleanup();
    }
    state.counters["images"] = benchmark::Counter(drawn);
    if (drawn < NextRoomImages) state.SkipWithError("the next room was not drawn");
}

BENCHMARK(BM_CameraDragFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchStart)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
