// What the touch input costs a frame.
//
// BM_TouchReplay: ten seconds of ten fingers at 120 Hz, each finger tapping, swiping
// and rubbing in turn in its own column of the screen, over 500 touchable views
// (scene objects with a collider and a touchable part, bound to game entities
// through their view controllers). The views lie in overlapping grids, so a point
// hits `hits` of them: half boxes seen by the 3D caster, half 2D polygons. A frame
// is the event system's update (the pointer records and every caster's hits), the
// input feature, the gesture feature and the end-of-frame touch cleanups, at
// 1/120 s. The device's replay of the stream is outside the timing.
//
// The counters: the mean frame in microseconds for the picking alone (the event
// system's update), the mean and worst frame in microseconds, on the wall clock and on
// the thread's processor clock (which other work of a busy machine leaves alone), and the heap allocations
// per frame after the first replay, apart for the event system's update (the
// layer's own buffers: the pointer records, the casters' hit lists) and for the
// systems (the touch and stored-touch entities the ECS makes and their
// components). The args are fingers, hits a point and views.

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Reactions/ReactionsConfig.h"
#include "ComponentListeners/ViewController.h"
#include "Contexts/Contexts.h"
#include "InputSystem/IInputEventObject.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Configs/Configs.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/Input/TouchStream.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/UI/Canvas.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/InputService/ExtendedStandaloneInputModule.h"
#include "Systems/CleanupSystems/CleanRubSpeed.h"
#include "Systems/CleanupSystems/FrameFlagCleanups.h"
#include "Systems/InputSystems/InputFeature.h"
#include "Systems/ReactionSystems/ReactionsFeature.h"
#include "support/BenchSupport.h"
#include "support/TouchScene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <time.h>

#ifndef VOREK_SAMPLE_CONTENT_DIR
#error "VOREK_SAMPLE_CONTENT_DIR names the bundled sample content"
#endif

namespace {

using namespace Vorek;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

constexpr float kFrame = 1.0f / 120.0f;
constexpr int kFrames = 1200;
// The screen of the stream: 1080 x 1920 px at 400 dpi; the main camera's
// orthographic size 5 makes 1 world unit 192 px with the centre at the origin.
constexpr float kWidth = 1080.0f;
constexpr float kHeight = 1920.0f;
constexpr float kPixelsPerUnit = 192.0f;

class BenchTouchable final : public Platform::Engine::ScenePart, public InputSystem::IInputEventObject {
public:
    explicit BenchTouchable(ComponentListeners::IViewController* controller)
        : controller_(controller), data_(std::make_shared<InputSystem::InputEventObjectData>())
    {
    }
    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override { return controller_; }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override { return data_; }

private:
    ComponentListeners::IViewController* controller_;
    std::shared_ptr<InputSystem::InputEventObjectData> data_;
};

// One finger's ten seconds in the stream's text: a tap, a swipe, a rub, over and
// over in its column, each gesture followed by a short rest.
void WriteFinger(std::ostringstream& text, int finger, int fingers)
{
    const float column = kWidth / static_cast<float>(fingers);
    const float x0 = column * (static_cast<float>(finger) + 0.5f);
    int frame = finger % 6; // the fingers start apart
    float y = kHeight * 0.2f + static_cast<float>(finger * 37 % 200);
    const auto line = [&](int at, const char* phase, float x, float yy) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%.6f %d %s %.1f %.1f\n", static_cast<double>(at) / 120.0, finger, phase,
                      static_cast<double>(x), static_cast<double>(yy));
        text << buffer;
    };
    int gesture = 0;
    while (true) {
        const int length = gesture % 3 == 0 ? 12 : (gesture % 3 == 1 ? 14 : 50);
        if (frame + length + 1 >= kFrames) break;
        line(frame, "began", x0, y);
        if (gesture % 3 == 0) {
            // A tap: still for a tenth of a second.
            line(frame + length, "ended", x0, y);
        } else if (gesture % 3 == 1) {
            // A swipe: up or down by 150 px.
            const float way = gesture % 2 == 0 ? 1.0f : -1.0f;
            for (int step = 1; step < length; ++step)
                line(frame + step, "moved", x0, y + way * 150.0f * static_cast<float>(step) / static_cast<float>(length));
            line(frame + length, "ended", x0, y + way * 150.0f);
        } else {
            // A rub: side to side across 60 px, a stroke every 10 frames.
            for (int step = 1; step < length; ++step) {
                const float phase = static_cast<float>(step % 20) / 10.0f;
                const float offset = (phase <= 1.0f ? phase : 2.0f - phase) * 60.0f - 30.0f;
                line(frame + step, "moved", std::clamp(x0 + offset, 1.0f, kWidth - 1.0f), y);
            }
            line(frame + length, "ended", x0, y);
        }
        frame += length + 6;
        y += 97.0f;
        if (y > kHeight * 0.8f) y -= kHeight * 0.6f;
        ++gesture;
    }
}

