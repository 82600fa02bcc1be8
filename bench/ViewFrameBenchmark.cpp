// What one frame of the game costs with many viewed entities, a few of which move:
// the whole main list and the engine, in the real game after its boot scene. The
// changed entities' Position replacements happen inside the timing, as they are
// part of the frame's work. 2,000 entities with 200 or 400 changing, and 20,000
// with the same 200: the frame should cost by what changed, not by all there is.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TransformListener.h"
#include "Contexts/Contexts.h"
#include "EcsController.h"
#include "GameApplication.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Pool/IPoolObject.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#ifndef VOREK_SAMPLE_CONTENT_DIR
#error "VOREK_SAMPLE_CONTENT_DIR names the bundled sample content"
#endif

namespace {

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;

constexpr float FrameLength = 1.0f / 60.0f;

// The pooled part of the benchmark's view; it adds nothing to the base.
class BenchView final : public Vorek::ComponentListeners::EntityViewPoolObj {};

struct GameWorld {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorek-view-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Vorek::GameApplication> app;
    std::vector<GameEntity*> entities;
    std::string error;

    explicit GameWorld(int count)
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Vorek::GameOptions options;
        options.dataFolder = folder;
        options.contentFolder = VOREK_SAMPLE_CONTENT_DIR;
        options.seed = 1;
        options.clock = std::make_unique<Vorek::Platform::Engine::FakeClock>(
            Vorek::Platform::Core::DateTime::FromParts(2024, 5, 17, 21, 30, 0));
        options.logToTerminal = false;
        app = std::make_unique<Vorek::GameApplication>(std::move(options));

        // The boot scene waits a second before it loads the game scene.
        for (int frame = 0; frame < 600 && app->controller() == nullptr; ++frame) app->Frame(FrameLength);
        if (app->controller() == nullptr) {
            error = "the game scene never loaded";
            return;
        }
        for (int frame = 0; frame < 5; ++frame) app->Frame(FrameLength);

        const std::shared_ptr<IPoolObject> sample = MakeTemplate();
        GameContext& game = *app->contexts().game;
        entities.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            GameEntity& entity = game.CreateEntity();
            entity.AddPosition(PlaceOf(i, 0));
            entity.AddPoolObjectSample(sample, nullptr);
            entities.push_back(&entity);
        }
        for (int frame = 0; frame < 10 && !AllViewed(); ++frame) app->Frame(FrameLength);
        if (!AllViewed()) error = "not every entity got its view";
    }
    ~GameWorld()
    {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // A view template as the content would name one: its root carries the pooled
    // part and the transform listener.
    static std::shared_ptr<IPoolObject> MakeTemplate()
    {
        SceneObject& sample = Vorek::Platform::Engine::Objects().Create("BenchView");
        const SceneObject::Recipe recipe = [](SceneObject& object) {
            object.AddPart<BenchView>();
            object.AddPart<TransformListener>();
        };
        sample.SetActive(false);
        sample.SetRecipe(recipe);
        recipe(sample);
        return Vorek::Platform::Engine::SharedPart<IPoolObject>(*sample.GetPart<BenchView>());
    }

    static Vector3 PlaceOf(int index, int frame)
    {
        return {static_cast<float>(index % 100), static_cast<float>(index / 100), static_cast<float>(frame)};
    }

    bool AllViewed() const
    {
        for (const GameEntity* entity : entities)
            if (!entity->hasView()) return false;
        return true;
    }

    // The view object sits where the entity's Position says.
    bool Placed(const GameEntity& entity) const
    {
        const auto* view = dynamic_cast<const BenchView*>(entity.poolObject().Value.get());
        if (view == nullptr) return false;
        const Vector3 at = view->transform().position();
        const Vector3 wanted = entity.position().Value;
        return at.x == wanted.x && at.y == wanted.y && at.z == wanted.z;
    }
};

// state.range(0) viewed entities, state.range(1) of them (a different slice each
// frame, going round) getting a new Position before each run of `frame`.
template <class Frame>
void RunFrames(benchmark::State& state, Frame frame)
{
    const int count = static_cast<int>(state.range(0));
    const int changed = static_cast<int>(state.range(1));
    GameWorld world(count);
    if (!world.error.empty()) {
        state.SkipWithError(world.error.c_str());
        return;
    }

    int round = 0;
    int next = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < changed; ++i) {
            world.entities[static_cast<std::size_t>(next)]->ReplacePosition(GameWorld::PlaceOf(next, round));
            next = (next + 1) % count;
        }
        frame(world);
    }

    // The last frame's changes reached their views.
    const int last = (next - 1 + count) % count;
    if (!world.Placed(*world.entities[static_cast<std::size_t>(last)])) state.SkipWithError("a moved view stayed put");
    state.counters["entities"] = static_cast<double>(count);
    state.counters["changed"] = static_cast<double>(changed);
}

void Arguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"entities", "changed"})
        ->Args({2000, 200})
        ->Args({2000, 400})
        ->Args({20000, 200})
        ->Unit(benchmark::kMicrosecond);
}

// The whole engine frame: the behaviours of every scene object (the main list among
// them), the routines and the tweens.
void BM_ViewFrame(benchmark::State& state)
{
    RunFrames(state, [](GameWorld& world) { world.app->Frame(FrameLength); });
}
BENCHMARK(BM_ViewFrame)->Apply(Arguments);

// The main list alone, as the controller runs it in its Update, without the
// engine's walk over the scene objects around it.
void BM_MainList(benchmark::State& state)
{
    RunFrames(state, [](GameWorld& world) { world.app->controller()->Update(); });
}
BENCHMARK(BM_MainList)->Apply(Arguments);

} // namespace
