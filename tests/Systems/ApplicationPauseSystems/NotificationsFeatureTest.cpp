#include "Configs/Configs.h"
#include "Configs/Notifications/InterstitialNotificationsConfig.h"
#include "Configs/Notifications/NotificationSettings.h"
#include "Configs/Notifications/NotificationsConfig.h"
#include "Configs/Notifications/SimpleCycle.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "LogicConfig/LogicConfigMatcher.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Notifications/IGameNotificationsPlatform.h"
#include "Systems/ApplicationPauseSystems/CloseDiarySystem.h"
#include "Systems/ApplicationPauseSystems/NotificationsFeature.h"
#include "Systems/ApplicationPauseSystems/SheduleDiaryNotificationsSystem.h"
#include "Systems/ApplicationPauseSystems/SheduleInterstitialNotificationsSystem.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <map>
#include <stdexcept>

namespace {

using Vorek::Platform::Core::DateTime;
using Vorek::Platform::Engine::LogLevel;
using namespace Vorek::Configs;
using namespace Vorek::Configs::Notifications;

// A notification as the recording platform keeps it.
class RecordedNotification final : public IGameNotification {
public:
    std::optional<int> Id() const override { return id_; }
    void Id(std::optional<int> value) override { id_ = value; }
    std::string Title() const override { return title_; }
    void Title(std::string value) override { title_ = std::move(value); }
    std::string Body() const override { return body_; }
    void Body(std::string value) override { body_ = std::move(value); }
    std::optional<std::string> Subtitle() const override { return subtitle_; }
    void Subtitle(std::optional<std::string> value) override { subtitle_ = std::move(value); }
    std::string Data() const override { return data_; }
    void Data(std::string value) override { data_ = std::move(value); }
    std::string Group() const override { return group_; }
    void Group(std::string value) override { group_ = std::move(value); }
    std::optional<int> BadgeNumber() const override { return badge_; }
    void BadgeNumber(std::optional<int> value) override { badge_ = value; }
    bool ShouldAutoCancel() const override { return autoCancel_; }
    void ShouldAutoCancel(bool value) override { autoCancel_ = value; }
    std::optional<DateTime> DeliveryTime() const override { return delivery_; }
    void DeliveryTime(std::optional<DateTime> value) override { delivery_ = value; }
    bool Scheduled() const override { return scheduled; }
    std::string SmallIcon() const override { return smallIcon_; }
    void SmallIcon(std::string value) override { smallIcon_ = std::move(value); }
    std::string LargeIcon() const override { return largeIcon_; }
    void LargeIcon(std::string value) override { largeIcon_ = std::move(value); }
    std::string DeliveredChannel() const override { return channel_; }
    void DeliveredChannel(std::string value) override { channel_ = std::move(value); }

    // Public so that RecordingPlatform can set it; the interface offers a getter but no setter,
    // and the flag turns true when the platform takes the notification.
    bool scheduled = false;

private:
    std::optional<int> id_;
    std::string title_, body_, data_, group_, smallIcon_, largeIcon_, channel_;
    std::optional<std::string> subtitle_;
    std::optional<int> badge_;
    bool autoCancel_ = false;
    std::optional<DateTime> delivery_;
};

// Records what the game asks of the platform.
class RecordingPlatform final : public IGameNotificationsPlatform {
public:
    // Handler ids count up from 1, because the counter is raised before it is used, so a returned
    // id cannot be mistaken for the initial 0. Removal erases by the same id, which makes the
    // map's size the number of handlers still registered.
    HandlerId AddNotificationReceived(ReceivedHandler handler) override
    {
        handlers.emplace(++nextHandler_, std::move(handler));
        return nextHandler_;
    }
    void RemoveNotificationReceived(HandlerId handler) override { handlers.erase(handler); }
    std::shared_ptr<IGameNotification> CreateNotification() override { return std::make_shared<RecordedNotification>(); }
    // Ids are the platform's to give: a notification that arrives with one makes the test fail by
    // exception, and the same object handed over twice fails too, since the first call has already
    // numbered it. The numbers run from 1 in scheduling order.
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) override
    {
        if (notification->Id().has_value()) throw std::logic_error("the game gives no ids");
        notification->Id(++nextId_);
        // The unchecked cast relies on the notification having come from CreateNotification, which
        // makes nothing but RecordedNotification objects.
        static_cast<RecordedNotification&>(*notification).scheduled = true;
        scheduled.push_back(notification);
    }
    void CancelNotification(int) override {}
    void DismissNotification(int) override {}
    // Counts the call and leaves the scheduled list as it is. A test that pauses a second time
    // therefore has to clear that list itself, or the offsets of both pauses run together.
    void CancelAllScheduledNotifications() override { ++cancelAll; }
    void DismissAllDisplayedNotifications() override { ++dismissAll; }
    std::shared_ptr<IGameNotification> GetLastNotification() override { return last; }
    void OnForeground() override {}
    void OnBackground() override {}
    void InitPlatform() override { ++inits; }

