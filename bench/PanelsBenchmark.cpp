// What the full-screen panels cost a page turn and a drag, on code-built views:
// - the diary: 500 notes, 100 page turns forward from note 200 (each turn is the
//   paging scroll view's report, the current-note event and the rebuild of the shown
//   bodies);
// - the gallery: 300 pictures paged through from the first to the last, one turn a
//   frame (each turn asks for the new pictures; the resources complete them at the
//   start of the next frame);
// - the question's cloud: 200 drag events (one second of dragging) across the view.
// Counters: the mean and worst turn or event in microseconds (thread processor time),
// the most note bodies shown at once and the most loads in flight. Targets: a turn
// under 0.3 ms with at most three bodies or three loads in flight; a drag event under
// 5 us (Release).

#include "Configs/Configs.h"
#include "Configs/UI/DiaryConfig.h"
#include "Configs/UI/GalleryConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/PoolObjectExtentions.h"
#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/PagingScrollView.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Views/Diary/DiaryView.h"
#include "Views/Gallery/GalleryView.h"
#include "Views/IContextsInjectable.h"
#include "Views/PanelViewTemplates.h"
#include "Views/Questions/QuestionView.h"
#include "support/BenchSupport.h"
#include "support/TouchScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vorek;

// Everything a panel view needs, built from scratch for each iteration so that no pool or loaded
// picture carries over. The bench engine is the first member because the pool, further down, is
// created as a part of a scene object in it.
struct Panels {
    Panels() : bench("vorek-panels-bench")
    {
        Views::PanelViewTemplates::Register(templates);
        Contexts* all = &contexts;
        // Each object the pool makes gets the contexts injected into all its parts that ask for
        // them, before a view is bound. The lambda keeps the address of this object's contexts, so
        // a Panels must stay where it was constructed.
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([all](Platform::Engine::SceneObject& made) {
            std::vector<Views::IContextsInjectable*> injectables;
            made.GetPartsInChildren(injectables, true);
            for (auto* part : injectables) part->Inject(*all);
        }));
        // The deleter does nothing because the pool belongs to its scene object; the shared
        // pointer only lends it to the services.
        contexts.services->SetPool(std::shared_ptr<IPoolManager>(&pool, [](IPoolManager*) {}));
        contexts.services->SetConfigsService(configs);
    }

    // Returns the registered sample itself, not a copy; Bind pulls the view to be shown from it.
    // The name has to be one that Register added and View the type stored under it, as neither
    // result is checked.
    template <class View>
    View& Template(std::string_view name)
    {
        return *templates.Find(std::string(name))->PoolObject<View>();
    }
    // Pulls a view for the sample from the pool, activates it and only then ties it to the entity.
    // The reference returned is to the pooled object, which the caller does not own.
    template <class View>
    View& Bind(IPoolObject& sample, GameEntity& entity)
    {
        View* view = pool.Pull<View>(sample);
        view->sceneObject().SetActive(true);
        EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(Platform::Engine::SharedPart<IPoolObject>(*view),
                                                                 *contexts.game, entity);
        return *view;
    }

    Bench::BenchEngine bench;
    Contexts contexts;
    Platform::Tween::TweenManager tweens;
    Platform::Resources::Resources resources;
    Configs::ViewTemplates templates;
    PoolManager& pool = Platform::Engine::Objects().Create("Pool").AddPart<PoolManager>();
    std::shared_ptr<Configs::Configs> configs = std::make_shared<Configs::Configs>();
};

// Sums the processor time of this thread over single pieces of work, in microseconds. Works of
// 100, 200 and 600 us report a mean of 300 and a worst of 600; with nothing measured the mean is
// 0, not a division by zero.
struct Timing {
    double total = 0.0;
    double worst = 0.0;
    int count = 0;
    template <class Work>
    void Measure(Work&& work)
    {
        const double start = Bench::ThreadSeconds();
        work();
        const double spent = (Bench::ThreadSeconds() - start) * 1e6;
        total += spent;
        worst = std::max(worst, spent);
        ++count;
    }
    void Report(benchmark::State& state) const
    {
        // The counters are assigned and not added up, so after three iterations they show the
        // figures of the last one.
        state.counters["mean_us"] = count > 0 ? total / count : 0.0;
        state.counters["worst_us"] = worst;
    }
};

