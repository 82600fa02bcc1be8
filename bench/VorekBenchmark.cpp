// What Vorek costs on screen.
//
// BM_PupilPlacement: the two pupils of the sample's pupilied head (HeadNeutral01Pupilied
// of SequenceViews.json, pulled from the pool as the game makes it) re-placed once: the
// target moved to a new world point, then every PupilObserver's CalculatePositions
// through PupilsViewControl::UpdatePositions, about 120 spline points each. The targets
// go round far, near and central points. Arg 1 adds a clip frame change before each
// placement (the frame's recorded eye placements applied, the pupils re-placed by the
// frame change, and again by UpdatePositions), as when a clip frame and a touch come
// in the same frame.
//
// BM_VorekFrame: ten fingers rubbing Vorek at 120 Hz, a generated stream over his head
// and hand clip colliders (seven fingers on the head, three on the hand, strokes of
// 60 px, each finger lifting now and then), through the real input layer. A frame is
// the event system's update, the input feature, the gesture feature (whose Vorek
// touch reaction sends the pupils their point), then with Vorek (arg 1): his start
// system, VorekSequencesFeature, the view loading, pooling and swapping systems and
// ChangePupilsPositionSystem; then, in both, the cleanups and the view event systems;
// with Vorek, last, the behaviours of the run-time objects (the clip players' Update,
// whose frame changes move the clip colliders and the pupils). Without Vorek (arg 0)
// his views stand still where the first frames put them, so the same colliders are
// hit. The difference of the two is what Vorek adds to the touch pipeline. Arg 2: the
// head set holds the pupilied head only (the sample's set also draws the plain head);
// while he is rubbed, the rub's speed chooses his head all the same.
//
// BM_MoodChanges: 200 ChangeMoodParamCommand entities on Vorek's Love and Shark applied
// in one logic pass of MoodsFeature (ChangeMoodParamSystem with SetParamDelta) and its
// cleanup, which destroys the commands. Making the commands is outside the timing.
//
// BM_PupilPlacement's figure is the benchmark's time and CPU columns (one placement an
// iteration). The others read the wall clock and the thread's processor clock (steadier
// on a shared machine) around each measured stretch, and report them per unit with the
// heap allocations.

#include "Animations/Sequences/ChangePupilsPositionSystem.h"
#include "Animations/Sequences/ClipCollider.h"
#include "Animations/Sequences/ClipColliders.h"
#include "Animations/Sequences/HeadPupiliedSequenceView.h"
#include "Animations/Sequences/PupilObservers/PupilObserver.h"
#include "Animations/Sequences/PupilObservers/PupilsViewControl.h"
#include "Animations/Sequences/VorekInitializeSystem.h"
#include "Animations/Sequences/VorekSequenceClipEntityPoolObj.h"
#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Calculations/CalculationsEntity.h"
#include "Calculations/CalculationsMatcher.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Configs/Animation/VorekSequencesConfig.h"
#include "Configs/Configs.h"
#include "Configs/ConfigsLoader.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Reactions/ReactionsConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Events/GameEventSystems.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameMatcher.h"
#include "Installers/ViewTemplatesInstaller.h"
#include "LogicConfig/LogicConfigMatcher.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/Input/TouchStream.h"
#include "Platform/Physics/Physics.h"
#include "Platform/UI/Canvas.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/InputService/ExtendedStandaloneInputModule.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Systems/AnimationSystems/ChangeViewSystem.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/InputSystems/InputFeature.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"
#include "Systems/LogicSystems/MoodSystem/MoodsFeature.h"
#include "Systems/ReactionSystems/ReactionsFeature.h"
#include "Views/ViewsRoot.h"
#include "support/BenchSupport.h"
#include "support/TouchScene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <time.h>

#ifndef VOREK_SAMPLE_CONTENT_DIR
#error "VOREK_SAMPLE_CONTENT_DIR names the bundled sample content"
#endif