    std::vector<std::shared_ptr<IGameNotification>> scheduled;
    std::map<HandlerId, ReceivedHandler> handlers;
    // What the platform reports as the notification that launched or resumed the game. It stays
    // null until a test sets it and is not cleared by reading, so later resumes see the same one
    // again.
    std::shared_ptr<IGameNotification> last;
    int cancelAll = 0;
    int dismissAll = 0;
    int inits = 0;

private:
    int nextId_ = 0;
    HandlerId nextHandler_ = 0;
};

// A few texts; any other key answers itself.
class SmallLocalization final : public ILocalization {
public:
    // Returns a reference, so the table is static and outlives the call. For an unknown key the
    // reference is to the caller's own string and lives only as long as that does. Thanks to this
    // fallback "a_title" comes back as "a_title", and the interstitial test can tell which pair
    // was drawn.
    const std::string& Get(const std::string& key, Vorek::Language) const override
    {
        static const std::map<std::string, std::string> texts{
            {"notification_default_title", "Vorek"},  {"notification_default_body", "Come back"},
            {"diary_title", "A new note"},            {"diary_body", "{0}, read it"},
            {"broken_body", "{1} wrote"},             {"mood_title", "Hey"},
        };
        const auto found = texts.find(key);
        return found == texts.end() ? key : found->second;
    }
};

// Answers the integer draws in order; fails on a draw it was not given.
class QueuedInts final : public Vorek::Platform::Engine::Random::Source {
public:
    // The values are consumed from the front, one per draw, and a test must supply at least as
    // many as the code under test will ask for.
    explicit QueuedInts(std::initializer_list<int> values) : values_(values) {}
    float Range(float, float) override { throw std::logic_error("no float draw expected"); }
    int Range(int min, int max) override
    {
        if (values_.empty()) throw std::logic_error("no int draw left");
        const int value = values_.front();
        values_.pop_front();
        // The upper bound is exclusive: with bounds 0 and 2, the values 0 and 1 pass and 2 throws.
        // A queued value that no longer fits the shrinking pool thus shows up at once.
        if (value < min || value >= max) throw std::logic_error("draw outside [min, max)");
        bounds.push_back(max);
        return value;
    }
    // The upper bound of each accepted draw, in order. It shows how many choices were open at that
    // moment, which the drawn value alone would not tell.
    std::vector<int> bounds;

private:
    std::deque<int> values_;
};

// Builds one queue entry with its own times. In a batch fireSeconds counts from the previous
// notification's fire time, or from the pause for the first, while waitSeconds is how long after
// firing an answer still counts as in time. The wait does not push later entries back.
std::shared_ptr<NotificationSettings> Custom(int fireSeconds, int waitSeconds, std::string title = "")
{
    auto item = std::make_shared<NotificationSettings>();
    item->CustomTime = true;
    item->fireTime.Seconds = fireSeconds;
    item->ResponseWaitingTime.Seconds = waitSeconds;
    item->TitleKey = std::move(title);
    return item;
}

// A game context with the platform, the localization and the configs as services,
// the notifications feature and its pause passes. The observers' flags are set
// here as the pause list's first system sets them.
class Rig {
public:
    // The feature member is constructed before this body runs, but Initialize is called last, when
    // the platform, localization, configs and mood points are all registered for it to find.
    Rig()
    {
        auto& services = *world.contexts.services;
        services.ReplaceNotificationsService(platform);
        services.ReplaceLocalization(std::make_shared<SmallLocalization>());
        world.configs.NotificationsConfig = std::make_shared<NotificationsConfig>();
        world.configs.InterstitialNotificationsConfig = std::make_shared<InterstitialNotificationsConfig>();
        // An aliasing shared_ptr with an empty owner: it points at the world's configs without
        // owning them, so releasing the service deletes nothing. The pointer stays valid because
        // the world holds the configs for as long as the Rig lives.
        services.ReplaceConfigsService(std::shared_ptr<Vorek::Configs::Configs>(std::shared_ptr<void>(), &world.configs));
        auto points = std::make_shared<MoodPointsSet>();
        // Small round numbers that keep results easy to tell apart: 3 for an answer in time, 8 to
        // be shared among a batch's notifications when they are overdue.
        points->NotificationInRange = 3.0f;
        points->NotificationOverdue = 8.0f;
        world.contexts.calculations->ReplaceMoodPoints(points);
        feature.Initialize();
    }

    GameContext& game() { return *world.contexts.game; }
    DateTime Start() const { return Vorek::Testing::FrameTestWorld::StartTime(); }

