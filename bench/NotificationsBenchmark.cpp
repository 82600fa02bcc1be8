// What a pause and a resume cost the notifications: the pause schedules a mood batch
// of 50 cycled sub-queues (10 notifications each, so 500 with their records) and,
// in its own run, an interstitial pattern of 500 intervals drawn from a pool of 500
// keys; the resume cancels, judges and destroys 500 delivered mood notifications and
// tells the story. The platform only keeps what it is handed. Target: each well
// under 2 ms in a release build.
//
// A pause of the whole pause list over a game of 2,000 savable entities, up to the
// moment its save is handed to the writer thread, beside the save alone: what the
// pause path adds to the frame on top of the save's own encoding.

#include "Configs/Configs.h"
#include "Configs/Notifications/CycledNotificationsQueueSettings.h"
#include "Configs/Notifications/InterstitialNotificationsConfig.h"
#include "Configs/Notifications/NotificationSettings.h"
#include "Configs/Notifications/NotificationsConfig.h"
#include "Configs/Notifications/SimpleCycle.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Notifications/IGameNotificationsPlatform.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Systems/ApplicationPauseSystems/ApplicationPauseSystems.h"
#include "Systems/ApplicationPauseSystems/NotificationsFeature.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

using namespace Vorek::Configs;
using namespace Vorek::Configs::Notifications;
using Vorek::Platform::Core::DateTime;

// Holds a notification as plain fields in memory. Id, title, body, data, channel and delivery time
// are stored; subtitle, group, badge number, auto-cancel and both icons are accepted and dropped,
// so reading those gives empty or false. A pass therefore pays for making and filling a
// notification, with no device behind it.
class KeptNotification final : public IGameNotification {
public:
    std::optional<int> Id() const override { return id_; }
    void Id(std::optional<int> value) override { id_ = value; }
    std::string Title() const override { return title_; }
    void Title(std::string value) override { title_ = std::move(value); }
    std::string Body() const override { return body_; }
    void Body(std::string value) override { body_ = std::move(value); }
    std::optional<std::string> Subtitle() const override { return {}; }
    void Subtitle(std::optional<std::string>) override {}
    std::string Data() const override { return data_; }
    void Data(std::string value) override { data_ = std::move(value); }
    std::string Group() const override { return {}; }
    void Group(std::string) override {}
    std::optional<int> BadgeNumber() const override { return {}; }
    void BadgeNumber(std::optional<int>) override {}
    bool ShouldAutoCancel() const override { return false; }
    void ShouldAutoCancel(bool) override {}
    std::optional<DateTime> DeliveryTime() const override { return delivery_; }
    void DeliveryTime(std::optional<DateTime> value) override { delivery_ = value; }
    // Having an id is all that being scheduled means here. KeepingPlatform hands one out in
    // ScheduleNotification and clearing its list does not take it back, so a notification still
    // held elsewhere goes on answering true.
    bool Scheduled() const override { return id_.has_value(); }
    std::string SmallIcon() const override { return {}; }
    void SmallIcon(std::string) override {}
    std::string LargeIcon() const override { return {}; }
    void LargeIcon(std::string) override {}
    std::string DeliveredChannel() const override { return channel_; }
    void DeliveredChannel(std::string value) override { channel_ = std::move(value); }

private:
    std::optional<int> id_;
    std::string title_, body_, data_, channel_;
    std::optional<DateTime> delivery_;
};

// Stands in for the device: it hands out KeptNotification objects and lists what is scheduled. The
// received handler is dropped and there is no last notification, so no delivery or tap comes from
// this side; what a resume judges has to come from the game's own records and the clock. The list
// is public because the benchmarks count it after a pass.
class KeepingPlatform final : public IGameNotificationsPlatform {
public:
    HandlerId AddNotificationReceived(ReceivedHandler) override { return 1; }
    void RemoveNotificationReceived(HandlerId) override {}
    std::shared_ptr<IGameNotification> CreateNotification() override { return std::make_shared<KeptNotification>(); }
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) override
    {
        // Ids start at 1 and a cancel does not restart them, so they stay distinct over all
        // iterations of one World: a first pause of 500 takes 1 to 500, the next 501 to 1,000.
        notification->Id(++next_);
        scheduled.push_back(notification);
    }
    // A cancel by id leaves the list as it is; of the calls here, only
    // CancelAllScheduledNotifications empties it. The empty-list check in BM_ResumeClassify500
    // rests on that.
    void CancelNotification(int) override {}
    void DismissNotification(int) override {}
    void CancelAllScheduledNotifications() override { scheduled.clear(); }
    void DismissAllDisplayedNotifications() override {}
    std::shared_ptr<IGameNotification> GetLastNotification() override { return nullptr; }
    void OnForeground() override {}
    void OnBackground() override {}
    void InitPlatform() override {}

    std::vector<std::shared_ptr<IGameNotification>> scheduled;

