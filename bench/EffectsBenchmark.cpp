// What the inscription effects and the syllable game cost:
// - cutting a 400-glyph text into pieces and filling its four chunks (meshes, baked
//   textures, material values), repeated on one assembling animation: target under
//   0.5 ms a run, allocating only the baked textures once its lists are warm (the
//   counter "allocs" is the heap allocations of one run; four textures make eight);
// - one frame of a running 12-syllable game (its five systems, with the syllables
//   drifting): target under 20 us;
// - rebuilding the touch rectangles of a 300-character partial text of 20 parts:
//   target under 30 us.

#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Scenes.h"
#include "Game/GameMatcher.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Services/ServicesEntity.h"
#include "Services/SyllableGame/SyllableGameService.h"
#include "Services/UITextHud/PartialRectCollidersControl.h"
#include "Services/UITextHud/UIPartialGraffitiColliderListener.h"
#include "Systems/UISystems/SyllableGame/SyllableGameFeature.h"
#include "Views/GraffitiEffects/TextAssembleAnimation.h"
#include "Views/GraffitiEffects/TextAssembleTemplates.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vorek;
using Platform::Engine::SceneObject;
using TextPart = Platform::Text::TextComponent;

namespace {

// The text and animation are built once per call. Google Benchmark may call the function several
// times while it settles the iteration count, so setup must stay repeatable and outside the loop.
void AssembleCut(benchmark::State& state)
{
    // Declared first, so it is destroyed last, after the contexts and the text object below.
    Bench::BenchEngine engine("vorek-effects-bench");
    Contexts contexts;
    SceneObject& root = Platform::Engine::Objects().Create("Assemble");
    Views::GraffitiEffects::TextAssembleTemplates::BuildCanvas(root);
    auto& animation = *root.GetPart<Views::GraffitiEffects::TextAssembleAnimation>();
    animation.contexts = &contexts;
    // A local object, unlike the root made through Objects(): it ends with this function, before
    // the contexts and the engine do.
    SceneObject textObject{"Text"};
    auto& text = textObject.AddPart<TextPart>();
    text.rectSize({100000.0f, 2000.0f});
    text.text(std::string(400, 'a'));
    animation.Init(text);
    // An untimed first run with the same arguments as the timed ones, so growth that happens only
    // once is kept out of the time and of the allocation count.
    animation.UpdateEffectMesh({1.0f, 2.0f}, {3.0f, 4.0f});
    long allocations = 0;
    for (auto _ : state) {
        const long before = Bench::Allocations();
        animation.UpdateEffectMesh({1.0f, 2.0f}, {3.0f, 4.0f});
        // Assigned, not summed: the counter shows the last run alone, so it does not depend on the
        // number of iterations.
        allocations = Bench::Allocations() - before;
        benchmark::DoNotOptimize(animation.chunkCount());
    }
    state.counters["chunks"] = animation.chunkCount();
    state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(AssembleCut)->Unit(benchmark::kMicrosecond);

// Simulated time keeps running through the timed loop, so a longer run measures later moments of
// the same game, not a restarted one.
void SyllableFrame(benchmark::State& state)
{
    Bench::BenchEngine engine("vorek-syllable-bench");
    Contexts contexts;
    // Replaced before EnsureUnsavableId below is handed these services.
    contexts.services->ReplaceIdentifier(std::make_shared<Bench::CountingIdentifiers>(), nullptr);
    Platform::Engine::Scene scene(0, "Bench");
    ::SyllableGameService& service = ::SyllableGameService::Create(scene, nullptr, {1400.0f, 1400.0f});
    contexts.services->SetSyllableGameService(Platform::Engine::SharedPart(service));
    Systems::UISystems::SyllableGame::SyllableGameFeature feature(contexts);
    auto parts = std::make_shared<std::vector<std::shared_ptr<::WordPart>>>();
    for (int i = 0; i < 12; ++i) {
        auto part = std::make_shared<::WordPart>();
        // One letter per part, from "a" for i = 0 to "l" for i = 11; Index equals the part's
        // position in the list.
        part->Part = std::string(1, static_cast<char>('a' + i));
        part->Index = i;
        parts->push_back(part);
    }
    GameEntity& game = contexts.game->CreateEntity();
    Logic::ReactionsLogicExtentions::EnsureUnsavableId(game, *contexts.services);
    game.AddSyllableGame(0, 3, "", std::make_shared<std::vector<int>>(), parts);
    auto& frame = static_cast<Platform::Ecs::IExecuteSystem&>(feature);
    // Plays 300 frames of 0.02 s, six simulated seconds, before timing starts, so the start of the
    // game is not measured.
    for (int i = 0; i < 300; ++i) {
        engine.engine->time().Advance(0.02f);
        frame.Execute();
    }
    for (auto _ : state) {
        // The clock moves before the systems run, as in the warm-up; otherwise every frame would
        // see the same time.
        engine.engine->time().Advance(0.02f);
        frame.Execute();
    }
    // Read after the loop, so it tells how many syllables were still there at the end; a low
    // number means the frames had less work than the 12 parts suggest.
    state.counters["syllables"] = static_cast<double>(contexts.game->GetGroup(GameMatcher::Syllable()).count());
}
BENCHMARK(SyllableFrame)->Unit(benchmark::kMicrosecond);

// Serves both as the sample's recipe and as a direct call, so it takes everything from the object
// passed in. The collider's raw pointers refer to parts on that object's own children, which is
// why each object needs its own build.
void BuildCollider(SceneObject& object)
{
    auto& collider = object.AddPart<Services::UITextHud::PartialRectCollider>();
    SceneObject& image = Platform::Engine::Objects().CreateChild(object.transform(), "Image");
    image.AddPart<Platform::UI::RectTransform>();
    collider.raycastImage = &image.AddPart<Platform::UI::Image>();
    collider.InputHandler = &image.AddPart<Services::UITextHud::PartialColliderInputHandler>();
    collider.RubTransform = &Platform::Engine::Objects().CreateChild(object.transform(), "Rub").transform();
}

// The text, the part ranges and the completed list stay fixed, so each timed call repeats the same
// rebuild.
void ColliderRebuild(benchmark::State& state)
{
    Bench::BenchEngine engine("vorek-colliders-bench");
    Contexts contexts;
    SceneObject& textObject = Platform::Engine::Objects().Create("Text");
    auto& text = textObject.AddPart<TextPart>();
    text.rectSize({1200.0f, 1200.0f});
    std::string value;
    // Each block of 15 characters is 14 letters and a space: i = 14 gives the space, i = 15 gives
    // 'p'. The blocks line up with the part ranges below.
    for (int i = 0; i < 300; ++i) value += (i % 15 == 14) ? ' ' : static_cast<char>('a' + i % 26);
    text.text(value);
    auto& control = textObject.AddPart<Services::UITextHud::PartialRectCollidersControl>();
    SceneObject& sample = Platform::Engine::Objects().Create("Collider");
    sample.SetRecipe(&BuildCollider);
    // Must come before GetPart below, which looks up the collider added here.
    BuildCollider(sample);
    sample.SetActive(false);
    control.sample = sample.GetPart<Services::UITextHud::PartialRectCollider>();
    control.root = &textObject.transform();
    auto& listener = textObject.AddPart<Services::UITextHud::UIPartialGraffitiColliderListener>();
    listener.TextMesh = &text;
    listener._rectCollidersControl = &control;
    auto list = std::make_shared<std::vector<std::shared_ptr<::GraffitiPartVisionData>>>();
    for (int p = 0; p < 20; ++p) {
        auto part = std::make_shared<::GraffitiPartVisionData>();
        part->Index = p;
        // Ids repeat over the 20 parts: 0 and 1 occur seven times, 2 six times. Index stays
        // unique.
        part->Id = p % 3;
        part->PhaseRange = std::make_shared<::PhraseCharRange>();
        // Part 7 covers characters 105 to 119 and part 19 covers 285 to 299, so the ranges fill
        // the 300 characters without gap or overlap.
        part->PhaseRange->Index = p * 15;
        part->PhaseRange->CharsCount = 15;
        list->push_back(part);
    }
    GameEntity& entity = contexts.game->CreateEntity();
    entity.AddPartialGraffitiLogic(list, std::make_shared<std::vector<int>>(), "");
    listener.RegisterListeners(entity);
    const auto completed = std::make_shared<std::vector<int>>(std::vector<int>{3, 7});
    // An untimed first rebuild, so the loop measures repeats and not the first creation of the
    // rectangles.
    listener.OnPartialGraffitiLogicColliderIndex(entity, false, completed);
    for (auto _ : state) {
        listener.OnPartialGraffitiLogicColliderIndex(entity, false, completed);
        benchmark::DoNotOptimize(control.activeColliders.size());
    }
    state.counters["rects"] = static_cast<double>(control.activeColliders.size());
    // Done while the entity, the listener and the contexts are all still alive.
    listener.UnregisterListeners(entity);
}
BENCHMARK(ColliderRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