namespace {

using namespace Vorek;
using Animations::Sequences::HeadPupiliedSequenceView;
using Animations::Sequences::PupilsViewControl;
using Platform::Engine::SceneObject;
using Platform::Engine::SharedPart;
using Platform::Engine::Vector3;
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

const std::filesystem::path kContent{VOREK_SAMPLE_CONTENT_DIR};

// Wall and processor time of one measured stretch, summed.
struct Stopwatch {
    double wall = 0;
    double cpu = 0;
    double worstWall = 0;
    double worstCpu = 0;
    long allocations = 0;

    template <class Work>
    void Time(Work&& work)
    {
        const long before = Bench::Allocations();
        const double cpuStart = Bench::ThreadSeconds();
        const auto start = Clock::now();
        work();
        const auto end = Clock::now();
        const double cpuSeconds = Bench::ThreadSeconds() - cpuStart;
        allocations += Bench::Allocations() - before;
        const double seconds = std::chrono::duration<double>(end - start).count();
        wall += seconds;
        cpu += cpuSeconds;
        worstWall = std::max(worstWall, seconds);
        worstCpu = std::max(worstCpu, cpuSeconds);
    }

    void Report(benchmark::State& state, double units, const char* unit) const
    {
        state.counters[std::string(unit) + "_us"] = wall / units * 1e6;
        state.counters[std::string("cpu_") + unit + "_us"] = cpu / units * 1e6;
        state.counters["allocs_per_" + std::string(unit)] = static_cast<double>(allocations) / units;
    }
};

// The sample's view templates, made in the installed engine's object store.
std::shared_ptr<Configs::ViewTemplates> SampleTemplates()
{
    auto templates = std::make_shared<Configs::ViewTemplates>();
    Installers::ViewTemplatesInstaller::Install(kContent, *templates);
    return templates;
}

// A pool as the game's installer makes it: new objects of Vorek's pupilied heads are
// given the contexts.
struct Pool {
    explicit Pool(::Contexts& contexts)
    {
        manager.InjectTest(std::make_shared<PoolObjectInstantiater>([&contexts](SceneObject& object) {
            std::vector<HeadPupiliedSequenceView*> views;
            object.GetPartsInChildren(views, true);
            for (auto* view : views) view->Inject(contexts);
        }));
    }
    SceneObject& object = Platform::Engine::Objects().Create("PoolManager");
    PoolManager& manager = object.AddPart<PoolManager>();
};

// ---------------------------------------------------------------------------------
// Pupil placement

void BM_PupilPlacement(benchmark::State& state)
{
    const bool frameChanges = state.range(0) != 0;
    Bench::BenchEngine engine{"vorek-pupils-bench"};
    ::Contexts contexts;
    const auto templates = SampleTemplates();
    Pool pool(contexts);
    const std::shared_ptr<IPoolObject> sample = templates->Find("HeadNeutral01Pupilied");
    if (!sample) throw std::runtime_error("the sample has no HeadNeutral01Pupilied template");
    auto* const pulled = pool.manager.Pull<Platform::Engine::ScenePart>(*sample);
    SceneObject& head = pulled->sceneObject();
    head.transform().position({0.0f, 0.5f, 0.0f});
    auto& view = dynamic_cast<HeadPupiliedSequenceView&>(*pulled);
    PupilsViewControl& pupils = *view.pupilsView;
    pupils.Start();
    Platform::Clips::VectorClip& clip = *view.controller->clip;
    clip.SetCurrentFrame(0, true);
    if (pupils.observers.size() != 2) throw std::runtime_error("the sample's pupilied head should have two pupils");

    // Far, near and central points round the head, in turn.
    std::vector<Vector3> targets;
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) * 0.3926991f;
        const float reach = i % 4 == 0 ? 6.0f : (i % 4 == 1 ? 0.15f : (i % 4 == 2 ? 1.2f : 0.0f));
        targets.push_back({reach * std::cos(angle), 0.5f + reach * std::sin(angle), 0.0f});
    }

    // One placement an iteration: the benchmark's own clocks (wall and processor) time
    // the whole loop, so no clock is read per placement.
    std::size_t next = 0;
    int frame = 0;
    const long allocationsBefore = Bench::Allocations();
    for (auto _ : state) {
        const Vector3 target = targets[next];
        next = next + 1 == targets.size() ? 0 : next + 1;
        if (frameChanges) {
            frame = frame + 1 == clip.frameCount ? 0 : frame + 1;
            clip.SetCurrentFrame(frame);
        }
        pupils.TargetPosition(target);
        pupils.UpdatePositions();
        benchmark::DoNotOptimize(pupils.observers.front()->pupil->position());
    }
    state.counters["allocs_per_placement"] =
        static_cast<double>(Bench::Allocations() - allocationsBefore) / static_cast<double>(state.iterations());
    state.SetLabel(frameChanges ? "with a clip frame change" : "target moved");
}
BENCHMARK(BM_PupilPlacement)->ArgName("frame_change")->Arg(0)->Arg(1);

