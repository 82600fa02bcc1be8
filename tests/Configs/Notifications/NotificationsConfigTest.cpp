/*
 * Checks notification scheduling and the reading of its JSON settings against a simulated world
 * with a clock, a log and stored preferences. The helpers build queues in memory, a batch hands
 * them to a sheduler, and Kept() turns what the sheduler retained into second offsets that can be
 * compared as plain numbers. The config tests go the other way: they parse JSON text into the same
 * queue types and check the values, the defaults and the field path carried by a ContentError.
 * Time-based expectations depend on the order of calls, since the stored times are set before a
 * batch is sheduled and Clear() comes before a sheduler is used again.
 */
#include "Configs/ContentError.h"
#include "Configs/Notifications/CycledNotificationsQueueSettings.h"
#include "Configs/Notifications/InterstitialNotificationsConfig.h"
#include "Configs/Notifications/MoodSheduledNotificationLogic.h"
#include "Configs/Notifications/NotificationSettings.h"
#include "Configs/Notifications/NotificationsConfig.h"
#include "Configs/Notifications/NotificationsSheduler.h"
#include "Configs/Notifications/SimpleCycle.h"
#include "Contexts/Contexts.h"
#include "Platform/Core/Json.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vorek::Configs;
using namespace Vorek::Configs::Notifications;
using Vorek::Platform::Core::DateTime;
using Json = nlohmann::ordered_json;

// Builds an entry that carries its own times. All durations go into the Seconds field, so three
// hours is passed as 3 * 3600.
std::shared_ptr<NotificationSettings> Custom(int fireSeconds, int waitSeconds, std::string body = "")
{
    auto item = std::make_shared<NotificationSettings>();
    // Without this flag the entry would take its times from NotificationTime, which is not set
    // here, and both would come out as zero.
    item->CustomTime = true;
    item->fireTime.Seconds = fireSeconds;
    item->ResponseWaitingTime.Seconds = waitSeconds;
    item->BodyKey = std::move(body);
    return item;
}

// Wraps items in a repeatable sub-queue. Because the result can itself be an item, calls nest to
// any depth the test needs.
std::shared_ptr<CycledNotificationsQueueSettings> Cycled(int cycles, NotificationQueueList items)
{
    auto queue = std::make_shared<CycledNotificationsQueueSettings>();
    queue->Cycles = cycles;
    queue->Notifications = std::make_shared<NotificationQueueList>(std::move(items));
    return queue;
}

// Returns the batch by value, but its list sits behind a shared_ptr, so copies of the batch refer
// to the same list.
NotificationBatch Batch(int cycles, NotificationQueueList items)
{
    NotificationBatch batch;
    batch.Cycles = cycles;
    batch.Notifications = std::make_shared<NotificationQueueList>(std::move(items));
    return batch;
}

// The fire and waiting-end times of what a sheduler kept, as offsets in seconds
// from the world's start time.
std::vector<std::pair<double, double>> Kept(const NotificationsSheduler& sheduler)
{
    std::vector<std::pair<double, double>> times;
    for (const auto& logic : sheduler.Sheduled()) {
        // The cast is to a reference, so a kept logic of another type throws std::bad_cast and
        // fails the test instead of being skipped.
        const auto& mood = dynamic_cast<const MoodSheduledNotificationLogic&>(*logic);
        times.emplace_back(mood.fireTime.SecondsSince(Vorek::Testing::FrameTestWorld::StartTime()),
                           mood.waitingResponseTime.SecondsSince(Vorek::Testing::FrameTestWorld::StartTime()));
    }
    return times;
}