private:
    int next_ = 0;
};

// Answers each key with itself, so no text table is needed and lookup costs next to nothing. The
// result refers to the caller's own argument: it lives no longer than the string passed in.
class KeyLocalization final : public ILocalization {
public:
    const std::string& Get(const std::string& key, Vorek::Language) const override { return key; }
};

// A small game with just the services the notifications feature needs, on a fake clock and in a
// temporary folder named after the benchmark and the process id, so runs side by side do not share
// files. MoodBatch or Interstitials gives it something to schedule; Pass then plays a pause or a
// resume.
struct World {
    explicit World(const char* name)
        : folder(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder);
        auto owned = std::make_unique<Vorek::Platform::Engine::FakeClock>(DateTime::FromParts(2024, 3, 10, 12, 0, 0));
        // The pointer is taken before the engine receives ownership below. It lets the benchmarks
        // move time by hand and is valid only as long as the engine is.
        clock = owned.get();
        engine = std::make_unique<Vorek::Platform::Engine::Engine>(Vorek::Platform::Engine::EngineSettings{
            .persistentDataPath = folder, .randomSeed = 5, .clock = std::move(owned)});
        auto& services = *contexts.services;
        services.ReplaceIdentifier(std::make_shared<Vorek::Bench::CountingIdentifiers>(), nullptr);
        services.ReplaceNotificationsService(platform);
        services.ReplaceLocalization(std::make_shared<KeyLocalization>());
        // Both configs start empty. MoodBatch and Interstitials fill them later through the same
        // shared objects, after the service has been handed over.
        configs->NotificationsConfig = std::make_shared<NotificationsConfig>();
        configs->InterstitialNotificationsConfig = std::make_shared<InterstitialNotificationsConfig>();
        services.ReplaceConfigsService(configs);
        auto points = std::make_shared<MoodPointsSet>();
        points->NotificationInRange = 1.0f;
        points->NotificationOverdue = 5.0f;
        contexts.calculations->ReplaceMoodPoints(points);
        // Built last, when the services and mood points are in the contexts. The sheduler entities
        // come later still, so the feature meets them for the first time in a pass and not in
        // Initialize.
        feature = std::make_unique<Vorek::Systems::ApplicationPauseSystems::NotificationsFeature>(contexts);
        feature->Initialize();
    }
    ~World()
    {
        // The feature was built over the contexts and goes while they and the engine still stand.
        // The folder is removed last, since it is the engine's data path.
        feature.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    // Plays one pause (true) or resume (false) through the notifications feature alone. The rest
    // of the pause list does not run here, so the observers' background and foreground marks are
    // set by hand before Execute and taken off after Cleanup, which leaves none over for the next
    // pass.
    void Pass(bool paused)
    {
        GameContext& game = *contexts.game;
        game.ReplaceApplicationPauseState(paused);
        for (GameEntity* observer : game.GetGroup(GameMatcher::ApplicationPauseObserver()).GetEntities()) {
            observer->isBackgrounded(paused);
            observer->isForegrounded(!paused);
        }
        feature->Execute();
        feature->Cleanup();
        // The group is read again and the first list is not reused: an observer destroyed during
        // the pass is not touched, and one created during it is unmarked too.
        for (GameEntity* observer : game.GetGroup(GameMatcher::ApplicationPauseObserver()).GetEntities()) {
            observer->isBackgrounded(false);
            observer->isForegrounded(false);
        }
    }

    // Lets go of what the story would have consumed: commands, events, analytics.
    void Clear()
    {
        // Left in place, these would pile up with every resume and later iterations would run over
        // a larger game than the first. The metric list is emptied but its component stays.
        for (LogicConfigEntity* command : contexts.logicConfig->GetEntities()) command->Destroy();
        for (GameEntity* event : contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) event->Destroy();
        if (contexts.calculations->hasMetricEvents()) contexts.calculations->metricEvents().Events->clear();
    }

    // Sets up one batch of subQueues * perQueue notifications. Each sub-queue holds perQueue / 2
    // settings and runs them for two cycles, so 50 and 10 give 50 * 5 * 2 = 500. perQueue has to
    // be even: 5 would give 2 settings and 4 notifications.
    void MoodBatch(int subQueues, int perQueue)
    {
        auto batch = std::make_shared<NotificationBatch>();
        batch->Cycles = 1;
        batch->Notifications = std::make_shared<NotificationQueueList>();
        for (int q = 0; q < subQueues; ++q) {
            auto queue = std::make_shared<CycledNotificationsQueueSettings>();
            queue->Cycles = 2;
            queue->Notifications = std::make_shared<NotificationQueueList>();
            for (int n = 0; n < perQueue / 2; ++n) {
                auto item = std::make_shared<NotificationSettings>();
                item->CustomTime = true;
                // These ten minutes are the 600 s that BM_ResumeClassify500 multiplies by 250 to
                // set its clock about halfway through 500 notifications. Changing one without the
                // other shifts the share that has fired by the resume.
                item->fireTime.Minutes = 10;
                item->ResponseWaitingTime.Minutes = 20;
                item->TitleKey = "title_" + std::to_string(n);
                queue->Notifications->push_back(item);
            }
            batch->Notifications->push_back(queue);
        }
        // The sheduler finds the batch by this name, so the two strings must agree. The observer
        // mark matters as well: Pass flags only entities that carry it.
        configs->NotificationsConfig->NotificationBatches.insert_or_assign("batch", batch);
        contexts.game->ReplaceMoodNotificationsSheduler("batch");
        contexts.game->moodNotificationsShedulerEntity()->isApplicationPauseObserver(true);
    }

    // Sets up a pattern with a single part of `intervals` cycles, 60 minutes each, and a pool of
    // `keys` title and body pairs. With 500 and 500 there are as many pairs as intervals, and the
    // pattern spans 500 hours. The names given to the sheduler must match the map keys used here.
    void Interstitials(int intervals, int keys)
    {
        auto pattern = std::make_shared<NotificationPattern>();
        auto part = std::make_shared<SimpleCycle>();
        part->Cycles = intervals;
        part->Minutes = 60;
        pattern->PatternParts.push_back(part);
        configs->InterstitialNotificationsConfig->patterns.insert_or_assign("pattern", pattern);
        auto pool = std::make_shared<InterstitialNotificationsConfig::KeyPool>();
        for (int k = 0; k < keys; ++k)
            pool->push_back({"title_" + std::to_string(k), "body_" + std::to_string(k)});
        configs->InterstitialNotificationsConfig->keyPools.insert_or_assign("pool", pool);
        InterstitialNotificationsConfig::GetInterstitialShedulerEntity(contexts).ReplaceInterstitialNotificationSheduler(
            "pattern", "pool");
    }

    std::filesystem::path folder;
    Vorek::Platform::Engine::FakeClock* clock = nullptr;
    std::unique_ptr<Vorek::Platform::Engine::Engine> engine;
    Contexts contexts;
    std::shared_ptr<Vorek::Configs::Configs> configs = std::make_shared<Vorek::Configs::Configs>();
    std::shared_ptr<KeepingPlatform> platform = std::make_shared<KeepingPlatform>();
    std::unique_ptr<Vorek::Systems::ApplicationPauseSystems::NotificationsFeature> feature;
};