// Building the panel, the notes and the first turns lies inside the benchmark loop, so the time
// the library reports covers the setup too. The cost of a turn is read from the counters.
void DiaryPageTurns(benchmark::State& state)
{
    for (auto _ : state) {
        Panels panels;
        auto config = std::make_shared<Configs::DiaryConfig>();
        config->diaryView =
            Platform::Engine::SharedPart(panels.Template<Views::Diary::DiaryView>(Views::PanelViewTemplates::DiaryView));
        config->diaryViewNoteBodyView = Platform::Engine::SharedPart(
            panels.Template<Views::Diary::DiaryNoteBody>(Views::PanelViewTemplates::DiaryNoteBody));
        auto notes = std::make_shared<std::vector<std::shared_ptr<::DiaryNoteRDM>>>();
        for (int i = 0; i < 500; ++i) {
            // The 500 notes share 50 keys, so each config entry is written ten times with the same
            // content while the diary's list still grows to 500.
            const std::string key = "note" + std::to_string(i % 50);
            Configs::DiaryNoteConfig note;
            note.TitleKey = key + "_title";
            note.BodyKey = key + "_body";
            config->Notes.insert_or_assign(key, note);
            notes->push_back(std::make_shared<::DiaryNoteRDM>(::DiaryNoteRDM{key, {}, 0}));
        }
        panels.configs->DiaryConfig = config;
        GameEntity& diary = panels.contexts.game->CreateEntity();
        diary.AddDiary(notes);
        diary.AddDiaryCurrentNote(200);
        DiaryCurrentNoteEventSystem events(panels.contexts);
        auto& view = panels.Bind<Views::Diary::DiaryView>(*config->diaryView, diary);
        static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute();
        // The pools fill on the first turns.
        for (int page = 201; page < 204; ++page) {
            view.scrollSnap->ChangePage(page);
            static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute();
        }
        Timing timing;
        std::size_t bodies = 0;
        // Pages 204 to 303 make the 100 measured turns, after three unmeasured ones. If every turn
        // reaches the entity, the `current` counter ends at 303.
        for (int page = 204; page < 304; ++page) {
            // Both calls are timed together: ChangePage only reports the page, and the bodies are
            // rebuilt when the event system runs. Leaving out the second call would miss most of
            // what a turn does.
            timing.Measure([&] {
                view.scrollSnap->ChangePage(page);
                static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute();
            });
            bodies = std::max(bodies, view.viewedNotes.size());
        }
        timing.Report(state);
        state.counters["bodies_max"] = static_cast<double>(bodies);
        state.counters["current"] = diary.diaryCurrentNote().CurrentNode;
    }
}
BENCHMARK(DiaryPageTurns)->Unit(benchmark::kMillisecond)->Iterations(3);

// Starts with the gallery closed, opens it through Toggle and the state event, then pages through.
// The 300 pictures give 299 turns, pages 1 to 299, since the gallery starts on page 0.
void GalleryPaging(benchmark::State& state)
{
    for (auto _ : state) {
        Panels panels;
        auto config = std::make_shared<Configs::GalleryConfig>();
        config->GalleryObject = Platform::Engine::SharedPart(
            panels.Template<Views::Gallery::GalleryObject>(Views::PanelViewTemplates::GalleryObject));
        panels.configs->GalleryConfig = config;
        auto items = std::make_shared<std::vector<std::shared_ptr<::GalleryObjectData>>>();
        for (int i = 0; i < 300; ++i) {
            const std::string path = "GalleryArt/Base/" + std::to_string(i);
            panels.resources.AddSprite(path);
            items->push_back(std::make_shared<::GalleryObjectData>(::GalleryObjectData{path, {1024.0f, 768.0f}}));
        }
        GameEntity& gallery = panels.contexts.game->CreateEntity();
        gallery.AddGallery(items, 0);
        gallery.AddGalleryState(false);
        GalleryStateEventSystem events(panels.contexts);
        auto& view = panels.Bind<Views::Gallery::GalleryView>(
            panels.Template<Views::Gallery::GalleryView>(Views::PanelViewTemplates::GalleryView), gallery);
        view.Toggle();
        static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute();
        // Finishes the loads that opening asked for, so they are not counted as in flight on the
        // first measured turn.
        panels.resources.CompleteLoads();
        Timing timing;
        int inFlight = 0;
        for (int page = 1; page < 300; ++page) {
            timing.Measure([&] { view.scrollSnap->ChangePage(page); });
            // Read between the turn and CompleteLoads: after completion there would be nothing
            // pending to count. Completing the loads is left out of the timing, so the figures
            // cover the turn and its requests, not the arrival of pictures.
            inFlight = std::max(inFlight, panels.resources.pendingCount());
            panels.resources.CompleteLoads();
        }
        timing.Report(state);
        state.counters["in_flight_max"] = inFlight;
        state.counters["loaded"] = panels.resources.loadedCount();
    }
}
BENCHMARK(GalleryPaging)->Unit(benchmark::kMillisecond)->Iterations(3);

// Times single drag events on a question's cloud. The cloud is grabbed once before the timing
// starts, so the figures hold the moves alone.
void CloudDrag(benchmark::State& state)
{
    for (auto _ : state) {
        Panels panels;
        GameEntity& question = panels.contexts.game->CreateEntity();
        question.AddQuestion("Forest", "q", "question_yes", "question_no");
        auto& view = panels.Bind<Views::Questions::QuestionView>(
            panels.Template<Views::Questions::QuestionView>(Views::PanelViewTemplates::QuestionView), question);
        view.cloudControl.Grab();
        Timing timing;
        for (int i = 0; i < 200; ++i) {
            // Steps of 0.03 take the cloud from x = -3.0 at the first event to 2.97 at the 200th,
            // with y held at -2.5. The position differs at each event, so no move repeats the last
            // one.
            const float x = -3.0f + 0.03f * static_cast<float>(i);
            timing.Measure([&] { view.cloudControl.Move({x, -2.5f}); });
        }
        timing.Report(state);
    }
}
BENCHMARK(CloudDrag)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