    // One run of the feature under a given pause state. The state and the observers' flags must be
    // in place before Execute, since the systems read them there. An entity that is not marked as
    // a pause observer gets neither flag.
    void Pass(bool paused)
    {
        game().ReplaceApplicationPauseState(paused);
        for (GameEntity* observer : game().GetGroup(GameMatcher::ApplicationPauseObserver()).GetEntities()) {
            observer->isBackgrounded(paused);
            observer->isForegrounded(!paused);
        }
        feature.Execute();
        feature.Cleanup();
        // The group is asked again here, not reused from the first loop, because the pass creates
        // records that are observers and destroys judged ones. Clearing the flags keeps one pass
        // from leaking into the next.
        for (GameEntity* observer : game().GetGroup(GameMatcher::ApplicationPauseObserver()).GetEntities()) {
            observer->isBackgrounded(false);
            observer->isForegrounded(false);
        }
    }
    void Pause() { Pass(true); }
    void Resume() { Pass(false); }

    // Names the batch to schedule and marks the holder as a pause observer, without which Pass
    // would not flag it. The batch itself comes from AddBatch; a scheduler may exist with no such
    // batch, as the test without pending notifications shows.
    GameEntity& MoodSheduler(const std::string& batch)
    {
        game().ReplaceMoodNotificationsSheduler(batch);
        GameEntity& sheduler = *game().moodNotificationsShedulerEntity();
        sheduler.isApplicationPauseObserver(true);
        return sheduler;
    }
    // Cycles repeats the whole item list: two items with two cycles give four notifications.
    // Adding a batch under a name already present replaces the old one.
    void AddBatch(const std::string& name, int cycles, NotificationQueueList items)
    {
        auto batch = std::make_shared<NotificationBatch>();
        batch->Cycles = cycles;
        batch->Notifications = std::make_shared<NotificationQueueList>(std::move(items));
        world.configs.NotificationsConfig->NotificationBatches.insert_or_assign(name, batch);
    }
    // The notes are default-constructed, since the tests depend on how many there are and not on
    // their contents.
    GameEntity& Diary(int notes)
    {
        GameEntity& diary = game().CreateEntity();
        auto list = std::make_shared<std::vector<std::shared_ptr<DiaryNoteRDM>>>();
        for (int i = 0; i < notes; ++i) list->push_back(std::make_shared<DiaryNoteRDM>());
        diary.AddDiary(list);
        diary.isApplicationPauseObserver(true);
        return diary;
    }
    // Each entry of minutes becomes one pattern part, counted from the part before it, so {60, 60}
    // fires 3600 and 7200 seconds after the pause. Each pool entry "a" becomes the key pair
    // "a_title" and "a_body". The pool is always stored under the name "pool".
    void Interstitial(const std::string& patternName, std::vector<float> minutes, std::vector<std::string> pool)
    {
        auto pattern = std::make_shared<NotificationPattern>();
        for (float m : minutes) {
            auto part = std::make_shared<SimpleCycle>();
            part->Minutes = m;
            pattern->PatternParts.push_back(part);
        }
        world.configs.InterstitialNotificationsConfig->patterns.insert_or_assign(patternName, pattern);
        auto keys = std::make_shared<InterstitialNotificationsConfig::KeyPool>();
        for (const std::string& key : pool) keys->push_back({key + "_title", key + "_body"});
        world.configs.InterstitialNotificationsConfig->keyPools.insert_or_assign("pool", keys);
        InterstitialNotificationsConfig::GetInterstitialShedulerEntity(world.contexts)
            .ReplaceInterstitialNotificationSheduler(patternName, "pool");
    }

    // Offsets of the scheduled delivery times from `from`, in seconds.
    std::vector<double> Offsets(DateTime from) const
    {
        std::vector<double> offsets;
        // Kept in scheduling order and not sorted, so a comparison checks the order as well. A
        // scheduled notification must carry a delivery time, because the optional is dereferenced
        // unchecked.
        for (const auto& n : platform->scheduled) offsets.push_back(n->DeliveryTime()->SecondsSince(from));
        return offsets;
    }
    // The per-notification entities that a pause leaves behind for the next resume to judge. Both
    // components are required, which keeps the scheduler entity out of the result.
    std::vector<GameEntity*> Records()
    {
        return game().GetGroup(GameMatcher::AllOf({&GameMatcher::NotificationData(), &GameMatcher::MoodNotificationsDate()}))
            .GetEntities(recordsBuffer_);
    }
    // The game logic events raised, with the response type their target carries.
    std::vector<std::pair<GameLogicEvent, NotificationResponseType>> StartEvents()
    {
        // An event names its target by unsavable id, so the response type has to be looked up by
        // matching that id among the entities that carry one. Events of other types are skipped,
        // as the same group may hold them.
        std::vector<std::pair<GameLogicEvent, NotificationResponseType>> events;
        for (GameEntity* event : game().GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) {
            const auto type = event->gameLogicEvent().EventType;
            if (type != GameLogicEvent::EarlyGameStart && type != GameLogicEvent::AfterNotificationGameStart) continue;
            GameEntity* target = nullptr;
            for (GameEntity* candidate : game().GetGroup(GameMatcher::NotificationEventResponseType()).GetEntities())
                if (candidate->hasUnsavableId() && candidate->unsavableId().Value == event->gameLogicEvent().TriggeredEntityId)
                    target = candidate;
            // A non-fatal check: an event without a target fails the test but is left out of the
            // list, so the null pointer is not followed.
            EXPECT_NE(target, nullptr);
            if (target) events.emplace_back(type, target->notificationEventResponseType().Type);
        }
        return events;
    }
    std::vector<double> SentTimes()
    {
        std::vector<double> times;
        // The metric component may be absent when nothing has been reported; that reads as an
        // empty list and not as an error.
        if (!world.contexts.calculations->hasMetricEvents()) return times;
        for (const auto& event : *world.contexts.calculations->metricEvents().Events)
            if (auto* sent = dynamic_cast<Vorek::Metrics::Events::EnterTimeAfterNotificationSheduledEvent*>(event.get()))
                times.push_back(sent->time);
        return times;
    }

