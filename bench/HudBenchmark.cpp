// What the HUD costs a frame: 300 bound feedback widgets playing their clips (every
// clip step, every end handed to the logic pass and replayed while touched, 30 speed
// changes pushed to their listeners a frame), with 200 touches a second making marks
// and letting them go (down and up on alternate frames, four fingers), and the text
// HUD's queue of three parts, asked for again whenever none waits, so that a new one
// starts as each ends. The frame runs the feedback feature as one logic pass, view
// loading, release and switching, the view events, the GameBlocked listeners, the
// logic events' and the end-of-frame cleanups, then the scene's behaviours the way the
// engine steps them (the HUD animator and every clip of an active view), then the
// tweens (the fades of the HUD texts). The variants leave out the touches, the speed
// changes or the HUD queue, to tell the costs apart. Counters: marks alive, HUD queues
// asked for, and the heap allocations of one frame once the pools are warm. Target:
// under 0.2 ms a frame in Release, no allocation a frame. The 500-character
// auto-sized text layout is measured by TextLayoutBenchmark.

#include "Configs/ConfigsLoader.h"
#include "Configs/Reactions/ReactionsConfig.h"
#include "Configs/UI/TutorialPointerViews.h"
#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputEntity.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/UITextHud/HudViewTemplates.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/TextHudObject.h"
#include "Services/UITutorialPointers/FeedbackViewTemplates.h"
#include "Services/UITutorialPointers/PointerViewTemplates.h"
#include "Services/UITutorialPointers/VorekFeedbackView.h"
#include "Systems/AnimationSystems/ChangeViewSystem.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/CustomEventListeners/GameBlockedEventSystem.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/Feedback/VorekFeedbackFeature.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"
#include "Views/ViewsRoot.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <vector>

#ifndef VOREK_SAMPLE_CONTENT_DIR
#error "VOREK_SAMPLE_CONTENT_DIR names the bundled sample content"
#endif

namespace {

constexpr float FrameLength = 1.0f / 60.0f;
constexpr int BoundWidgets = 300;
constexpr int Fingers = 4;
constexpr int GameScene = 1;

class BenchCamera final : public IEngineCamera {
public:
    explicit BenchCamera(Vorek::Platform::Engine::Camera& camera) : camera_(camera) {}
    Vorek::Platform::Engine::Camera& Camera() override { return camera_; }
    Vorek::Platform::Engine::Rect GetCameraViewportRect() override { return camera_.ViewportWorldRect(); }

private:
    Vorek::Platform::Engine::Camera& camera_;
};

// Three story texts, each faded in over 0.15 s and held for half a second.
std::shared_ptr<::UITextHudAnimator::Parts> HudQueue()
{
    auto parts = std::make_shared<::UITextHudAnimator::Parts>();
    for (const char* text : {"The lamp goes out.", "Something moves behind the door.", "Vorek holds his breath."}) {
        auto part = std::make_shared<::UITextHudAnimationPartInfo>();
        part->FadeInTime = 0.15f;
        part->TimeDelay = 0.5f;
        part->LocalizedText = text;
        parts->push_back(std::move(part));
    }
    return parts;
}

struct FeedbackWorld {
    Vorek::Bench::BenchEngine engine{"vorek-hud-bench"};
    Vorek::Platform::Engine::Screen::Scope screen{{1080, 1920, 400.0f}};
    Vorek::Platform::Tween::TweenManager tweens;
    Contexts contexts;
    ReactionsConfig reactions;
    Vorek::Platform::Engine::SceneObject& poolObject = Vorek::Platform::Engine::Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    Vorek::Views::ViewsRoot& viewsRoot =
        Vorek::Platform::Engine::Objects().Create("Views").AddPart<Vorek::Views::ViewsRoot>();
    Vorek::Platform::Engine::Camera& camera =
        Vorek::Platform::Engine::Objects().Create("Main Camera").AddPart<Vorek::Platform::Engine::Camera>();
    Vorek::Configs::ViewTemplates templates;
    std::shared_ptr<Vorek::Configs::TutorialPointerViews> views;
    Vorek::Platform::Ecs::Systems frame;
    // Steps the HUD object's animator and every clip of an active view, as the game's
    // scene manager does; declared after the contexts, so the scene goes first.
    Vorek::Platform::Engine::SceneManager scenes;
    Vorek::Services::UITextHud::UITextHudAnimator* animator = nullptr;
    std::shared_ptr<::UITextHudAnimator::Parts> hudQueue = HudQueue();
    std::vector<GameEntity*> held;
    int frameIndex = 0;
    long queuesAsked = 0;