// Compares two independent routes to the same number: the count computed from the settings, and
// the entries the sheduler really processed. Neither side is written out as a literal, so the
// totals noted below are what both routes should reach.
TEST(NotificationBatchTest, CountsWhatIsScheduledCyclesIncluded)
{
    Vorek::Testing::FrameTestWorld world;
    struct Case {
        const char* name;
        NotificationBatch batch;
    };
    std::vector<Case> cases;
    cases.push_back({"five cycles of two", Batch(5, {Custom(1, 1), Custom(1, 1)})});
    cases.push_back({"sub-queue cycled three times", Batch(1, {Cycled(3, {Custom(1, 1)})})});
    // Worked from the inside out: 3 * 1 + 1 = 4 entries per pass of the outer sub-queue, times 2
    // is 8, plus the leading single entry is 9, and the batch's 2 cycles make 18.
    cases.push_back({"nested cycles", Batch(2, {Custom(1, 1), Cycled(2, {Cycled(3, {Custom(1, 1)}), Custom(1, 1)})})});
    // A sub-queue with zero cycles adds nothing, so the single entry before it leaves a total of
    // 1.
    cases.push_back({"sub-queue with no cycles", Batch(1, {Custom(1, 1), Cycled(0, {Custom(1, 1)})})});
    cases.push_back({"batch with no cycles", Batch(0, {Custom(1, 1)})});
    for (auto& c : cases) {
        // A new sheduler for each case keeps entries processed by earlier cases out of the count.
        NotificationsSheduler sheduler(world.contexts);
        c.batch.SheduleNotifications(sheduler, 1.0f, 1.0f);
        EXPECT_EQ(c.batch.NotificationsCount(), static_cast<int>(sheduler.Processed().size())) << c.name;
    }
    // Notifications stays null here, which has to count as zero rather than be dereferenced.
    NotificationBatch missing;
    EXPECT_EQ(missing.NotificationsCount(), 0) << "a missing list";
}

// Covers the three sources of an entry's times: a shared NotificationTime, its own custom values,
// or nothing at all. The modifier may scale the first kind only.
TEST(NotificationSettingsTest, ModifierStretchesSharedTimesOnly)
{
    Vorek::Testing::FrameTestWorld world;
    auto shared = std::make_shared<NotificationTime>();
    shared->FireTime.Hours = 1;
    shared->ResponseTime.Minutes = 30;
    NotificationSettings asset;
    asset.NotificationTime = shared;
    NotificationSettings custom = *Custom(3600, 1800);
    // The shared times are attached as well, to show that CustomTime wins: the result stays at
    // 3600 and 1800 seconds although the shared object is available.
    custom.NotificationTime = shared;
    NotificationSettings neither;

    // Has to run before the modifier is set below, because it checks the value used while nothing
    // is stored.
    EXPECT_EQ(NotificationTime::Modifier(), 1.0f) << "absent key";
    NotificationTime::Modifier(0.5f);
    // The static setter takes no world, yet its value must appear in this world's preferences. 0.5
    // is exact in binary, so plain equality is enough.
    EXPECT_EQ(world.engine().preferences().GetFloat("NotificationsModifier"), 0.5f);
    // One shared hour times 0.5 gives 1800 seconds; the 30 minute response time shrinks to 900 in
    // the same way.
    EXPECT_DOUBLE_EQ(TotalSeconds(asset.FireTimeFinal()), 1800.0);
    EXPECT_DOUBLE_EQ(TotalSeconds(asset.ResponseTimeFinal()), 900.0);
    EXPECT_DOUBLE_EQ(TotalSeconds(custom.FireTimeFinal()), 3600.0);
    EXPECT_DOUBLE_EQ(TotalSeconds(custom.ResponseTimeFinal()), 1800.0);
    EXPECT_DOUBLE_EQ(TotalSeconds(neither.FireTimeFinal()), 0.0);
    EXPECT_DOUBLE_EQ(TotalSeconds(neither.ResponseTimeFinal()), 0.0);
}