// ---------------------------------------------------------------------------------
// A frame of Vorek under ten rubbing fingers

constexpr float kFrame = 1.0f / 120.0f;
constexpr int kFrames = 1200;
constexpr float kWidth = 1080.0f;
constexpr float kHeight = 1920.0f;
// The main camera (orthographic size 5 at z -10): 1 world unit is 192 px and the
// screen's centre is the world origin.
constexpr float kPixelsPerUnit = 192.0f;

// A screen rectangle in pixels.
struct Area {
    float x0, y0, x1, y1;
};

// The screen rectangle round a box collider's face towards the camera.
Area ScreenArea(const Platform::Physics::BoxCollider& box)
{
    Area area{kWidth, kHeight, 0.0f, 0.0f};
    for (const float sx : {-0.5f, 0.5f}) {
        for (const float sy : {-0.5f, 0.5f}) {
            const Vector3 corner =
                box.transform().TransformPoint({box.center.x + sx * box.size.x, box.center.y + sy * box.size.y, 0.0f});
            const float x = kWidth / 2 + corner.x * kPixelsPerUnit;
            const float y = kHeight / 2 + corner.y * kPixelsPerUnit;
            area = {std::min(area.x0, x), std::min(area.y0, y), std::max(area.x1, x), std::max(area.y1, y)};
        }
    }
    return area;
}

// Ten seconds of `areas.size()` fingers, each rubbing in its own area: a rub of 50
// frames (side to side across 60 px, a stroke every 10 frames), a rest of 6, again,
// each rub a little higher in the area.
Platform::Input::TouchStream RubStream(const std::vector<Area>& areas)
{
    std::vector<std::pair<int, std::string>> lines;
    for (std::size_t finger = 0; finger < areas.size(); ++finger) {
        const Area& area = areas[finger];
        // Kept 35 px inside the area, so that the strokes stay on it as the clip moves.
        const float left = area.x0 + 35.0f;
        const float right = std::max(left, area.x1 - 35.0f);
        const float bottom = area.y0 + 20.0f;
        const float top = std::max(bottom, area.y1 - 20.0f);
        const float x0 = left + (right - left) * (static_cast<float>(finger * 37 % 100) / 100.0f);
        float y = bottom + (top - bottom) * (static_cast<float>(finger * 53 % 100) / 100.0f);
        const auto line = [&](int at, const char* phase, float x, float yy) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, "%.6f %zu %s %.1f %.1f", static_cast<double>(at) / 120.0, finger,
                          phase, static_cast<double>(x), static_cast<double>(yy));
            lines.emplace_back(at, buffer);
        };
        int frame = static_cast<int>(finger) * 5; // the fingers start apart
        while (frame + 51 < kFrames) {
            line(frame, "began", x0, y);
            for (int step = 1; step < 50; ++step) {
                const float phase = static_cast<float>(step % 20) / 10.0f;
                const float offset = (phase <= 1.0f ? phase : 2.0f - phase) * 60.0f - 30.0f;
                line(frame + step, "moved", x0 + offset, y);
            }
            line(frame + 50, "ended", x0, y);
            frame += 56;
            y += 23.0f;
            if (y > top) y = bottom;
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = "screen 1080 1920 400\n";
    for (const auto& entry : lines) text += entry.second + "\n";
    return Platform::Input::TouchStream::Parse(text, "vorek-rub.touches");
}