    FeedbackWorld()
    {
        const std::filesystem::path content = VOREK_SAMPLE_CONTENT_DIR;
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>());
        contexts.services->ReplacePool(Vorek::Platform::Engine::SharedPart<IPoolManager>(pool));
        contexts.services->ReplaceIdentifier(std::make_shared<Vorek::Bench::CountingIdentifiers>(), nullptr);
        camera.transform().position({0.0f, 0.0f, -10.0f});
        contexts.services->ReplaceEngineMainCamera(std::make_shared<BenchCamera>(camera));
        const auto clips = Vorek::Platform::Clips::ClipCatalogue::Load(content);
        Vorek::Services::UITutorialPointers::PointerViewTemplates::Load(content, clips, templates);
        Vorek::Services::UITutorialPointers::FeedbackViewTemplates::Load(content, clips, templates);
        Vorek::Services::UITextHud::HudViewTemplates::Load(content, clips, templates);
        views = Vorek::Configs::TutorialPointerViews::Read(
            Vorek::Configs::ConfigsLoader::ReadObject(content / "TutorialPointerViews.json"),
            content / "TutorialPointerViews.json", &templates);
        frame.Add<Vorek::Systems::LogicSystems::VorekFeedbackFeature>(contexts, views.get(), &reactions);
        frame.Add<Vorek::Systems::LoadViewSystem>(*contexts.game, *contexts.services, viewsRoot);
        frame.Add<Vorek::Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*contexts.game,
                                                                                     *contexts.services);
        frame.Add<Vorek::Systems::AnimationSystems::ChangeViewSystem>(contexts, viewsRoot);
        frame.Add<VorekFeedbackSpeedEventSystem>(contexts);
        frame.Add<ColorEventSystem>(contexts);
        frame.Add<OrderInLayerEventSystem>(contexts);
        frame.Add<GameBlockedEventSystem>(contexts);
        frame.Add<Vorek::Systems::LogicSystems::CleanupGameLogicEvents>(*contexts.game);
        frame.Add<Vorek::Systems::CleanupSystems>(contexts);
        frame.Initialize();

        scenes.Register(GameScene, "Game", [this](Vorek::Platform::Engine::Scene& scene) {
            animator = &Vorek::Services::UITextHud::BuildTextHud(scene, contexts, pool, templates);
        });
        scenes.LoadScene(GameScene);

        const std::shared_ptr<IPoolObject> tap = views->FindView(::PointerType::TapFeedBack);
        for (int i = 0; i < BoundWidgets; ++i) {
            GameEntity& mark = contexts.game->CreateEntity();
            mark.AddPoolObjectSample(tap, nullptr);
            mark.AddOrderInLayer(0, 0);
            mark.AddColor({1.0f, 1.0f, 1.0f, 1.0f});
            mark.AddVorekFeedbackSpeed(::ReactionSpeedType::None);
            mark.AddPosition({static_cast<float>(i % 20) * 0.3f, static_cast<float>(i / 20) * 0.3f, 0.0f});
            held.push_back(&mark);
        }
    }
    ~FeedbackWorld() { frame.TearDown(); }

    void Touches()
    {
        // Down on even frames, up on odd ones: four fingers, 120 events a second each way.
        const bool down = frameIndex % 2 == 0;
        for (int finger = 0; finger < Fingers; ++finger) {
            InputEntity& touch = contexts.input->CreateEntity();
            touch.isTouch(true);
            touch.AddEventId(finger);
            touch.AddEventPosition({200.0f + 150.0f * static_cast<float>(finger), 900.0f});
            if (down)
                touch.isPointerDownEvent(true);
            else
                touch.isPointerUpEvent(true);
        }
    }

    bool withTouches = true;
    bool withSpeedChanges = true;
    bool withHud = true;

    void Frame()
    {
        engine.engine->time().Advance(FrameLength);
        for (GameEntity* mark : held) mark->isTouched(true);
        for (int i = 0; i < (withSpeedChanges ? 30 : 0); ++i) {
            GameEntity* mark = held[static_cast<std::size_t>((frameIndex * 30 + i) % BoundWidgets)];
            mark->ReplaceVorekFeedbackSpeed((frameIndex + i) % 2 == 0 ? ::ReactionSpeedType::Fast
                                                                       : ::ReactionSpeedType::Slow);
        }
        if (withTouches) Touches();
        // The next queue waits its turn, so the HUD shows one after another.
        if (withHud && animator != nullptr && animator->waitingQueues() == 0) {
            animator->SetAnimation(hudQueue);
            ++queuesAsked;
        }
        frame.Execute();
        frame.Cleanup();
        scenes.Frame(FrameLength);
        tweens.Update(engine.engine->time().deltaTime());
        ++frameIndex;
    }
};

void BM_FeedbackFrame(benchmark::State& state)
{
    FeedbackWorld world;
    world.withTouches = state.range(0) != 0;
    world.withSpeedChanges = state.range(1) != 0;
    world.withHud = state.range(2) != 0;
    // Warm: every pool, group snapshot and listener list at its size, and more than
    // one HUD queue shown.
    for (int i = 0; i < 480; ++i) world.Frame();
    const long queuesBefore = world.queuesAsked;
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = Vorek::Bench::Allocations();
        world.Frame();
        allocations += Vorek::Bench::Allocations() - before;
        ++frames;
    }
    state.counters["marks"] =
        static_cast<double>(world.contexts.game->GetGroup(GameMatcher::VorekFeedbackSpeed()).count());
    state.counters["hud queues"] = static_cast<double>(world.queuesAsked - queuesBefore);
    state.counters["allocations/frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["errors"] = static_cast<double>(Vorek::Bench::ErrorCount(*world.engine.engine));
}
// Arguments: touches, speed changes, the HUD queue (each on or off).
BENCHMARK(BM_FeedbackFrame)
    ->Args({1, 1, 1})
    ->Args({1, 1, 0})
    ->Args({0, 1, 1})
    ->Args({1, 0, 1})
    ->Args({0, 0, 1})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
