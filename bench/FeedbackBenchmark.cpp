// What the feedback around Vorek costs a frame, over ten seconds at 120 Hz: ten fingers
// streak across the screen (each goes down, moves 6 px a frame for 90 frames, turns
// back for 30, lifts and starts again 10 frames later; the fingers start apart), made
// as the frame's input events, through the feedback feature of the logic passes
// (FeedbackControlSystem and the clip ends); meanwhile a face flash of eight faces
// swaps every 0.1 s with its loop sound's distance, a portal tunnel runs its rings
// (a new one starts when one has ended), and 50 floating mood values are in flight
// (mood changes made as old values land; MoodsFeature makes their arrows, values and
// bar texts). A frame runs those features, the face flashes, view loading by path
// and by template, release and switching, the view events and the cleanups, then the
// run-time objects' behaviours (clips, the tunnel) and the tweens (the values' flights,
// the rings). Half a second before the ten fills the pools and is not measured.
// Counters: the mean frame and the worst frame in microseconds (thread processor time),
// with the worst frame's number and the count of frames over 0.2 ms, the means of the first and of the last second (flat when marks
// and faces go back to the pool), the marks, faces and values alive at the end, the
// error lines, and the destroyed touches still held at the end (none: each frame's
// touches are reused by the next). Target: both under 0.2 ms a frame in Release.

#include "Configs/Animation/FaceFlashesConfig.h"
#include "Configs/ConfigsLoader.h"
#include "Configs/UI/TutorialPointerViews.h"
#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Input/InputEntity.h"
#include "Installers/ViewTemplatesInstaller.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Video/VideoPlayer.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Systems/AnimationSystems/ChangeViewSystem.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/LoadPoolObjSampleFromCommonViewsSystem.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/Feedback/VorekFeedbackFeature.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"
#include "Systems/LogicSystems/MoodSystem/MoodsFeature.h"
#include "Systems/VideoSystems/FaceFlashes/FaceFlashesSystems.h"
#include "Views/IContextsInjectable.h"
#include "Views/Video/FaceFlashSequence.h"
#include "Views/Video/FaceFlashView.h"
#include "Views/Video/VideoViewTemplates.h"
#include "Views/ViewsRoot.h"
#include "support/BenchSupport.h"
#include "support/TouchScene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#ifndef VOREK_SAMPLE_CONTENT_DIR
#error "VOREK_SAMPLE_CONTENT_DIR names the bundled sample content"
#endif

namespace {

using namespace Vorek;
using Platform::Engine::SceneObject;

constexpr float kFrame = 1.0f / 120.0f;
constexpr int kFrames = 1200;
constexpr int kFingers = 10;
constexpr int kValuesInFlight = 50;
constexpr int kFaces = 8;
constexpr int kWarmFrames = 60;

struct FeedbackWorld {
    Bench::BenchEngine engine{"vorek-feedback-bench"};
    Platform::Engine::Screen::Scope screen{{1080, 1920, 400.0f}};
    Platform::Tween::TweenManager tweens;
    std::filesystem::path content = VOREK_SAMPLE_CONTENT_DIR;
    std::shared_ptr<Configs::ViewTemplates> templates = std::make_shared<Configs::ViewTemplates>();
    Configs::LoadedContent loaded;
    std::shared_ptr<ReactionsConfig> reactions = Bench::SampleReactions();
    std::unique_ptr<::Contexts> contexts = std::make_unique<::Contexts>();
    std::shared_ptr<Logic::LogicCommandIterator::GameLogicCommandsExecutor> executor;
    SceneObject& poolObject = Platform::Engine::Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    Views::ViewsRoot& viewsRoot = Platform::Engine::Objects().Create("Views").AddPart<Views::ViewsRoot>();
    Platform::Engine::Scene scene{1, "Touch"};
    Bench::TouchScene touch{scene, *contexts};
    // Runs the run-time objects' behaviours (no scene is active).
    Platform::Engine::SceneManager runtime;
    Platform::Ecs::Systems frame;
    GameEntity* vorek = nullptr;
    int frameIndex = 0;