// The instant World's constructor gives its clock as well, so setting Start again puts time back
// to where the world began.
const DateTime Start = DateTime::FromParts(2024, 3, 10, 12, 0, 0);

// Times the pause alone. The count check, the resume that undoes the pause and the clearing run
// with the timer stopped, so each iteration schedules the full 500 from the same state.
void BM_PauseMoodBatch(benchmark::State& state)
{
    World world("vorek-bench-notifications-mood");
    world.MoodBatch(50, 10);
    for (auto _ : state) {
        world.clock->Set(Start);
        world.Pass(true);
        state.PauseTiming();
        if (world.platform->scheduled.size() != 500) state.SkipWithError("not 500 scheduled");
        // One second on is well before the first ten-minute fire time, so this resume undoes a
        // pause in which nothing has been delivered yet.
        world.clock->Set(Start.AddSeconds(1));
        world.Pass(false); // clears the records
        // Taken off so that the next pause starts the batch afresh. It is removed without a check
        // because the pause just run is expected to have added it.
        world.contexts.game->moodNotificationsShedulerEntity()->RemoveMoodNotificationShedulerTimeData();
        world.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PauseMoodBatch)->Unit(benchmark::kMicrosecond);

// Times the interstitial pause with no mood batch present. No resume is played between iterations;
// only the platform's list is emptied, so that each check counts its own 500 and the pause state
// is set to true over true.
void BM_PauseInterstitials(benchmark::State& state)
{
    World world("vorek-bench-notifications-interstitial");
    world.Interstitials(500, 500);
    for (auto _ : state) {
        world.Pass(true);
        state.PauseTiming();
        if (world.platform->scheduled.size() != 500) state.SkipWithError("not 500 scheduled");
        world.platform->scheduled.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PauseInterstitials)->Unit(benchmark::kMicrosecond);

// Times the resume; the pause that fills the platform and the records is set up with the timer
// stopped. The clock stands at Start for the pause and 250 * 600 + 900 = 150,900 s later, nearly
// 42 hours, for the resume.
void BM_ResumeClassify500(benchmark::State& state)
{
    World world("vorek-bench-notifications-resume");
    world.MoodBatch(50, 10);
    GameEntity& vorek = world.contexts.game->CreateEntity();
    vorek.isVorekState(true);
    for (auto _ : state) {
        state.PauseTiming();
        world.clock->Set(Start);
        GameEntity& sheduler = *world.contexts.game->moodNotificationsShedulerEntity();
        // The check is needed for the first iteration, when no pause has run yet and there is no
        // time data to remove.
        if (sheduler.hasMoodNotificationShedulerTimeData()) sheduler.RemoveMoodNotificationShedulerTimeData();
        world.Pass(true);
        // Half fired and answered in time or late, half still to come.
        world.clock->Set(Start.AddSeconds(250 * 600 + 900));
        state.ResumeTiming();
        world.Pass(false);
        state.PauseTiming();
        // Proves that the timed resume did cancel: the pause above filled the list and nothing
        // else in this loop empties it.
        if (!world.platform->scheduled.empty()) state.SkipWithError("not cancelled");
        world.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResumeClassify500)->Unit(benchmark::kMicrosecond);

// The game as a pause finds it: 2,000 savable entities with what a story in
// progress carries, some of them pause observers, a mood batch of three and the
// interstitial scheduler; the save service and the whole pause list.
struct PauseListWorld {
    // The save service goes into the contexts before the pause list is built over them. The
    // snapshot of entities is taken last, after Initialize, so whatever the list creates for
    // itself counts as part of the game and survives Reset.
    explicit PauseListWorld(int entities) : world("vorek-bench-notifications-pause-list")
    {
        Contexts& contexts = world.contexts;
        contexts.services->ReplaceSaveLoadService(save);
        world.MoodBatch(1, 4);
        world.contexts.game->moodNotificationsShedulerEntity()->isSavableEntity(true);
        world.Interstitials(3, 3);
        for (int i = 0; i < entities; ++i) AddEntity(i);
        GameEntity& vorek = contexts.game->CreateEntity();
        vorek.isVorekState(true);
        vorek.isSavableEntity(true);
        pauseList = std::make_unique<Vorek::Systems::ApplicationPauseSystems::ApplicationPauseSystems>(contexts);
        pauseList->Initialize();
        for (GameEntity* entity : contexts.game->GetEntities()) kept.insert(entity);
    }

    // Gives entity i a share of components by its index, so the same game is built each time.
    // Every entity has an id, a position and a tag; every second adds rotation, scale, order and a
    // localization key; every fourth adds counters. Entity 40 has them all, with position (20,
    // -10, 4), order 40 and counters of 40 taps and 80 rubs.
    void AddEntity(int i)
    {
        const auto n = static_cast<float>(i);
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.isSavableEntity(true);
        entity.AddUnsavableId(static_cast<std::uint64_t>(100000 + i));
        entity.AddPosition({n * 0.5f, -n * 0.25f, 0.1f * n});
        entity.AddTag("object_" + std::to_string(i));
        if (i % 2 == 0) {
            entity.AddRotation({0.0f, 0.0f, n});
            entity.AddScale({1.0f, 1.0f, 1.0f});
            entity.AddOrderInLayer(i % 50, 10);
            entity.AddLocalizationKey("story.room" + std::to_string(i % 12) + ".line" + std::to_string(i));
        }
        if (i % 4 == 0) {
            auto counters = std::make_shared<Vorek::Platform::Core::OrderedMap<std::string, int>>();
            counters->insert_or_assign("taps", i);
            counters->insert_or_assign("rubs", i * 2);
            entity.AddCustomActionsCounter(counters);
        }
        // Among 2,000 entities this marks 50 observers, each of which also carries the counters,
        // since 40 is a multiple of 4.
        if (i % 40 == 0) entity.isApplicationPauseObserver(true);
    }

    // Runs the whole pause list. Unlike World::Pass it sets no background or foreground marks
    // itself and clears none afterwards.
    void Pass(bool paused)
    {
        world.contexts.game->ReplaceApplicationPauseState(paused);
        pauseList->Execute();
        pauseList->Cleanup();
    }

    // Back to the state before the pause: the resume judges and removes the records;
    // what it made for the story and the start messages goes.
    void Reset()
    {
        // Waits first, so the writer thread is done with the last save before the game changes and
        // does not run on into the next timed pass.
        save->WaitUntilWritten();
        world.clock->Set(Start.AddSeconds(60));
        Pass(false);
        world.Clear();
        // Entities are told apart by address against the snapshot. This holds as long as a pass
        // leaves the original ones alive; the count check in BM_PauseListPass would show a missing
        // one as well as an extra one.
        for (GameEntity* entity : world.contexts.game->GetEntities())
            if (!kept.contains(entity)) entity->Destroy();
        GameEntity& sheduler = *world.contexts.game->moodNotificationsShedulerEntity();
        if (sheduler.hasMoodNotificationShedulerTimeData()) sheduler.RemoveMoodNotificationShedulerTimeData();
        world.clock->Set(Start);
    }

    // The order of members matters. World comes first, so the engine is up before the save service
    // is made, and the pause list, declared later, is destroyed before the contexts it works on.
    World world;
    std::shared_ptr<Vorek::Services::SaveLoadService::SaveLoadService> save =
        std::make_shared<Vorek::Services::SaveLoadService::SaveLoadService>();
    std::unique_ptr<Vorek::Systems::ApplicationPauseSystems::ApplicationPauseSystems> pauseList;
    std::unordered_set<GameEntity*> kept;
};

// Times one pause of the full list and puts the game back with the timer stopped. The argument,
// 2,000, is the number of entities from AddEntity; the sheduler and Vorek entities come on top.
void BM_PauseListPass(benchmark::State& state)
{
    PauseListWorld pause(static_cast<int>(state.range(0)));
    const auto before = pause.world.contexts.game->count();
    for (auto _ : state) {
        pause.Pass(true);
        state.PauseTiming();
        // MoodBatch(1, 4) makes one sub-queue of 2 settings over 2 cycles, hence 4. The three
        // interstitials set up beside it must not add to the list, or the check fails.
        if (pause.world.platform->scheduled.size() != 4) state.SkipWithError("not the batch's 4 scheduled");
        pause.Reset();
        if (pause.world.contexts.game->count() != before) state.SkipWithError("the reset left entities");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PauseListPass)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The save of the same game alone: encoding and the hand-over to the writer.
void BM_PauseListSaveAlone(benchmark::State& state)
{
    // The same world as in BM_PauseListPass, so the two times can be subtracted. No pause runs
    // here, so nothing has to be reset; waiting for the writer with the timer stopped keeps one
    // save from overlapping the next.
    PauseListWorld pause(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pause.save->SaveState(pause.world.contexts, Vorek::Services::SaveLoadService::SaveLoadService::MainState);
        state.PauseTiming();
        pause.save->WaitUntilWritten();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PauseListSaveAlone)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