struct VorekWorld {
    Bench::BenchEngine engine{"vorek-frame-bench"};
    Platform::Engine::Screen::Scope screen{{1080, 1920, 400.0f}};
    std::shared_ptr<Configs::ViewTemplates> templates = SampleTemplates();
    Configs::LoadedContent content = Configs::ConfigsLoader(kContent, templates).Load();
    std::shared_ptr<Configs::VorekSequencesConfig> sequences = content.configs->VorekSequencesConfig;
    std::shared_ptr<ReactionsConfig> reactions = Bench::SampleReactions();
    std::unique_ptr<::Contexts> contexts = std::make_unique<::Contexts>();
    std::shared_ptr<Bench::CountingIdentifiers> identifiers = std::make_shared<Bench::CountingIdentifiers>();
    std::shared_ptr<Logic::LogicCommandIterator::GameLogicCommandsExecutor> executor =
        std::make_shared<Logic::LogicCommandIterator::GameLogicCommandsExecutor>(*contexts, *content.configs);
    Pool pool{*contexts};
    Views::ViewsRoot& viewsRoot = Platform::Engine::Objects().Create("Views").AddPart<Views::ViewsRoot>();
    Platform::Engine::Scene scene{1, "Touch"};
    // Runs the run-time objects' behaviours (no scene is active).
    Platform::Engine::SceneManager runtime;
    Bench::TouchScene touch{scene, *contexts};
    std::unique_ptr<Platform::Ecs::Systems> systems;
    bool withVorek = true;

    VorekWorld(bool vorek, bool pupiliedOnly) : withVorek(vorek)
    {
        if (pupiliedOnly) {
            const std::filesystem::path file = kContent / "VorekSequencesConfig.json";
            std::ifstream in(file);
            Json asset = Json::parse(in);
            for (auto& [name, set] : asset["animationSets"].items()) set["headSequences"] = Json::array({"Neutral01Pupilied"});
            sequences = Configs::VorekSequencesConfig::Read(asset, file, templates.get());
        }
        ::Contexts& c = *contexts;
        c.services->ReplaceIdentifier(identifiers, nullptr);
        c.services->ReplaceGameLogicCommandsExecutor(executor);
        c.services->ReplacePool(SharedPart<IPoolManager>(pool.manager));


        // Vorek's room on screen, then his first frames with every system: his state,
        // its view and his clips are made and placed.
        GameEntity& room = c.game->CreateEntity();
        room.AddRoomState("Room1_1", ::RoomsType::Black);
        room.isSavableEntity(true);
        systems = MakeSystems(true);
        systems->Initialize();
        GameEntity& vorekState = *c.game->vorekStateEntity();
        vorekState.ReplaceCurrentHeadsSet("Calm");
        vorekState.ReplaceCurrentHandsSet("Calm");
        vorekState.ReplaceHeadSequence(::HeadSequence::Neutral01Pupilied);
        vorekState.ReplaceHandSequence(::HandsSequence::Idle0);
        for (int frame = 0; frame < 3; ++frame) Frame(true);
        if (!vorek) {
            systems->TearDown();
            systems = MakeSystems(false);
            systems->Initialize();
        }
    }
    ~VorekWorld()
    {
        systems->TearDown();
        systems.reset();
    }
    VorekWorld(const VorekWorld&) = delete;
    VorekWorld& operator=(const VorekWorld&) = delete;