    FeedbackWorld()
    {
        Platform::Video::VideoPlayer::DriveByFrameTime(true);
        Installers::ViewTemplatesInstaller::Install(content, *templates);
        // Eight faces for the flash, on the sample's two face clips.
        const auto clips = Platform::Clips::ClipCatalogue::Load(content);
        nlohmann::ordered_json faces = {{"Templates", nlohmann::ordered_json::object()}};
        for (int i = 0; i < kFaces; ++i)
            faces["Templates"]["BenchFace" + std::to_string(i)] = {{"View", "FaceFlashSequence"},
                                                                   {"Clip", i % 2 == 0 ? "FaceA" : "FaceB"}};
        Views::Video::VideoViewTemplates::Register(faces, "BenchFaces.json", clips, *templates);
        loaded = Configs::ConfigsLoader(content, templates).Load();
        for (int i = 0; i < kFaces; ++i)
            loaded.configs->FaceFlashesConfig->faceSequences.push_back(
                std::dynamic_pointer_cast<FaceFlashSequence>(templates->Find("BenchFace" + std::to_string(i))));

        ::Contexts& c = *contexts;
        // The frame below runs the logic-pass features it measures itself and never
        // runs the executor's passes, so the executor gets an empty list: the game's
        // own list would collect every touch and, never run, keep them all (the input
        // context then grows by ten entities a frame, and its lists reallocate).
        executor = std::make_shared<Logic::LogicCommandIterator::GameLogicCommandsExecutor>(
            c, *loaded.configs, [](::Contexts&, const Configs::Configs&) -> std::unique_ptr<Platform::Ecs::ISystem> {
                return std::make_unique<Platform::Ecs::Systems>();
            });
        c.services->ReplaceIdentifier(std::make_shared<Bench::CountingIdentifiers>(), nullptr);
        c.services->ReplaceGameLogicCommandsExecutor(executor);
        c.services->ReplaceConfigsService(loaded.configs);
        c.services->ReplaceLocalization(loaded.localization);
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([&c](SceneObject& object) {
            std::vector<Views::IContextsInjectable*> parts;
            object.GetPartsInChildren(parts, true);
            for (auto* part : parts) part->Inject(c);
        }));
        c.services->ReplacePool(Platform::Engine::SharedPart<IPoolManager>(pool));

        GameEntity& state = c.game->CreateEntity();
        state.isVorekState(true);
        state.AddLove(50.0f);
        state.AddShark(50.0f);
        state.AddUnsavableId(1000000);
        vorek = &state;

        frame.Add<Systems::LogicSystems::VorekFeedbackFeature>(c, loaded.configs->TutorialPointerViews.get(),
                                                               reactions.get());
        frame.Add<Systems::LogicSystems::MoodSystem::MoodsFeature>(c);
        frame.Add<FaceFlashesFeature>(c);
        frame.Add<Systems::LoadPoolObjSampleFromCommonViewsSystem>(c);
        frame.Add<Systems::LoadViewSystem>(*c.game, *c.services, viewsRoot);
        frame.Add<Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*c.game, *c.services);
        frame.Add<Systems::AnimationSystems::ChangeViewSystem>(c, viewsRoot);
        frame.Add<GameEventSystems>(c);
        frame.Add<Systems::LogicSystems::CleanupGameLogicEvents>(*c.game);
        frame.Add<Systems::CleanupSystems>(c);
        frame.Initialize();