    // Declaration order matters: the feature is built from the world's contexts, so the world must
    // come first, and it is also destroyed after the feature.
    Vorek::Testing::FrameTestWorld world;
    std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
    Vorek::Systems::ApplicationPauseSystems::NotificationsFeature feature{world.contexts};

private:
    std::vector<GameEntity*> recordsBuffer_;
};

// Inheriting from Rig lets a test body call Pause or AddBatch without a prefix and gives each test
// a new world. Tests that need several worlds in one body create Rig objects themselves.
class NotificationsFeatureTest : public ::testing::Test, protected Rig {};

// No pass is run here: the Rig constructor has already called Initialize, and this checks what
// that call did to the platform.
TEST_F(NotificationsFeatureTest, InitialisesThePlatformOnceWithItsHandler)
{
    EXPECT_EQ(platform->inits, 1);
    EXPECT_EQ(platform->handlers.size(), 1u);
}

TEST_F(NotificationsFeatureTest, PauseSchedulesTheMoodBatchWithRecords)
{
    MoodSheduler("batch");
    AddBatch("batch", 2, {Custom(60, 30, "mood_title"), Custom(120, 10)});
    Pause();

    // Fire times chain from one notification to the next, across cycles too: 60, 60 + 120 = 180,
    // 180 + 60 = 240, 240 + 120 = 360. The waits of 30 and 10 seconds do not enter the sum.
    EXPECT_EQ(Offsets(Start()), (std::vector<double>{60, 180, 240, 360}));
    ASSERT_EQ(platform->scheduled.size(), 4u);
    EXPECT_EQ(platform->scheduled[0]->Title(), "Hey");
    // The second item was given no title key and neither item a body key, so the localized
    // defaults appear.
    EXPECT_EQ(platform->scheduled[1]->Title(), "Vorek");
    EXPECT_EQ(platform->scheduled[1]->Body(), "Come back");
    for (const auto& n : platform->scheduled) {
        EXPECT_EQ(n->DeliveredChannel(), "Vorek");
        EXPECT_EQ(n->Data(), "");
    }
    const auto records = Records();
    ASSERT_EQ(records.size(), 4u);
    for (GameEntity* record : records) {
        EXPECT_TRUE(record->isSavableEntity() && record->isApplicationPauseObserver());
        EXPECT_EQ(record->moodNotificationsDate().NotificationSheduledTime, Start());
        EXPECT_EQ(record->moodNotificationPoints().Good, 3.0f);
        // The overdue penalty is split over the notifications, 8 / 4 = 2 each, so ignoring the
        // whole batch costs 8 in total. The reward for an answer in time is not split and stays 3.
        EXPECT_EQ(record->moodNotificationPoints().Bad, 8.0f / 4.0f);
    }
    GameEntity& sheduler = *game().moodNotificationsShedulerEntity();
    ASSERT_TRUE(sheduler.hasMoodNotificationShedulerTimeData());
    EXPECT_EQ(sheduler.moodNotificationShedulerTimeData().FirstSheduledTime, "03/10/2024 12:00:00");
    EXPECT_TRUE(sheduler.isShedulerHasNotifications());
}

// The divisor is the number of notifications after expansion: 3 cycles of one item plus one plain
// item make 4, hence 2 points each. Counting the two queue entries instead would give 4.
TEST_F(NotificationsFeatureTest, CycledSubQueueSharesTheOverduePointsOverEveryNotification)
{
    MoodSheduler("batch");
    auto queue = std::make_shared<CycledNotificationsQueueSettings>();
    queue->Cycles = 3;
    queue->Notifications = std::make_shared<NotificationQueueList>(NotificationQueueList{Custom(60, 60)});
    AddBatch("batch", 1, {queue, Custom(60, 60)});
    Pause();
    const auto records = Records();
    ASSERT_EQ(records.size(), 4u);
    for (GameEntity* record : records) EXPECT_EQ(record->moodNotificationPoints().Bad, 8.0f / 4.0f);
}

