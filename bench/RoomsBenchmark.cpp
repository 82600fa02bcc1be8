// What one room load costs: the room state is set again to a room of 200 images and
// 20 inscription meshes while 500 stored entities (50 in each of 10 rooms) wait to
// be shown or hidden, with a draggable camera to fit. The timed part is the room
// load's pass; the end-of-frame destruction of the previous visit runs untimed after
// it, so every iteration starts from the same state. Target: under 2 ms a load in a
// release build.

#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Screen.h"
#include "Services/Pool/IPoolObject.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/RoomSystems/InitRooms.h"
#include "Systems/RoomSystems/LoadRoomSystem.h"

#include "support/BenchSupport.h"
#include "support/TemplateStub.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using Vorek::Configs::RoomConfig;
using Vorek::Configs::RoomsConfig;

using Vorek::Bench::TemplateStub;

constexpr int Rooms = 10;
constexpr int Images = 200;
constexpr int Meshes = 20;
constexpr int StoredPerRoom = 50;

std::string RoomId(int room) { return room == 0 ? "Room1_3" : "Room" + std::to_string(room); }

void Fill(RoomsConfig& config)
{
    const auto view = std::make_shared<TemplateStub>();
    for (int room = 0; room < Rooms; ++room) {
        RoomConfig& config_ = config.RoomConfigs[RoomId(room)];
        config_.RoomLimit = {20.0f * static_cast<float>(room), 0.0f, 10.0f, 20.0f};
        const int images = room == 0 ? Images : 10;
        for (int i = 0; i < images; ++i) {
            Vorek::Configs::RoomImageObjectSettings image;
            image.imageObjectViewPoolObj = view;
            image.DefaultLayer = i;
            image.layerLocalPosition = {static_cast<float>(i) * 0.05f, 1.0f, 0.0f};
            image.GroupOrder = i % 4;
            image.IsInteractable = i % 3 == 0;
            // A few walls are shared between rooms.
            if (i % 50 == 0) image.UniqGameTag = "Wall" + std::to_string(i);
            config_.roomImageObjectSettingses.push_back(std::move(image));
        }
        if (room != 0) continue;
        for (int m = 0; m < Meshes; ++m) {
            Vorek::Configs::Rooms::Graffiti::GraffitiMeshConfig mesh;
            mesh.LayerOrder = m;
            mesh.GroupOrder = 2;
            mesh.View = view;
            mesh.Position = {static_cast<float>(m), 0.0f, 0.0f};
            config_.GraffitiMeshes.push_back(std::move(mesh));
        }
    }
}

void BM_LoadRoom(benchmark::State& state)
{
    const Vorek::Bench::BenchEngine engine("vorek-rooms-bench");
    const Vorek::Platform::Engine::Screen::Scope screen({.width = 1080, .height = 1920, .dpi = 420.0f});
    Contexts contexts;
    contexts.services->ReplaceIdentifier(std::make_shared<Vorek::Bench::CountingIdentifiers>(), nullptr);
    RoomsConfig config;
    Fill(config);

    GameEntity& camera = contexts.game->CreateEntity();
    camera.AddPosition({0.0f, 0.0f, -10.0f});
    camera.isIsDragable(true);
    camera.isDragableCamera(true);
    camera.AddCameraAspectRatio(1080.0f / 1920.0f);
    camera.AddCameraOrthographicSize(5.0f);
    camera.isMainCamera(true);
    for (int room = 0; room < Rooms; ++room)
        for (int i = 0; i < StoredPerRoom; ++i) {
            GameEntity& stored = contexts.game->CreateEntity();
            stored.AddBindToRoomState(RoomId(room));
            stored.isStorageData(true);
            stored.AddPosition({static_cast<float>(i), 0.0f, 0.0f});
        }

    Vorek::Systems::RoomSystems::LoadRoomSystem load(contexts, &config);
    Vorek::Systems::RoomSystems::InitRooms(*contexts.game, *contexts.services, *contexts.calculations, &config)
        .Initialize();
    Vorek::Systems::CleanupDestructed cleanup(*contexts.game);
    // Warm up: the first visit and its clean-up fill the pools.
    for (int i = 0; i < 3; ++i) {
        contexts.game->ReplaceRoomState("Room1_3", RoomsType::Black);
        load.Execute();
        cleanup.Cleanup();
    }

    auto& roomLayers = contexts.game->GetGroup(GameMatcher::RoomLayer());
    for (auto _ : state) {
        contexts.game->ReplaceRoomState("Room1_3", RoomsType::Black);
        const auto start = std::chrono::steady_clock::now();
        load.Execute();
        const auto end = std::chrono::steady_clock::now();
        cleanup.Cleanup();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["images"] = benchmark::Counter(static_cast<double>(roomLayers.count()));
    if (roomLayers.count() < Images) state.SkipWithError("the room was not loaded");
}

BENCHMARK(BM_LoadRoom)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