TEST(NotificationsShedulerTest, ChainsFireTimesAndShiftsByTheLastOpening)
{
    Vorek::Testing::FrameTestWorld world; // now: 12:00
    const NotificationBatch batch = Batch(1, {Custom(3600, 7200), Custom(3 * 3600, 3600)});
    NotificationsSheduler sheduler(world.contexts);

    // First pause: F = L = now. A fires after 1 h (in time for 2 h), B 3 h later.
    const std::string start = DateTime(world.clock().Now()).ToInvariantString();
    // Equal times make the shift zero, so the chain starts at the current time. B's 3 hours count
    // from A's fire time, not from the end of A's waiting time: 1 h + 3 h = 4 h, and its waiting
    // ends at 5 h.
    sheduler.SetShedulingDeltaTime(start, start);
    batch.SheduleNotifications(sheduler, 1.0f, 1.0f);
    EXPECT_EQ(Kept(sheduler), (std::vector<std::pair<double, double>>{{3600, 3 * 3600}, {4 * 3600, 5 * 3600}}));

    // Opened 2 h after the first scheduling, left half an hour later: A would fire
    // before now and is dropped, B is moved back by the 2 h.
    world.clock().AdvanceSeconds(2.5 * 3600);
    sheduler.Clear();
    // The clock stands at 2.5 h, so the second time is 2 h and the shift is 2 h. Unshifted, the
    // chain would give 3.5 h for A and 6.5 h for B; moved back, they land at 1.5 h and 4.5 h, and
    // only B is still ahead of the clock.
    sheduler.SetShedulingDeltaTime(start, world.clock().Now().AddSeconds(-1800).ToInvariantString());
    batch.SheduleNotifications(sheduler, 1.0f, 1.0f);
    // Processed() also counts the dropped entry. The value 2 rather than 4 shows that Clear()
    // removed the entries of the first pass.
    EXPECT_EQ(sheduler.Processed().size(), 2u);
    EXPECT_EQ(Kept(sheduler), (std::vector<std::pair<double, double>>{{4.5 * 3600, 5.5 * 3600}}));

    // Every fire time past: nothing kept.
    sheduler.Clear();
    // The second time is now 12.5 h after the first, which moves B from 6.5 h to 6 h before the
    // start, and A further back still.
    sheduler.SetShedulingDeltaTime(start, world.clock().Now().AddSeconds(10 * 3600).ToInvariantString());
    batch.SheduleNotifications(sheduler, 1.0f, 1.0f);
    EXPECT_EQ(sheduler.SheduledNotificationsCount(), 0);
}

// A stored time that fails to parse must not abort sheduling. The error is logged and the shift
// counts as zero, so the entry fires 60 seconds from now and its waiting ends at 120.
TEST(NotificationsShedulerTest, UnparsableStoredTimeIsLoggedAndLeavesTheChainUnmoved)
{
    Vorek::Testing::FrameTestWorld world;
    NotificationsSheduler sheduler(world.contexts);
    sheduler.SetShedulingDeltaTime("2024-03-10 10:00", world.clock().Now().ToInvariantString());
    Batch(1, {Custom(60, 60)}).SheduleNotifications(sheduler, 1.0f, 1.0f);
    EXPECT_TRUE(world.log().Contains("Cant parse: 2024-03-10 10:00", Vorek::Platform::Engine::LogLevel::Error));
    EXPECT_EQ(Kept(sheduler), (std::vector<std::pair<double, double>>{{60, 120}}));
}

// Title and body fall back separately from each other's values only when empty; keys that are
// given pass through unchanged.
TEST(MoodSheduledNotificationLogicTest, EmptyKeysBecomeTheDefaults)
{
    const DateTime at = Vorek::Testing::FrameTestWorld::StartTime();
    const MoodSheduledNotificationLogic empty(at, at, "", "", 0, 0);
    EXPECT_EQ(empty.titleKey, "notification_default_title");
    EXPECT_EQ(empty.bodyKey, "notification_default_body");
    const MoodSheduledNotificationLogic own(at, at, "t", "b", 0, 0);
    EXPECT_EQ(own.titleKey, "t");
    EXPECT_EQ(own.bodyKey, "b");
}

TEST(NotificationPatternTest, IntervalsRunPartsInOrderEveryCycle)
{
    NotificationPattern pattern;
    pattern.Cycles = 2;
    auto hourly = std::make_shared<SimpleCycle>();
    hourly->Cycles = 3;
    hourly->Minutes = 60;
    auto daily = std::make_shared<SimpleCycle>();
    // Cycles is left at its default, and the single 1440 in each pass below shows that this
    // default is one.
    daily->Minutes = 1440;
    pattern.PatternParts = {hourly, daily};
    // The result lists the gaps themselves, not running totals: (3 + 1) parts times 2 cycles gives
    // 8 values.
    EXPECT_EQ(pattern.GetIntervals(), (std::vector<float>{60, 60, 60, 1440, 60, 60, 60, 1440}));
}