TEST(NotificationsFeatureResumeTest, ResumeCancelsAndJudgesTheAnswersBothEndsIncluded)
{
    // The judged type shows in the mood change: Love for InRange, Shark for Overdue,
    // none for Early. The story's event names only answers whose fire time lies
    // strictly before the opening, so an answer at the very fire time counts as in
    // time for the mood and as an early start for the story.
    struct Case {
        double openedAfter; // seconds after the pause; the notification fires at 100, in time until 160
        int moodParameter;  // -1: no mood change
        GameLogicEvent event;
        NotificationResponseType type;
    };
    // One second either side of the limits and the limits themselves: the window runs from 100 to
    // 100 + 60 = 160, so 99 is still early and 161 is the first second too late.
    const Case cases[] = {
        {99, -1, GameLogicEvent::EarlyGameStart, NotificationResponseType::Early},
        {100, GameComponentsLookup::Love, GameLogicEvent::EarlyGameStart, NotificationResponseType::Early},
        {160, GameComponentsLookup::Love, GameLogicEvent::AfterNotificationGameStart, NotificationResponseType::InRange},
        {161, GameComponentsLookup::Shark, GameLogicEvent::AfterNotificationGameStart, NotificationResponseType::Overdue},
    };
    for (const Case& c : cases) {
        // A new Rig per case, because the clock, the platform's counters, the events and the mood
        // commands would otherwise carry over from the case before.
        Rig rig;
        GameEntity& vorek = rig.game().CreateEntity();
        // Mood changes are addressed to the entity with this state; without one none are made, as
        // a later test checks.
        vorek.isVorekState(true);
        rig.MoodSheduler("batch");
        rig.AddBatch("batch", 1, {Custom(100, 60)});
        rig.Pause();
        ASSERT_EQ(rig.Records().size(), 1u);
        rig.world.clock().Set(rig.Start().AddSeconds(c.openedAfter));
        rig.Resume();

        // One call over the pause and the resume together, so a second cancel in either pass would
        // break the count.
        EXPECT_EQ(rig.platform->cancelAll, 1) << c.openedAfter;
        EXPECT_EQ(rig.platform->dismissAll, 1) << c.openedAfter;
        const auto expected = std::vector<std::pair<GameLogicEvent, NotificationResponseType>>{{c.event, c.type}};
        EXPECT_EQ(rig.StartEvents(), expected) << c.openedAfter;
        EXPECT_TRUE(rig.Records().empty()) << "judged records are destroyed";
        // The reported value is the time between the pause that scheduled the batch and this
        // opening, in seconds, whatever the judgement was.
        EXPECT_EQ(rig.SentTimes(), std::vector<double>{c.openedAfter});

        std::vector<std::pair<int, float>> changes;
        for (LogicConfigEntity* command :
             rig.world.contexts.logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand()).GetEntities()) {
            EXPECT_EQ(command->changeMoodParamCommand().ComponentContainerId, vorek.unsavableId().Value);
            changes.emplace_back(command->changeMoodParamCommand().ParamComponentIndex,
                                 command->changeMoodParamCommand().Value);
        }
        std::vector<std::pair<int, float>> expectedChanges;
        if (c.moodParameter == GameComponentsLookup::Love) expectedChanges.emplace_back(c.moodParameter, 3.0f);
        // The batch holds a single notification, so its share of the overdue points is the full 8
        // / 1 = 8.
        if (c.moodParameter == GameComponentsLookup::Shark) expectedChanges.emplace_back(c.moodParameter, 8.0f);
        EXPECT_EQ(changes, expectedChanges) << c.openedAfter;
        // One sound command goes with each mood change, and an early opening has neither.
        EXPECT_EQ(rig.world.contexts.logicConfig->GetGroup(LogicConfigMatcher::PlayMoodSoundCommand()).count(),
                  static_cast<int>(expectedChanges.size()));
    }
}

TEST_F(NotificationsFeatureTest, StartEventCarriesTheLatestFiredAnswer)
{
    MoodSheduler("batch");
    // Fire at 100, 200, 300, each in time for 10 s.
    AddBatch("batch", 1, {Custom(100, 10), Custom(100, 10), Custom(100, 10)});
    Pause();
    // At 205 the first window (100 to 110) has passed, the second (200 to 210) is open and the
    // third has not fired. The second is the latest to have fired, so its type goes into the one
    // start event, and the early record is destroyed along with the others.
    world.clock().Set(Start().AddSeconds(205)); // overdue, in range, early
    Resume();
    EXPECT_EQ(StartEvents(), (std::vector<std::pair<GameLogicEvent, NotificationResponseType>>{
                                 {GameLogicEvent::AfterNotificationGameStart, NotificationResponseType::InRange}}));
    EXPECT_TRUE(Records().empty());
}

// No pause has run, so there is no record and no stored scheduling time. The opening still raises
// a start event, and the metric reports -1 in place of a duration.
TEST_F(NotificationsFeatureTest, ResumeWithBatchAndNothingPendingCountsAsOverdue)
{
    MoodSheduler("batch");
    Resume();
    EXPECT_EQ(StartEvents(), (std::vector<std::pair<GameLogicEvent, NotificationResponseType>>{
                                 {GameLogicEvent::AfterNotificationGameStart, NotificationResponseType::Overdue}}));
    EXPECT_EQ(SentTimes(), std::vector<double>{-1.0});
}