    std::unique_ptr<Platform::Ecs::Systems> MakeSystems(bool vorek)
    {
        ::Contexts& c = *contexts;
        const Configs::Configs& configs = *content.configs;
        auto made = std::make_unique<Platform::Ecs::Systems>();
        made->Add<Systems::InputSystems::InputFeature>(c);
        made->Add<Systems::ReactionSystems::ReactionsFeature>(c, *reactions, *configs.ReactionsLogicConfig);
        if (vorek) {
            made->Add<Animations::Sequences::VorekInitializeSystem>(c, *configs.BodyPartsConfig,
                                                                   *configs.ReactionsLogicConfig);
            made->Add<Animations::Sequences::VorekSequencesFeature>(c, *sequences, *configs.RoomsConfig);
            made->Add<Systems::LoadViewSystem>(*c.game, *c.services, viewsRoot);
            made->Add<Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*c.game, *c.services);
            made->Add<Systems::AnimationSystems::ChangeViewSystem>(c, viewsRoot);
            made->Add<Animations::Sequences::ChangePupilsPositionSystem>(c);
        }
        made->Add<Systems::CleanupSystems>(c);
        made->Add<GameEventSystems>(c);
        return made;
    }

    void Frame(bool vorek)
    {
        touch.eventSystem->Update();
        systems->Execute();
        systems->Cleanup();
        if (vorek) runtime.Frame(kFrame);
    }

    // The clip colliders of Vorek's head and hand views.
    std::vector<Platform::Physics::BoxCollider*> Colliders(bool hand)
    {
        std::vector<Platform::Physics::BoxCollider*> found;
        for (GameEntity* entity : contexts->game->GetGroup(GameMatcher::VorekSequence()).GetEntities()) {
            if (!entity->hasPoolObject() || entity->hasHandSequenceViewData() != hand) continue;
            auto* view = dynamic_cast<Platform::Engine::ScenePart*>(entity->poolObject().Value.get());
            if (view == nullptr) continue;
            std::vector<Animations::Sequences::ClipCollider*> colliders;
            view->sceneObject().GetPartsInChildren(colliders, true);
            for (auto* collider : colliders)
                if (auto* box = collider->sceneObject().GetPart<Platform::Physics::BoxCollider>()) found.push_back(box);
        }
        return found;
    }

    // Seven fingers over the head's colliders and three over the hand's.
    std::vector<Area> FingerAreas()
    {
        const auto head = Colliders(false);
        const auto hand = Colliders(true);
        if (head.empty() || hand.empty()) throw std::runtime_error("Vorek's head and hand clips have no colliders");
        std::vector<Area> areas;
        for (int finger = 0; finger < 10; ++finger) {
            Platform::Physics::BoxCollider& box = finger < 7 ? *head[static_cast<std::size_t>(finger) % head.size()]
                                                             : *hand[static_cast<std::size_t>(finger) % hand.size()];
            areas.push_back(ScreenArea(box));
        }
        return areas;
    }

    // Pupil events the touch reaction made and nobody took: without Vorek's systems
    // they are dropped after the measured frame.
    void DropPupilEvents()
    {
        auto& events = contexts->calculations->GetGroup(CalculationsMatcher::UpdatePupilsPositionEvent());
        for (CalculationsEntity* event : events.GetEntities()) event->Destroy();
    }
};

struct FrameFigures {
    Stopwatch watch;
    std::size_t touches = 0;
    std::size_t onVorek = 0;
    int pupilied = 0;
};

FrameFigures Replay(VorekWorld& world, const Platform::Input::TouchStream& stream)
{
    FrameFigures figures;
    Platform::Input::TouchStreamPlayer player(stream);
    Platform::Engine::Engine& engine = *world.engine.engine;
    double streamTime = 0;
    GameEntity* const vorek = world.contexts->game->vorekStateEntity();
    for (int frame = 0; frame < kFrames; ++frame) {
        engine.time().Advance(kFrame);
        player.Step(engine.input(), static_cast<float>(streamTime));
        streamTime += kFrame;
        figures.touches += engine.input().touches().size();
        figures.watch.Time([&] { world.Frame(world.withVorek); });
        if (!world.withVorek) world.DropPupilEvents();
        if (vorek != nullptr && vorek->hasPointerDownEventId()) ++figures.onVorek;
        if (vorek != nullptr && vorek->hasHeadSequence()) {
            const ::HeadSequence head = vorek->headSequence().Sequence;
            if (head == ::HeadSequence::Neutral01Pupilied || head == ::HeadSequence::FunPupilied) ++figures.pupilied;
        }
    }
    return figures;
}