// Follows one asset through reading: named times are resolved into the entries that refer to them,
// $type picks the class of each queue item, and fields left out keep their defaults.
TEST(NotificationsConfigReadTest, ReadsBatchesWithSharedTimesAndSubQueues)
{
    Vorek::Testing::FrameTestWorld world;
    const Json asset = Json::parse(R"({
        "BatchesPath": "Batches",
        "NotificationTimes": {"hour": {"FireTime": {"Hours": 1}, "ResponseTime": {"Minutes": 10, "Seconds": 5}}},
        "NotificationBatches": {
            "first": {"Cycles": 2, "Notifications": [
                {"$type": "NotificationSettings", "NotificationTime": "hour", "TitleKey": "t", "BodyKey": "b"},
                {"$type": "CycledNotificationsQueueSettings", "Cycles": 3, "Notifications": [
                    {"$type": "NotificationSettings", "CustomTime": true, "fireTime": {"Days": 1},
                     "ResponseWaitingTime": {"Seconds": 30}}]}]},
            "empty": {}}})");
    const auto config = NotificationsConfig::Read(asset, "NotificationsConfig.json");
    EXPECT_EQ(config->BatchesPath, "Batches");
    ASSERT_EQ(config->NotificationBatches.size(), 2u);
    // Sorted keys would put "empty" first, so this fails if the file order is lost on the way.
    EXPECT_EQ(config->NotificationBatches.begin()->first, "first") << "file order kept";
    EXPECT_EQ(config->GetBatch("missing"), nullptr);

    const auto first = config->GetBatch("first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Cycles, 2);
    // Two cycles of one single entry plus three repeats of the inner one: 2 * (1 + 3) = 8.
    EXPECT_EQ(first->NotificationsCount(), 8);
    const auto& single = dynamic_cast<const NotificationSettings&>(*first->Notifications->at(0));
    EXPECT_DOUBLE_EQ(TotalSeconds(single.FireTimeFinal()), 3600.0);
    // 10 minutes and 5 seconds add up to 605, so the units of one duration are summed. These are
    // shared times, so the figure also relies on a modifier of 1.
    EXPECT_DOUBLE_EQ(TotalSeconds(single.ResponseTimeFinal()), 605.0);
    EXPECT_EQ(single.TitleKey, "t");
    const auto& queue = dynamic_cast<const CycledNotificationsQueueSettings&>(*first->Notifications->at(1));
    EXPECT_EQ(queue.Cycles, 3);
    const auto& inner = dynamic_cast<const NotificationSettings&>(*queue.Notifications->at(0));
    EXPECT_DOUBLE_EQ(TotalSeconds(inner.FireTimeFinal()), 86400.0);

    // A batch that is present but empty is a real object with 5 cycles and a null list, unlike an
    // unknown name, for which GetBatch() returns null.
    const auto empty = config->GetBatch("empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Cycles, 5);
    EXPECT_EQ(empty->Notifications, nullptr);
}

// Each case breaks one field and names the path the error must report, with dots between keys and
// brackets around list indexes. The faults are unknown keys, wrong value types, a missing or
// unknown $type, a reference to a time that is not defined, and a number that is too large.
TEST(NotificationsConfigReadTest, RefusesBrokenFieldsNamingTheirPath)
{
    struct Case {
        const char* json;
        const char* path;
    };
    // In the overflow case, 3000000000 exceeds 2147483647, the largest 32-bit signed value. It
    // sits inside a sub-queue, so its path must carry both list indexes.
    const Case cases[] = {
        {R"({"Batches": {}})", "Batches"},
        {R"({"NotificationBatches": {"a": {"Cycles": "two"}}})", "NotificationBatches.a.Cycles"},
        {R"({"NotificationBatches": {"a": {"Cycles": 1.5}}})", "NotificationBatches.a.Cycles"},
        {R"({"NotificationBatches": {"a": {"Notifications": {}}}})", "NotificationBatches.a.Notifications"},
        {R"({"NotificationBatches": {"a": {"Notifications": [{"CustomTime": true}]}}})",
         "NotificationBatches.a.Notifications[0].$type"},
        {R"({"NotificationBatches": {"a": {"Notifications": [{"$type": "Other"}]}}})",
         "NotificationBatches.a.Notifications[0].$type"},
        {R"({"NotificationBatches": {"a": {"Notifications": [{"$type": "NotificationSettings", "NotificationTime": "x"}]}}})",
         "NotificationBatches.a.Notifications[0].NotificationTime"},
        {R"({"NotificationBatches": {"a": {"Notifications": [{"$type": "CycledNotificationsQueueSettings",
            "Notifications": [{"$type": "NotificationSettings", "fireTime": {"Hours": 3000000000}}]}]}}})",
         "NotificationBatches.a.Notifications[0].Notifications[0].fireTime.Hours"},
        {R"({"NotificationTimes": {"t": {"FireTime": {"Weeks": 1}}}})", "NotificationTimes.t.FireTime.Weeks"},
    };
    for (const Case& c : cases) {
        try {
            NotificationsConfig::Read(Json::parse(c.json), "NotificationsConfig.json");
            // Reached only when nothing was thrown. ADD_FAILURE() is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ContentError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("NotificationsConfig.json"), std::string::npos) << what;
            EXPECT_EQ(error.field(), c.path) << what;
        }
    }
}