Platform::Input::TouchStream MakeStream(int fingers)
{
    std::ostringstream text;
    text << "screen 1080 1920 400\n";
    for (int finger = 0; finger < fingers; ++finger) WriteFinger(text, finger, fingers);
    // The stream wants its times in order.
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    std::string header;
    std::getline(in, header);
    for (std::string row; std::getline(in, row);) lines.push_back(row);
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return std::stod(a) < std::stod(b);
    });
    std::string sorted = header + "\n";
    for (const std::string& row : lines) sorted += row + "\n";
    return Platform::Input::TouchStream::Parse(sorted, "bench.touches");
}

struct InputWorld {
    Bench::BenchEngine engine{"vorek-input-bench"};
    Platform::Engine::Screen::Scope screen{{1080, 1920, 400.0f}};
    ::Contexts contexts;
    Configs::Configs configs;
    std::shared_ptr<Bench::CountingIdentifiers> identifiers = std::make_shared<Bench::CountingIdentifiers>();
    std::shared_ptr<Logic::LogicCommandIterator::GameLogicCommandsExecutor> executor =
        std::make_shared<Logic::LogicCommandIterator::GameLogicCommandsExecutor>(contexts, configs);
    std::shared_ptr<ReactionsConfig> reactions = Bench::SampleReactions();
    Configs::ReactionsLogicConfig logicConfig;
    Platform::Engine::Scene scene{1, "Touch"};
    Bench::TouchScene touch{scene, contexts};
    std::unique_ptr<Platform::Ecs::Systems> systems;

    // `views` touchables in `hits` overlapping grids over the screen.
    InputWorld(int views, int hits)
    {
        contexts.services->ReplaceIdentifier(identifiers, nullptr);
        contexts.services->ReplaceGameLogicCommandsExecutor(executor);


        // Each grid covers the screen with views / hits cells of the screen's shape.
        const int perGrid = views / hits;
        const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(perGrid * kWidth / kHeight))));
        const int rows = (perGrid + columns - 1) / columns;
        const float cellWidth = kWidth / kPixelsPerUnit / static_cast<float>(columns);
        const float cellHeight = kHeight / kPixelsPerUnit / static_cast<float>(rows);
        for (int grid = 0; grid < hits; ++grid) {
            for (int cell = 0; cell < perGrid; ++cell) {
                const float x = -kWidth / kPixelsPerUnit / 2 + cellWidth * (static_cast<float>(cell % columns) + 0.5f);
                const float y = -kHeight / kPixelsPerUnit / 2 + cellHeight * (static_cast<float>(cell / columns) + 0.5f);
                SceneObject& object = scene.CreateObject("Touchable");
                object.transform().position({x, y, static_cast<float>(grid)});
                if (grid % 2 == 0) {
                    object.AddPart<Platform::Physics::BoxCollider>().size = {cellWidth, cellHeight, 0.1f};
                } else {
                    auto& polygon = object.AddPart<Platform::Physics::PolygonCollider2D>();
                    const float w = cellWidth * 0.5f;
                    const float h = cellHeight * 0.5f;
                    polygon.points = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
                }
                GameEntity& entity = contexts.game->CreateEntity();
                auto& controller = object.AddPart<ComponentListeners::ViewController>();
                controller.InitializeView(*contexts.game, entity);
                object.AddPart<BenchTouchable>(&controller);
            }
        }

        systems = std::make_unique<Platform::Ecs::Systems>();
        systems->Add<Systems::InputSystems::InputFeature>(contexts);
        systems->Add<Systems::ReactionSystems::ReactionsFeature>(contexts, *reactions, logicConfig);
        systems->Add<Systems::CleanRubSpeed>(*contexts.input, *contexts.game);
        systems->Add<Systems::CleanupInputTouchesSystem>(*contexts.input);
        systems->Initialize();
    }
    ~InputWorld() { systems->TearDown(); }
    InputWorld(const InputWorld&) = delete;
    InputWorld& operator=(const InputWorld&) = delete;
};