        GameEntity& flash = c.game->CreateEntity();
        flash.AddFaceFlash(0.0f, false);
        flash.AddFaceFlashSequence(1.0e9f, kFaces, 0.1f, 0.1f, false);
        flash.AddPosition({0.0f, 0.0f, 0.0f});
        flash.AddOrderInLayer(11 * 181, 0);
    }
    ~FeedbackWorld()
    {
        frame.TearDown();
        Platform::Video::VideoPlayer::DriveByFrameTime(false);
    }
    FeedbackWorld(const FeedbackWorld&) = delete;
    FeedbackWorld& operator=(const FeedbackWorld&) = delete;

    void Touches()
    {
        constexpr int cycle = 140;
        for (int finger = 0; finger < kFingers; ++finger) {
            const int at = (frameIndex + finger * 13) % cycle;
            if (at >= 131) continue; // lifted
            const float travelled = at <= 90 ? static_cast<float>(at) * 6.0f : (180.0f - static_cast<float>(at)) * 6.0f;
            InputEntity& input = contexts->input->CreateEntity();
            input.isTouch(true);
            input.AddEventId(finger);
            input.AddEventPosition({100.0f + 90.0f * static_cast<float>(finger), 300.0f + travelled});
            if (at == 0)
                input.isPointerDownEvent(true);
            else if (at == 130)
                input.isPointerUpEvent(true);
            else
                input.isPointerMoveEvent(true);
        }
    }

    void MoodValues()
    {
        const auto inFlight = static_cast<int>(contexts->game->GetGroup(GameMatcher::MoodParamChangeValueViewData()).count());
        for (int i = inFlight; i < std::min(kValuesInFlight, inFlight + 2); ++i) {
            LogicConfigEntity& command = contexts->logicConfig->CreateEntity();
            command.AddChangeMoodParamCommand((frameIndex + i) % 2 == 0 ? 1.5f : -1.5f,
                                              (frameIndex + i) % 2 == 0 ? GameComponentsLookup::Love
                                                                        : GameComponentsLookup::Shark,
                                              vorek->unsavableId().Value);
        }
    }

    void Tunnel()
    {
        if (contexts->game->GetGroup(GameMatcher::Video()).count() > 0) return;
        GameEntity& tunnel = contexts->game->CreateEntity();
        tunnel.isVideo(true);
        tunnel.AddOrderInLayer(120 * 181, 0);
        tunnel.AddPoolObjectSample(templates->Find("PortalTunnel"), nullptr);
    }

    void Frame()
    {
        engine.engine->time().Advance(kFrame);
        Touches();
        MoodValues();
        Tunnel();
        frame.Execute();
        frame.Cleanup();
        runtime.Frame(kFrame);
        tweens.Update(kFrame);
        ++frameIndex;
    }
};

void BM_FeedbackAroundVorek(benchmark::State& state)
{
    double mean = 0.0;
    double worst = 0.0;
    double firstSecond = 0.0;
    double lastSecond = 0.0;
    double marks = 0.0;
    double faces = 0.0;
    double values = 0.0;
    double errors = 0.0;
    double worstFrame = 0.0;
    double slowFrames = 0.0;
    double heldTouches = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<FeedbackWorld>();
        // Warm: the first half second fills the pools with marks, faces, values and rings.
        for (int i = 0; i < kWarmFrames; ++i) world->Frame();
        state.ResumeTiming();
        std::vector<double> times;
        times.reserve(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            const double before = Bench::ThreadSeconds();
            world->Frame();
            times.push_back(Bench::ThreadSeconds() - before);
        }
        state.PauseTiming();
        double sum = 0.0;
        for (double t : times) sum += t;
        mean = sum / kFrames * 1e6;
        const auto worstAt = std::max_element(times.begin(), times.end());
        worst = *worstAt * 1e6;
        worstFrame = static_cast<double>(worstAt - times.begin());
        slowFrames = static_cast<double>(std::count_if(times.begin(), times.end(), [](double t) { return t > 200e-6; }));
        double first = 0.0;
        double last = 0.0;
        for (int i = 0; i < 120; ++i) {
            first += times[static_cast<std::size_t>(i)];
            last += times[static_cast<std::size_t>(kFrames - 1 - i)];
        }
        firstSecond = first / 120.0 * 1e6;
        lastSecond = last / 120.0 * 1e6;
        GameContext& game = *world->contexts->game;
        marks = static_cast<double>(game.GetGroup(GameMatcher::VorekFeedbackSpeed()).count());
        values = static_cast<double>(game.GetGroup(GameMatcher::MoodParamChangeValueViewData()).count());
        faces = 0.0;
        for (GameEntity* flash : game.GetGroup(GameMatcher::FaceFlash()).GetEntities())
            if (flash->hasPoolObject())
                if (auto* view = dynamic_cast<FaceFlashView*>(flash->poolObject().Value.get()))
                    faces = static_cast<double>(view->sequences.size());
        errors = static_cast<double>(Bench::ErrorCount(*world->engine.engine));
        heldTouches = static_cast<double>(world->contexts->input->retainedEntitiesCount());
        world.reset();
        state.ResumeTiming();
    }
    state.counters["mean_us"] = mean;
    state.counters["worst_us"] = worst;
    state.counters["worst_frame"] = worstFrame;
    state.counters["over_200us"] = slowFrames;
    state.counters["first_s_us"] = firstSecond;
    state.counters["last_s_us"] = lastSecond;
    state.counters["marks"] = marks;
    state.counters["faces"] = faces;
    state.counters["values"] = values;
    state.counters["errors"] = errors;
    state.counters["held_touches"] = heldTouches;
}
BENCHMARK(BM_FeedbackAroundVorek)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