// Reads patterns and key pools from one asset, then checks that broken fields are refused with
// their path.
TEST(InterstitialNotificationsConfigReadTest, ReadsPatternsAndPoolsAndRefusesBrokenFields)
{
    const Json asset = Json::parse(R"({
        "patterns": {"p": {"Cycles": 2, "PatternParts": [{"$type": "SimpleCycle", "Cycles": 2, "Minutes": 0.5}]}},
        "keyPools": {"k": [{"TitleKey": "t1", "BodyKey": "b1"}, {"TitleKey": "t2"}]}})");
    const auto config = InterstitialNotificationsConfig::Read(asset, "InterstitialNotificationsConfig.json");
    ASSERT_NE(config->GetPattern("p"), nullptr);
    // Two pattern cycles of a part that itself repeats twice give four gaps of half a minute, so
    // fractional minutes survive reading.
    EXPECT_EQ(config->GetPattern("p")->GetIntervals(), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(config->GetPattern("q"), nullptr);
    ASSERT_NE(config->GetKeyPool("k"), nullptr);
    // The second pair has no BodyKey in the asset and reads as an empty string instead of being
    // refused.
    EXPECT_EQ(*config->GetKeyPool("k"),
              (std::vector<InterstitialNotificationPair>{{"t1", "b1"}, {"t2", ""}}));
    // "p" exists as a pattern, so a null here shows that the two name spaces are kept apart.
    EXPECT_EQ(config->GetKeyPool("p"), nullptr);

    struct Case {
        const char* json;
        const char* path;
    };
    // Covers an unknown top-level key, an unknown $type, a number given as text, a pool that is an
    // object instead of a list, and a key that is not text.
    const Case cases[] = {
        {R"({"pattern": {}})", "pattern"},
        {R"({"patterns": {"p": {"PatternParts": [{"$type": "Cycle"}]}}})", "patterns.p.PatternParts[0].$type"},
        {R"({"patterns": {"p": {"PatternParts": [{"$type": "SimpleCycle", "Minutes": "60"}]}}})",
         "patterns.p.PatternParts[0].Minutes"},
        {R"({"keyPools": {"k": {"TitleKey": "t"}}})", "keyPools.k"},
        {R"({"keyPools": {"k": [{"TitleKey": 1}]}})", "keyPools.k[0].TitleKey"},
    };
    for (const Case& c : cases) {
        try {
            InterstitialNotificationsConfig::Read(Json::parse(c.json), "InterstitialNotificationsConfig.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ContentError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("InterstitialNotificationsConfig.json"), std::string::npos) << what;
            EXPECT_EQ(error.field(), c.path) << what;
        }
    }
}

} // namespace