void BM_VorekFrame(benchmark::State& state)
{
    const bool vorek = state.range(0) != 0;
    const bool pupiliedOnly = state.range(1) != 0;
    VorekWorld world(vorek, pupiliedOnly);
    world.engine.engine->random().Seed(16);
    const Platform::Input::TouchStream stream = RubStream(world.FingerAreas());
    // The first replay grows the pools and buffers; the steady frames come after.
    Replay(world, stream);

    FrameFigures all;
    int replays = 0;
    for (auto _ : state) {
        const FrameFigures figures = Replay(world, stream);
        state.SetIterationTime(figures.watch.wall);
        all.watch.wall += figures.watch.wall;
        all.watch.cpu += figures.watch.cpu;
        all.watch.worstWall = std::max(all.watch.worstWall, figures.watch.worstWall);
        all.watch.worstCpu = std::max(all.watch.worstCpu, figures.watch.worstCpu);
        all.watch.allocations += figures.watch.allocations;
        all.touches += figures.touches;
        all.onVorek += figures.onVorek;
        all.pupilied += figures.pupilied;
        ++replays;
    }
    const double frames = static_cast<double>(replays) * kFrames;
    all.watch.Report(state, frames, "frame");
    state.counters["worst_us"] = all.watch.worstWall * 1e6;
    state.counters["cpu_worst_us"] = all.watch.worstCpu * 1e6;
    state.counters["touches_per_frame"] = static_cast<double>(all.touches) / frames;
    // Frames in which a finger was stored on Vorek's state, and in which his head had
    // pupils (rubbing turns it to the fun or the evil head by the rub's speed).
    state.counters["on_vorek"] = static_cast<double>(all.onVorek) / frames;
    state.counters["pupilied"] = static_cast<double>(all.pupilied) / frames;
    state.counters["errors"] = static_cast<double>(Bench::ErrorCount(*world.engine.engine));
}
BENCHMARK(BM_VorekFrame)
    ->ArgNames({"vorek", "pupilied_only"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------
// Mood changes

void BM_MoodChanges(benchmark::State& state)
{
    const int changes = static_cast<int>(state.range(0));
    Bench::BenchEngine engine{"vorek-mood-bench"};
    ::Contexts contexts;
    auto identifiers = std::make_shared<Bench::CountingIdentifiers>();
    contexts.services->ReplaceIdentifier(identifiers, nullptr);
    GameEntity& vorek = contexts.game->CreateEntity();
    vorek.isVorekState(true);
    vorek.AddLove(0.0f);
    vorek.AddShark(0.0f);
    ::MoodExtentions::SetMood(vorek, ::VorekMood::Lyric);
    Logic::ReactionsLogicExtentions::EnsureUnsavableId(vorek, *contexts.services);
    const std::uint64_t id = vorek.unsavableId().Value;

    Platform::Ecs::Systems pass;
    pass.Add<Systems::LogicSystems::MoodSystem::MoodsFeature>(contexts);
    pass.Initialize();
    auto& commands = contexts.logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand());

    Stopwatch watch;
    long applied = 0;
    for (auto _ : state) {
        // Up and back, so that the values stay inside their range.
        for (int i = 0; i < changes; ++i) {
            const float amount = (i / 2) % 2 == 0 ? 0.5f : -0.5f;
            const int index = i % 2 == 0 ? GameComponentsLookup::Love : GameComponentsLookup::Shark;
            contexts.logicConfig->CreateEntity().AddChangeMoodParamCommand(amount, index, id);
        }
        watch.Time([&] {
            pass.Execute();
            pass.Cleanup();
        });
        if (commands.count() != 0) throw std::runtime_error("the pass left mood commands behind");
        applied += changes;
    }
    pass.TearDown();
    watch.Report(state, static_cast<double>(applied), "change");
    state.counters["love"] = vorek.love().Value;
}
BENCHMARK(BM_MoodChanges)->ArgName("changes")->Arg(200);

} // namespace
