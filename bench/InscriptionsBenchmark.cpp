// What inscriptions cost.
//
// Placement: 200 text requests (half for a named room, half for any room) are placed
// among the 2,000 text places of 50 rooms, in one run of the place systems, with the
// occupied-places handlers flagging the places as they go. The placed inscriptions
// are destroyed, untimed, so every iteration starts with every place free. The
// counter "placement" is the time of one placement. Target: under 20 us in a release
// build.
//
// Interaction: one frame of GraffitiLogicFeature over 300 inscriptions: 50 rubbed by
// a finger each frame, 20 toxic, 30 timed, 100 waiting for a tap and 100 for
// multitaps. The step events a frame raises are destroyed untimed, as the story pass
// does. Target: under 0.3 ms a frame in a release build.

#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Screen.h"
#include "Services/Pool/IPoolObject.h"
#include "Systems/GraffitiLogicSystems/GraffitiLogicFeature.h"
#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/RoomSystems/GraffitiPlaces/InitializeRoomFeatureGroupEvents.h"
#include "Systems/RoomSystems/GraffitiPlaces/SetPlaceSystemBase.h"
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"

#include "support/BenchSupport.h"
#include "support/TemplateStub.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vorek::Configs::RoomsConfig;
namespace RoomSystems = Vorek::Systems::RoomSystems;

using Vorek::Bench::TemplateStub;

constexpr int Rooms = 50;
constexpr int PlacesPerRoom = 40;
constexpr int Requests = 200;

std::string RoomId(int room) { return "Room" + std::to_string(room); }

void Fill(RoomsConfig& config)
{
    const auto view = std::make_shared<TemplateStub>();
    for (int room = 0; room < Rooms; ++room) {
        auto& places = config.RoomConfigs[RoomId(room)].GraffitiTextPlaces;
        for (int i = 0; i < PlacesPerRoom; ++i) {
            Vorek::Configs::Rooms::Graffiti::GraffitiTextPlace place;
            place.Info = {1 + i % 5, 3 + i % 7, i % 3, 10 + i};
            place.View = view;
            places[RoomId(room) + "_place" + std::to_string(i)] = place;
        }
    }
}

void BM_PlaceTextRequests(benchmark::State& state)
{
    Vorek::Bench::BenchEngine engine("vorek-inscriptions-bench");
    Contexts contexts;
    contexts.services->ReplaceIdentifier(std::make_shared<Vorek::Bench::CountingIdentifiers>(), nullptr);
    RoomsConfig config;
    Fill(config);
    RoomSystems::InitializeRoomFeatureGroupEvents events(contexts);
    RoomSystems::RoomsConfigInitializeSystem(*contexts.roomsConfig, *contexts.services, &config).Initialize();
    RoomSystems::SetTextGraffitiPlaceSystem text(contexts);
    RoomSystems::SetImageGraffitiPlaceSystem image(contexts);
    RoomSystems::RemoveUnplacedGraffitiRequestSystem unplaced(contexts);
    auto& inscriptions = contexts.game->GetGroup(GameMatcher::Graffiti());
    std::vector<GameEntity*> placed;

    for (auto _ : state) {
        for (int i = 0; i < Requests; ++i) {
            GameEntity& request = contexts.game->CreateEntity();
            request.AddCharacters(12 + i % 30);
            request.AddMaxCharactersInWord(4 + i % 5);
            request.AddWords(2 + i % 4);
            request.AddLineBreaks(i % 2);
            request.AddText("text");
            request.AddLocalizationKey("key");
            if (i % 2 == 0) request.AddRoomId(RoomId(i % Rooms));
            request.GetGraffitiPlace(true);
        }
        const auto start = std::chrono::steady_clock::now();
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(text).Execute();
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(image).Execute();
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(unplaced).Execute();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (inscriptions.count() != Requests) state.SkipWithError("not every request was placed");
        for (GameEntity* inscription : inscriptions.GetEntities(placed)) inscription->Destroy();
    }
    state.counters["placement"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Requests,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlaceTextRequests)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GraffitiLogicFrame(benchmark::State& state)
{
    Vorek::Bench::BenchEngine engine("vorek-inscriptions-bench");
    Vorek::Platform::Engine::Screen::Scope screen({.width = 1080, .height = 1920, .dpi = 420.0f});
    Contexts contexts;
    contexts.services->ReplaceIdentifier(std::make_shared<Vorek::Bench::CountingIdentifiers>(), nullptr);
    Vorek::Systems::InitializeGameLogicEventsSetter setter(contexts);
    GraffitiLogicFeature feature(contexts);

    std::vector<GameEntity*> rubbed;
    std::uint64_t id = 1;
    const auto inscription = [&]() -> GameEntity& {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.isGraffiti(true);
        entity.isGraffitiText(true);
        entity.AddUnsavableId(id++);
        entity.AddColor(Vorek::Platform::Engine::Color::white());
        entity.AddText("an inscription of a few words");
        return entity;
    };
    for (int i = 0; i < 50; ++i) {
        GameEntity& entity = inscription();
        // Far enough that some reach the end within the run and raise their step.
        entity.AddRubGraffitiLogic(0.0f, 40.0f + static_cast<float>(i), -1);
        InputEntity& touch = contexts.input->CreateEntity();
        touch.AddStorageTouch(static_cast<std::uint64_t>(i + 1));
        touch.AddEventDeltaPosition({12.0f, 5.0f});
        rubbed.push_back(&entity);
    }
    for (int i = 0; i < 20; ++i) {
        GameEntity& entity = inscription();
        entity.AddToxicGraffiti(1.0f, 1.0f, 0, 30, 0.1f, false);
        entity.isPartialRubGraffitiLogic(true);
    }
    for (int i = 0; i < 30; ++i) {
        GameEntity& entity = inscription();
        entity.AddTimerGraffitiLogic(5.0f, 5.0f);
        entity.isTimerExpandableGraffiti(true);
    }
    for (int i = 0; i < 100; ++i) inscription().isTapGraffitiLogic(true);
    for (int i = 0; i < 100; ++i) inscription().AddMultitapGraffitiLogic(5, 0, 1);
    auto& events = contexts.game->GetGroup(GameMatcher::GameLogicEvent());
    std::vector<GameEntity*> raised;

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < rubbed.size(); ++i) rubbed[i]->ReplacePointerMoveEventId(i + 1);
        feature.Execute();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        for (GameEntity* event : events.GetEntities(raised)) event->Destroy();
        for (GameEntity* entity : rubbed) {
            // The rub starts over once it is complete, so every frame does the same work.
            if (entity->rubGraffitiLogic().CurrentRubDistance >= entity->rubGraffitiLogic().AllRubDistance)
                entity->ReplaceRubGraffitiLogic(0.0f, entity->rubGraffitiLogic().AllRubDistance, -1);
        }
    }
}
BENCHMARK(BM_GraffitiLogicFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