// The opening at 120 is in time and would earn mood points, but no entity carries the Vorek state.
// The missing target must suppress the mood command alone and not the start event.
TEST_F(NotificationsFeatureTest, WithoutVorekAnswersChangeNoMoodButTheStoryHearsOfThem)
{
    MoodSheduler("batch");
    AddBatch("batch", 1, {Custom(100, 60)});
    Pause();
    world.clock().Set(Start().AddSeconds(120));
    Resume();
    EXPECT_EQ(world.contexts.logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand()).count(), 0);
    EXPECT_EQ(StartEvents().size(), 1u);
}

TEST_F(NotificationsFeatureTest, LaterPauseMovesTheChainBackByTheLastOpening)
{
    GameEntity& sheduler = MoodSheduler("batch");
    AddBatch("batch", 1, {Custom(3600, 7200), Custom(3 * 3600, 3600)});
    Pause();
    // Two hours in, the first notification (fires after 1 hour, in time until hour 3) counts as
    // answered, while the second, due at 1 + 3 = 4 hours, is still to come.
    world.clock().Set(Start().AddSeconds(2 * 3600));
    Resume();
    EXPECT_EQ(sheduler.moodNotificationShedulerTimeData().ApplicationOpenedLastTime, "03/10/2024 14:00:00");
    world.clock().Set(Start().AddSeconds(2.5 * 3600));
    platform->scheduled.clear();
    Pause();
    // Counted from the second pause at 2.5 hours and moved back by the 2 hours between first
    // scheduling and last opening, the chain lands at 2.5 + 1 - 2 = 1.5 and 2.5 + 4 - 2 = 4.5
    // hours. The first already lies in the past and is not scheduled.
    EXPECT_EQ(Offsets(Start()), std::vector<double>{4.5 * 3600});
    // The later pause keeps the first scheduling time; the shift is measured from it, so
    // overwriting it would restart the chain.
    EXPECT_EQ(sheduler.moodNotificationShedulerTimeData().FirstSheduledTime, "03/10/2024 12:00:00");
}

TEST_F(NotificationsFeatureTest, UnparsableStoredDatesAreLoggedAndTreatedAsAbsent)
{
    GameEntity& sheduler = MoodSheduler("batch");
    // Neither text is a valid date: one is no date at all, the other has numbers out of range.
    sheduler.AddMoodNotificationShedulerTimeData("batch", "not a date", "13/45/2024 99:00:00");
    AddBatch("batch", 1, {Custom(60, 60)});
    Pause();
    EXPECT_TRUE(world.log().Contains("Cant parse: not a date", LogLevel::Error));
    EXPECT_EQ(Offsets(Start()), std::vector<double>{60}) << "the chain is not moved";

    world.clock().Set(Start().AddSeconds(90));
    // Emptied so that the next check can only be met by the resume logging the problem itself, not
    // by the message from the pause.
    world.log().Clear();
    Resume();
    EXPECT_TRUE(world.log().Contains("Cant parse: not a date", LogLevel::Error));
    // With no usable scheduling time the metric falls back to -1, as when nothing had been
    // scheduled, yet the pending record is still judged and raises its event.
    EXPECT_EQ(SentTimes(), std::vector<double>{-1.0});
    EXPECT_EQ(StartEvents().size(), 1u);
}

TEST_F(NotificationsFeatureTest, DiaryRemindersAfterANoteSuppressInterstitials)
{
    GameEntity& diary = Diary(1);
    diary.AddDiaryNotificationSheduler(std::make_shared<DiaryNotificationsConfig>(
        DiaryNotificationsConfig{"diary_title", "diary_body", "Ann"}));
    // Having a reminder scheduler is not enough: this flag decides whether a pause schedules the
    // reminders, and the second half of the test turns it off while the scheduler stays.
    diary.isActiveSheduler(true);
    Interstitial("hourly", {60, 60}, {"a", "b"});
    Pause();

    EXPECT_EQ(Offsets(Start()), (std::vector<double>{45, 90}));
    for (const auto& n : platform->scheduled) {
        EXPECT_EQ(n->Title(), "A new note");
        EXPECT_EQ(n->Body(), "Ann, read it");
        // The marker is compared letter by letter, with its spelling as it stands. The same text
        // in the launching notification is what opens the diary on a resume.
        EXPECT_EQ(n->Data(), "IsDiaryNotificaion");
        EXPECT_EQ(n->DeliveredChannel(), "Vorek");
    }
    EXPECT_TRUE(diary.isShedulerHasNotifications());

    // Reminders off: the next pause schedules the interstitials, and clears the flag.
    diary.isActiveSheduler(false);
    platform->scheduled.clear();
    // Makes the draws of the text pairs repeatable. The assertions below look at times only, so
    // they do not depend on which seed is used.
    world.engine().random().Seed(7);
    Pause();
    EXPECT_FALSE(diary.isShedulerHasNotifications());
    EXPECT_EQ(Offsets(Start()), (std::vector<double>{3600, 7200}));
}

