// What the partial-rub, timer and toxic inscriptions cost.
//
// BM_PartialTextRender: PartialGraffitiViewSystem writing the text of one inscription
// of 10 phrases after its parts changed, as every rub and every fading frame makes
// it. Once its buffers are warm it allocates nothing (allocs/frame 0): the alpha
// texts live in one reused list and the text is built in one reused buffer.
//
// BM_InscriptionKindsFrame: one frame of the timer, 25th-frame, partial-rub and toxic
// systems and the partial view over 300 inscriptions: 50 rubbed by a finger each
// frame, 20 toxic (their phrases fading back), 30 timed, the rest plain. Target
// (Release): well under the 0.3 ms a frame the inscription logic has.

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameComponentsLookup.h"
#include "Input/InputEntity.h"
#include "InputSystem/IInputEventObject.h"
#include "InputSystem/PartialViewEventaData.h"
#include "Services/Graffiti/GraffitiPartParseInfo.h"
#include "Systems/RoomGraffitiSystems/PartialGraffitiSystems.h"
#include "Systems/RoomGraffitiSystems/TimerGraffitiSystems.h"
#include "Systems/RoomGraffitiSystems/ToxicGraffitiSystems.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace Vorek::Systems::RoomGraffitiSystems;
using Vorek::Services::Graffiti::GraffitiPartsReader;

std::string TenPhrases(int conditionId)
{
    std::string text = "[";
    for (int i = 0; i < 10; ++i)
        text += std::string(i ? "," : "") + R"({"P": 0.3, "S": 1, "O": )" + std::to_string(i % 2 ? conditionId : 0) +
                R"(, "W": "phrase number )" + std::to_string(i) + R"( "})";
    return text + "]";
}

GameEntity& Partial(Contexts& contexts, const std::string& text)
{
    const auto parts = GraffitiPartsReader::Read(text, "bench", 1.0f);
    GameEntity& entity = contexts.game->CreateEntity();
    entity.AddText(parts.RawText);
    entity.AddPartialGraffitiLogic(parts.Parts, parts.CompleteConditionIDS, parts.RawText);
    entity.AddPartialGraffitiLogicColliderIndex(true, std::make_shared<std::vector<int>>());
    entity.isPartialRubGraffitiLogic(true);
    return entity;
}

class PhraseRectangle final : public InputSystem::IInputEventObject {
public:
    explicit PhraseRectangle(int index) : data_(std::make_shared<InputSystem::PartialViewEventaData>(index)) {}
    int GetInstanceId() const override { return 1; }
    Vorek::ComponentListeners::IViewController* GetViewController() const override { return nullptr; }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override { return data_; }

private:
    std::shared_ptr<InputSystem::PartialViewEventaData> data_;
};

void BM_PartialTextRender(benchmark::State& state)
{
    Vorek::Bench::BenchEngine engine("vorek-partial-render");
    Contexts contexts;
    PartialGraffitiViewSystem view(contexts);
    GameEntity& entity = Partial(contexts, TenPhrases(1));
    auto& part = *(*entity.partialGraffitiLogic().Parts)[3];
    const auto frame = [&](int i) {
        part.Current = static_cast<float>(i % 100) / 100.0f;
        entity.ReplaceComponent(GameComponentsLookup::PartialGraffitiLogic, &entity.partialGraffitiLogic());
        view.Execute();
    };
    for (int i = 0; i < 4; ++i) frame(i);

    long allocations = 0;
    int i = 0;
    for (auto _ : state) {
        const long before = Vorek::Bench::Allocations();
        frame(++i);
        allocations += Vorek::Bench::Allocations() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (entity.text().Value.find("<alpha=#") == std::string::npos) state.SkipWithError("not rendered");
}

void BM_InscriptionKindsFrame(benchmark::State& state)
{
    Vorek::Bench::BenchEngine engine("vorek-inscription-kinds");
    Contexts contexts;
    auto identifiers = std::make_shared<Vorek::Bench::CountingIdentifiers>();
    contexts.services->ReplaceIdentifier(identifiers, nullptr);
    TimerGraffitiLogicSystem timer(contexts);
    TimerScaleProgressSystem fade(contexts);
    TimerGraffitiText25FrameSystem flicker(contexts);
    ChangePartialRubbedGraffitiLogicSystem rub(contexts);
    ToxicGraffitiLogicSystem toxic(contexts);
    ToxicGraffitiColorChangeSystem bar(contexts);
    PartialGraffitiViewSystem view(contexts);

    std::vector<std::pair<GameEntity*, InputEntity*>> rubbed;
    const std::string phrases = TenPhrases(0);
    for (int i = 0; i < 300; ++i) {
        if (i < 50) {
            GameEntity& entity = Partial(contexts, phrases);
            InputEntity& touch = contexts.input->CreateEntity();
            touch.AddStorageTouch(static_cast<std::uint64_t>(1000 + i));
            touch.AddEventDeltaPosition({0.0f, 3.0f});
            touch.AddEventObject(std::make_shared<PhraseRectangle>(i % 10));
            rubbed.emplace_back(&entity, &touch);
        } else if (i < 70) {
            GameEntity& entity = Partial(contexts, phrases);
            entity.AddColor({1.0f, 1.0f, 1.0f, 1.0f});
            // A step every 1000 s: the drain runs but never ends in the benchmark.
            entity.AddToxicGraffiti(0.0f, 1000.0f, 0, 30, 1.0f, false);
        } else if (i < 100) {
            GameEntity& entity = contexts.game->CreateEntity();
            entity.AddTimerGraffitiLogic(1.0e9f, 1.0e9f);
            entity.AddScaleProgress({1.0f, 1.0f, 1.0f});
            entity.AddScale({1.0f, 1.0f, 1.0f});
            entity.AddColor({1.0f, 1.0f, 1.0f, 1.0f});
        } else {
            GameEntity& entity = contexts.game->CreateEntity();
            entity.AddText("plain");
            entity.AddColor({1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
    const auto frame = [&] {
        engine.engine->time().Advance(1.0f / 60.0f);
        for (auto& [entity, touch] : rubbed) entity->ReplacePointerMoveEventId(touch->storageTouch().Value);
        timer.Execute();
        fade.Execute();
        flicker.Execute();
        rub.Execute();
        toxic.Execute();
        bar.Execute();
        view.Execute();
    };
    for (int i = 0; i < 10; ++i) frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations() * 300);
}

BENCHMARK(BM_PartialTextRender);
BENCHMARK(BM_InscriptionKindsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