struct ReplayFigures {
    double totalSeconds = 0;
    double worstSeconds = 0;
    // The same on the thread's own processor clock, which a busy machine's other
    // work does not inflate.
    double totalCpuSeconds = 0;
    double worstCpuSeconds = 0;
    // The event system's update alone: the pointer records and the casts.
    double layerSeconds = 0;
    long layerAllocations = 0;
    long systemAllocations = 0;
    std::size_t touches = 0;
};

ReplayFigures Replay(InputWorld& world, const Platform::Input::TouchStream& stream)
{
    using Clock = std::chrono::steady_clock;
    ReplayFigures figures;
    Platform::Input::TouchStreamPlayer player(stream);
    Platform::Engine::Engine& engine = *world.engine.engine;
    double streamTime = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        engine.time().Advance(kFrame);
        player.Step(engine.input(), static_cast<float>(streamTime));
        streamTime += kFrame;
        figures.touches += engine.input().touches().size();

        const long before = Bench::Allocations();
        const double cpuStart = Bench::ThreadSeconds();
        const auto start = Clock::now();
        world.touch.eventSystem->Update();
        const auto picked = Clock::now();
        const long layer = Bench::Allocations();
        world.systems->Execute();
        world.systems->Cleanup();
        const auto end = Clock::now();
        const double cpuSeconds = Bench::ThreadSeconds() - cpuStart;
        const long after = Bench::Allocations();
        figures.totalCpuSeconds += cpuSeconds;
        figures.worstCpuSeconds = std::max(figures.worstCpuSeconds, cpuSeconds);

        const double seconds = std::chrono::duration<double>(end - start).count();
        figures.totalSeconds += seconds;
        figures.layerSeconds += std::chrono::duration<double>(picked - start).count();
        figures.worstSeconds = std::max(figures.worstSeconds, seconds);
        figures.layerAllocations += layer - before;
        figures.systemAllocations += after - layer;
    }
    return figures;
}

void BM_TouchReplay(benchmark::State& state)
{
    const int fingers = static_cast<int>(state.range(0));
    const int hits = static_cast<int>(state.range(1));
    const int views = static_cast<int>(state.range(2));
    const Platform::Input::TouchStream stream = MakeStream(fingers);
    InputWorld world(views, hits);
    // The first replay grows the pools and buffers; the steady frames come after.
    Replay(world, stream);

    ReplayFigures all;
    int replays = 0;
    for (auto _ : state) {
        const ReplayFigures figures = Replay(world, stream);
        state.SetIterationTime(figures.totalSeconds);
        all.totalSeconds += figures.totalSeconds;
        all.layerSeconds += figures.layerSeconds;
        all.worstSeconds = std::max(all.worstSeconds, figures.worstSeconds);
        all.totalCpuSeconds += figures.totalCpuSeconds;
        all.worstCpuSeconds = std::max(all.worstCpuSeconds, figures.worstCpuSeconds);
        all.layerAllocations += figures.layerAllocations;
        all.systemAllocations += figures.systemAllocations;
        all.touches += figures.touches;
        ++replays;
    }
    const double frames = static_cast<double>(replays) * kFrames;
    state.counters["mean_us"] = all.totalSeconds / frames * 1e6;
    state.counters["picking_mean_us"] = all.layerSeconds / frames * 1e6;
    state.counters["worst_us"] = all.worstSeconds * 1e6;
    state.counters["cpu_mean_us"] = all.totalCpuSeconds / frames * 1e6;
    state.counters["cpu_worst_us"] = all.worstCpuSeconds * 1e6;
    state.counters["touches_per_frame"] = static_cast<double>(all.touches) / frames;
    state.counters["layer_allocs_per_frame"] = static_cast<double>(all.layerAllocations) / frames;
    state.counters["system_allocs_per_frame"] = static_cast<double>(all.systemAllocations) / frames;
    state.counters["errors"] = static_cast<double>(Bench::ErrorCount(*world.engine.engine));
}

} // namespace

BENCHMARK(BM_TouchReplay)
    ->ArgNames({"fingers", "hits", "views"})
    ->Args({10, 2, 500})
    ->Args({1, 2, 500})
    ->Args({5, 2, 500})
    ->Args({10, 1, 500})
    ->Args({10, 4, 500})
    ->Args({10, 2, 2000})
    ->Args({10, 2, 8000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