TEST_F(NotificationsFeatureTest, MoodNotificationsSuppressInterstitials)
{
    MoodSheduler("batch");
    AddBatch("batch", 1, {Custom(60, 60)});
    Interstitial("hourly", {60}, {"a"});
    Pause();
    // The interstitial would have appeared at 3600; its absence shows that a scheduled mood batch
    // is enough to hold the pattern back.
    EXPECT_EQ(Offsets(Start()), std::vector<double>{60});
}

TEST_F(NotificationsFeatureTest, InterstitialsFollowThePatternDrawingEveryPairBeforeRepeating)
{
    Interstitial("hourly", {60, 60, 60, 60, 60}, {"a", "b"});
    // Draws index what is left of the pool: 1 of {a, b} takes b, 0 of {a} takes a, then the pool
    // refills and 0, 0 take a and b, and the last 0 takes a from another refill. A pair can thus
    // come twice running across a refill, as a does here.
    QueuedInts draws{1, 0, 0, 0, 0};
    world.engine().random().SetSource(&draws);
    Pause();
    // The source is a local object that the engine reaches through a pointer, so it must be
    // detached before it goes out of scope; the fixture's world outlives it.
    world.engine().random().SetSource(nullptr);

    EXPECT_EQ(Offsets(Start()), (std::vector<double>{3600, 7200, 10800, 14400, 18000}));
    std::vector<std::string> titles, bodies;
    for (const auto& n : platform->scheduled) {
        titles.push_back(n->Title());
        bodies.push_back(n->Body());
        EXPECT_EQ(n->DeliveredChannel(), "Vorek");
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"b_title", "a_title", "a_title", "b_title", "a_title"}));
    EXPECT_EQ(bodies, (std::vector<std::string>{"b_body", "a_body", "a_body", "b_body", "a_body"}));
    EXPECT_EQ(draws.bounds, (std::vector<int>{2, 1, 2, 1, 2})) << "drawn from what is left";
}

TEST_F(NotificationsFeatureTest, UnknownInterstitialNamesAreLogged)
{
    Interstitial("hourly", {60}, {"a"});
    GameEntity& sheduler = InterstitialNotificationsConfig::GetInterstitialShedulerEntity(world.contexts);
    // The two names are spoilt one at a time, pattern first and then pool with a valid pattern, so
    // that each check reaches its own message. Neither pause may schedule anything.
    sheduler.ReplaceInterstitialNotificationSheduler("weekly", "pool");
    Pause();
    EXPECT_TRUE(world.log().Contains("Wrong pattern name! weekly", LogLevel::Error));
    sheduler.ReplaceInterstitialNotificationSheduler("hourly", "other");
    Pause();
    EXPECT_TRUE(world.log().Contains("Wrong pool name! other", LogLevel::Error));
    EXPECT_TRUE(platform->scheduled.empty());
}

TEST_F(NotificationsFeatureTest, DiaryNotificationOpensTheDiaryOnce)
{
    GameEntity& diary = Diary(3);
    diary.AddDiaryNotificationSheduler(std::make_shared<DiaryNotificationsConfig>());
    auto launched = std::make_shared<RecordedNotification>();
    launched->Id(42);
    launched->Data("IsDiaryNotificaion");
    platform->last = launched;
    Resume();
    EXPECT_TRUE(diary.isInNeedView());
    EXPECT_EQ(diary.lastNotificationId().Id, 42);
    // The diary opens at its newest note: with 3 notes the zero-based index is 2.
    EXPECT_EQ(diary.diaryCurrentNote().CurrentNode, 2);
    EXPECT_FALSE(diary.hasDiaryNotificationSheduler());

    // Brought back later, the platform still reports the same notification.
    diary.isInNeedView(false);
    // View flag and note are moved away from what an opening would set, so a second opening by the
    // same notification would be visible. The remembered id 42 is what prevents it.
    diary.ReplaceDiaryCurrentNote(0);
    Resume();
    EXPECT_FALSE(diary.isInNeedView());
    EXPECT_EQ(diary.diaryCurrentNote().CurrentNode, 0);

    // Another kind of notification does not open it.
    auto other = std::make_shared<RecordedNotification>();
    // A new id, so the check for an already handled notification does not apply; the missing diary
    // marker is what keeps the diary closed.
    other->Id(43);
    platform->last = other;
    Resume();
    EXPECT_FALSE(diary.isInNeedView());
}

TEST(SheduleDiaryNotificationsSystemTest, FormatsTheBodyWithTheNickname)
{
    struct Case {
        const char* format;
        std::optional<std::string> result;
    };
    // Doubled braces give literal ones, a positive width pads on the left and a negative one on
    // the right, and a format after the colon has no effect on text. An index past the single
    // argument, a non-numeric index or an unbalanced brace gives no result at all, not a partial
    // one.
    const Case cases[] = {
        {"{0}, read it", "Ann, read it"}, {"{{0}} {0}", "{0} Ann"},      {"[{0,5}]", "[  Ann]"},
        {"[{0,-5}]", "[Ann  ]"},          {"{0:d}!", "Ann!"},             {"plain", "plain"},
        {"{1} wrote", std::nullopt},      {"open {0", std::nullopt},      {"close }", std::nullopt},
        {"{x}", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vorek::Systems::ApplicationPauseSystems::SheduleDiaryNotificationsSystem::FormatWithArgument(c.format,
                                                                                                            "Ann"),
                  c.result)
            << c.format;

    // The width counts UTF-16 code units: a Cyrillic letter is one (two bytes), a
    // character past the basic plane two (four bytes).
    const Case wide[] = {
        {"[{0,5}]", "[  Аня]"}, {"[{0,-4}]", "[Аня ]"}, {"[{0,3}]", "[Аня]"}, {"[{0,4}]", "[ А😀]"},
    };
    // Paired with the formats by index, so both arrays must keep the same length. In the last pair
    // the name is 1 + 2 = 3 units, so width 4 adds one space; counting bytes (6) would add none
    // and counting characters (2) would add two.
    const std::string names[] = {"Аня", "Аня", "Аня", "А😀"};
    for (std::size_t i = 0; i < std::size(wide); ++i)
        EXPECT_EQ(Vorek::Systems::ApplicationPauseSystems::SheduleDiaryNotificationsSystem::FormatWithArgument(
                      wide[i].format, names[i]),
                  wide[i].result)
            << wide[i].format << " " << names[i];
}

// "{1} wrote" asks for a second argument that does not exist, so formatting yields nothing. The
// reminders must still go out, with the localized text unchanged, placeholder included.
TEST_F(NotificationsFeatureTest, DiaryBodyThatCannotBeFormattedStaysAsLocalized)
{
    GameEntity& diary = Diary(1);
    diary.AddDiaryNotificationSheduler(std::make_shared<DiaryNotificationsConfig>(
        DiaryNotificationsConfig{"diary_title", "broken_body", "Ann"}));
    diary.isActiveSheduler(true);
    Pause();
    ASSERT_EQ(platform->scheduled.size(), 2u);
    EXPECT_EQ(platform->scheduled[0]->Body(), "{1} wrote");
}

TEST(CloseDiarySystemTest, ClosingTheDiaryEndsItsRemindersAndFiresTheEventOnce)
{
    Vorek::Testing::FrameTestWorld world;
    Vorek::Systems::ApplicationPauseSystems::CloseDiarySystem system(world.contexts);
    GameEntity& diary = world.contexts.game->CreateEntity();
    diary.AddDiary(std::make_shared<std::vector<std::shared_ptr<DiaryNoteRDM>>>());
    diary.AddDiaryNotificationSheduler(std::make_shared<DiaryNotificationsConfig>());
    diary.isInNeedView(true);
    diary.isCloseDiaryCommand(true);
    system.Execute();
    // The second run repeats the system on the same diary: with the command consumed it must find
    // nothing to do and leave a single tagged entity.
    system.Execute();

    EXPECT_TRUE(diary.isRemovedView());
    EXPECT_FALSE(diary.isInNeedView());
    EXPECT_FALSE(diary.hasDiaryNotificationSheduler());
    EXPECT_FALSE(diary.isCloseDiaryCommand());
    int tagged = 0;
    for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::Tag()).GetEntities())
        tagged += entity->tag().Value == "closeDiary" ? 1 : 0;
    EXPECT_EQ(tagged, 1);
}

// The tagged entity is shared: the second closing reuses the one the first made, while the event
// itself is raised per diary. Two commands with one target id are therefore the expected result.
TEST(CloseDiarySystemTest, TwoDiariesClosedAtOnceRaiseTwoEventsOnTheOneTag)
{
    Vorek::Testing::FrameTestWorld world;
    Vorek::Systems::ApplicationPauseSystems::CloseDiarySystem system(world.contexts);
    for (int i = 0; i < 2; ++i) {
        GameEntity& diary = world.contexts.game->CreateEntity();
        diary.AddDiary(std::make_shared<std::vector<std::shared_ptr<DiaryNoteRDM>>>());
        diary.isCloseDiaryCommand(true);
    }
    system.Execute();

    GameEntity* trigger = ContextsExtensions::GetEntityWithTag(*world.contexts.game, "closeDiary");
    ASSERT_NE(trigger, nullptr);
    int raised = 0;
    for (LogicConfigEntity* command :
         world.contexts.logicConfig->GetGroup(LogicConfigMatcher::TriggerGameEventAction()).GetEntities()) {
        EXPECT_EQ(command->triggerGameEventAction().TriggeredEntityId, trigger->unsavableId().Value);
        ++raised;
    }
    EXPECT_EQ(raised, 2);
}

} // namespace
