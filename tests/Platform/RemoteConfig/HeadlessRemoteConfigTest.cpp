/*
 * Drives HeadlessRemoteConfig through its asynchronous calls and checks when values, statuses and
 * continuations become visible. By default a call opens a step, CompleteNext ends the oldest one
 * and queues its continuation, and RunMainThreadContinuations runs what is queued; with
 * AtNextDrain the drain ends the open steps too. Values pass through stages: defaults apply when
 * their step ends, while fetched or pushed values wait for an activation. The fixture supplies the
 * data folder, the clock and the log, and collects the continuations in the order they ran.
 */
#include "Platform/RemoteConfig/Headless.h"

#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Vorek::Platform::Core::DateTime;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::RemoteConfig::ConfigError;
using Vorek::Platform::RemoteConfig::ConfigUpdate;
using Vorek::Platform::RemoteConfig::HeadlessRemoteConfig;
using Vorek::Platform::RemoteConfig::IRemoteConfig;
using Vorek::Platform::RemoteConfig::LastFetchStatus;
using Vorek::Platform::RemoteConfig::TaskResult;
using Vorek::Testing::FrameTestWorld;
using Step = HeadlessRemoteConfig::Step;

namespace {

// The field of the first item `levels` lists down: "[0][0]...".
std::string FirstItems(int levels)
{
    std::string path;
    for (int i = 0; i < levels; ++i) path += "[0]";
    return path;
}

class HeadlessRemoteConfigTest : public ::testing::Test {
protected:
    IRemoteConfig::Continuation Note(std::string name)
    {
        // The name is copied into the continuation, which runs long after Note has returned. It
        // also holds the fixture's this, so it must run while the fixture lives.
        return [this, name](const TaskResult& task) { ended.push_back(name + (task.IsCompleted ? "" : " (broken off)")); };
    }
    void WriteFile(const std::string& text)
    {
        // The temporary stream is closed at the end of this statement, so the whole text is in the
        // file before a fetch reads it. Opening replaces earlier contents, and binary mode keeps
        // the byte count exact, which the size case below relies on.
        std::ofstream(world.engine().persistentDataPath() / HeadlessRemoteConfig::FileName, std::ios::binary) << text;
    }
    // Fetches and activates, the calls ending as the test says.
    void FetchAndActivate(HeadlessRemoteConfig& remote)
    {
        remote.FetchAsync(0.0, Note("fetch"));
        remote.CompleteNext();
        // The activation follows even when the fetch has failed, which lets a test check that a
        // failed fetch leaves the active values alone.
        remote.ActivateAsync(Note("activate"));
        remote.CompleteNext();
        remote.RunMainThreadContinuations();
    }

    FrameTestWorld world;
    std::vector<std::string> ended;
};

TEST_F(HeadlessRemoteConfigTest, CallsEndWhenTheTestSaysAndContinueOnlyWhenTheMainThreadDrains)
{
    HeadlessRemoteConfig remote;
    remote.SetServerValues(HeadlessRemoteConfig::Values{{"key", "fetched"}});
    remote.SetDefaultsAsync({{"hasBanner", false}, {"key", std::string("default")}, {"count", std::int64_t{3}}},
                            Note("defaults"));
    remote.FetchAsync(0.0, Note("fetch"));
    EXPECT_EQ(remote.openSteps(), (std::vector<Step>{Step::SetDefaults, Step::Fetch}));
    EXPECT_EQ(remote.Info().Status, LastFetchStatus::Pending);
    // The defaults call has been made but its step is still open, so not even the default can be
    // read.
    EXPECT_EQ(remote.GetString("key"), "");

    ASSERT_TRUE(remote.CompleteNext());
    EXPECT_EQ(remote.GetString("key"), "default");
    // The default was readable as soon as its step ended, but the continuation waits for the
    // drain.
    EXPECT_TRUE(ended.empty());
    // The argument breaks the fetch off, yet the call returns true: the result says that there was
    // a step to end, not that it went well. With nothing left open, the next call returns false.
    ASSERT_TRUE(remote.CompleteNext(false));
    EXPECT_FALSE(remote.CompleteNext());
    // A step that was broken off queues its continuation as well.
    EXPECT_EQ(remote.queuedContinuations(), 2u);

    remote.RunMainThreadContinuations();
    EXPECT_EQ(ended, (std::vector<std::string>{"defaults", "fetch (broken off)"}));
    // Typed defaults read back as text: false as "false" and the integer 3 as "3".
    EXPECT_EQ(remote.GetString("hasBanner"), "false");
    EXPECT_EQ(remote.GetString("count"), "3");
    EXPECT_FALSE(remote.GetBoolean("hasBanner"));

    // Fetched values stay inactive until the activation.
    remote.FetchAsync(0.0, Note("fetch"));
    remote.CompleteNext();
    EXPECT_EQ(remote.Info().Status, LastFetchStatus::Success);
    // The fetch time comes from the world's clock, which has not been moved since the start.
    EXPECT_EQ(remote.Info().FetchTime, FrameTestWorld::StartTime());
    EXPECT_EQ(remote.GetString("key"), "default");
    remote.ActivateAsync(Note("activate"));
    remote.CompleteNext();
    // Activated values can be read once the step ends, with no drain in between.
    EXPECT_EQ(remote.GetString("key"), "fetched");
}

TEST_F(HeadlessRemoteConfigTest, InTheGameEachCallEndsAtTheNextDrainAndItsFollowUpAtTheOneAfter)
{
    HeadlessRemoteConfig remote(HeadlessRemoteConfig::Stepping::AtNextDrain);
    // This continuation starts a fetch while the drain is running. That fetch stays open until the
    // following drain, so one drain does not run through a whole chain of calls.
    remote.SetDefaultsAsync({}, [&](const TaskResult&) {
        ended.push_back("defaults");
        remote.FetchAsync(0.0, Note("fetch"));
    });
    EXPECT_TRUE(ended.empty());
    remote.RunMainThreadContinuations();
    EXPECT_EQ(ended, (std::vector<std::string>{"defaults"}));
    EXPECT_EQ(remote.openSteps(), (std::vector<Step>{Step::Fetch}));
    remote.RunMainThreadContinuations();
    // The entry carries no "(broken off)" although the fetch failed: IsCompleted says that the
    // task ran to its end, and Info().Status tells how the fetch went.
    EXPECT_EQ(ended, (std::vector<std::string>{"defaults", "fetch"}));
    // No file in the data folder: the server is unreachable, quietly.
    EXPECT_EQ(remote.Info().Status, LastFetchStatus::Failure);
    EXPECT_TRUE(world.log().records().empty());
}

TEST_F(HeadlessRemoteConfigTest, TheDataFoldersFileServesTextsAsTheyAreAndOtherValuesAsJson)
{
    // The first value is itself JSON inside a string. It must come back as the bare text with its
    // escapes resolved, not quoted a second time.
    WriteFile(R"({"activeBannerData": "{\"AdsAvailable\":true}", "hasBanner": true, "bannerTimings": {"NewBannerTime": 3},
                  "ratio": 0.5})");
    HeadlessRemoteConfig remote;
    FetchAndActivate(remote);

    EXPECT_EQ(ended, (std::vector<std::string>{"fetch", "activate"}));
    EXPECT_EQ(remote.Info().Status, LastFetchStatus::Success);
    EXPECT_EQ(remote.GetString("activeBannerData"), R"({"AdsAvailable":true})");
    EXPECT_EQ(remote.GetString("hasBanner"), "true");
    EXPECT_TRUE(remote.GetBoolean("hasBanner"));
    // Values other than strings are written out again as compact JSON, so the space after the
    // colon in the file is gone.
    EXPECT_EQ(remote.GetString("bannerTimings"), R"({"NewBannerTime":3})");
    EXPECT_EQ(remote.GetString("ratio"), "0.5");
}

TEST_F(HeadlessRemoteConfigTest, ABrokenFileIsLoggedWithItsPathAndTheFetchFailsKeepingTheValues)
{
    WriteFile(R"({"key": "first"})");
    HeadlessRemoteConfig remote;
    FetchAndActivate(remote);
    ASSERT_EQ(remote.GetString("key"), "first");
    const DateTime firstFetch = remote.Info().FetchTime;

    const auto path = (world.engine().persistentDataPath() / HeadlessRemoteConfig::FileName).string();
    // The first text lacks its closing brace. The second is valid JSON, but an array where an
    // object is needed.
    for (const std::string& broken : {std::string(R"({"key": "second")"), std::string(R"(["key", "second"])")}) {
        SCOPED_TRACE(broken);
        world.log().Clear();
        WriteFile(broken);
        // The clock is moved on so that a failed fetch that stamped its time would differ from
        // firstFetch.
        world.clock().Set(DateTime::FromParts(2024, 3, 11, 9, 0, 0));
        FetchAndActivate(remote);

        EXPECT_EQ(remote.Info().Status, LastFetchStatus::Failure);
        EXPECT_EQ(remote.Info().FetchTime, firstFetch);
        EXPECT_EQ(remote.GetString("key"), "first");
        // The log was cleared at the top of the loop, so this one record belongs to the current
        // text.
        ASSERT_EQ(world.log().records().size(), 1u);
        const auto& record = world.log().records().front();
        EXPECT_EQ(record.level, LogLevel::Error);
        // Finding the text at position 0 means that the record starts with it. What follows, the
        // parser's reason, is left open here.
        EXPECT_EQ(record.text.rfind("The remote configuration file " + path + " cannot be read: ", 0), 0u)
            << record.text;
    }
}

TEST_F(HeadlessRemoteConfigTest, ARefusedFileNamesTheFieldQuotesNoneOfItsBytesAndFailsTheFetch)
{
    // The reason is the exact end of the log record after the fixed opening with the path, so a
    // change of wording in the messages has to be made here too.
    struct Case {
        std::string text;
        std::string reason;
    };
    // How the numbers arise: the outer object is level 1 and AdsControl level 2, so 63 items
    // further down is level 65, the first beyond 64. The text {"hasBanner": and its space fill 14
    // columns, which puts the bad byte at column 15. In the last case 7 characters before the
    // filler and 2 after it give the 9 bytes over the limit.
    const Case cases[] = {
        {R"({"AdsControl": 1e999999})", "field 'AdsControl': the number is out of range"},
        // Would overflow the stack when the value is written out as its JSON text.
        {R"({"AdsControl": )" + std::string(65000, '[') + std::string(65000, ']') + "}",
         std::string("field 'AdsControl").append(FirstItems(63)).append("': nests deeper than 64 levels")},
        {R"({"hasBanner": false, "hasBanner": true})", "field 'hasBanner': appears twice in its object"},
        {"{\"hasBanner\": \x1b]0;owned\x07}",
         "broken JSON at line 1, column 15 in field 'hasBanner': syntax error while parsing value - invalid literal"},
        {"{\"k\": \"" + std::string(HeadlessRemoteConfig::kMaxFileBytes, 'x') + "\"}",
         std::string("'").append((world.engine().persistentDataPath() / HeadlessRemoteConfig::FileName).string()) +
             "' holds " +
             std::to_string(HeadlessRemoteConfig::kMaxFileBytes + 9) + " bytes, more than " +
             std::to_string(HeadlessRemoteConfig::kMaxFileBytes)},
    };
    const auto path = (world.engine().persistentDataPath() / HeadlessRemoteConfig::FileName).string();
    for (const Case& c : cases) {
        // Some of the texts run to more than 100,000 characters, so the trace shows just the
        // start.
        SCOPED_TRACE(c.text.substr(0, 40));
        world.log().Clear();
        WriteFile(c.text);
        // A new instance per case has no earlier values, so the empty "hasBanner" below shows that
        // nothing from the refused file got in, not even the first of the two duplicates.
        HeadlessRemoteConfig remote;
        FetchAndActivate(remote);
        EXPECT_EQ(remote.Info().Status, LastFetchStatus::Failure);
        EXPECT_EQ(remote.GetString("hasBanner"), "");
        ASSERT_EQ(world.log().records().size(), 1u);
        EXPECT_EQ(world.log().records().front().text,
                  "The remote configuration file " + path + " cannot be read: " + c.reason);
    }
}

TEST_F(HeadlessRemoteConfigTest, UpdatesReachTheSubscribedListenersOnThePushingThread)
{
    HeadlessRemoteConfig remote;
    std::vector<std::thread::id> threads;
    std::vector<ConfigUpdate> heard;
    const auto listen = [&](IRemoteConfig& sender, const ConfigUpdate& update) {
        EXPECT_EQ(&sender, &remote);
        threads.push_back(std::this_thread::get_id());
        heard.push_back(update);
    };
    const auto kept = remote.AddUpdateListener(listen);
    // Adding the same listener twice gives two separate subscriptions, so removing one leaves the
    // other in place.
    const auto removed = remote.AddUpdateListener(listen);
    remote.RemoveUpdateListener(removed);
    // Removing a subscription a second time has no effect: the count stays at 1.
    remote.RemoveUpdateListener(removed);
    EXPECT_EQ(remote.listenerCount(), 1u);

    std::thread::id pusher;
    // The listener fills its lists on this thread without a lock. The join makes that sound, since
    // the test reads them after the thread has ended.
    std::thread([&] {
        pusher = std::this_thread::get_id();
        remote.PushUpdate({{"b", "2"}, {"a", "1"}});
        remote.PushError(ConfigError::MessageInvalid);
    }).join();

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(threads, (std::vector<std::thread::id>{pusher, pusher}));
    EXPECT_EQ(heard[0].Error, ConfigError::None);
    // The keys come in the order they were pushed, not sorted.
    EXPECT_EQ(heard[0].UpdatedKeys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(heard[1].Error, ConfigError::MessageInvalid);
    EXPECT_TRUE(heard[1].UpdatedKeys.empty());
    // The push counts as a successful fetch though FetchAsync was not called, and the error pushed
    // after it does not change that status.
    EXPECT_EQ(remote.Info().Status, LastFetchStatus::Success);
    // Pushed values wait for the activation like fetched ones.
    EXPECT_EQ(remote.GetString("a"), "");
    // An empty continuation is accepted when nobody needs to hear of the end.
    remote.ActivateAsync({});
    remote.CompleteNext();
    EXPECT_EQ(remote.GetString("a"), "1");
    remote.RemoveUpdateListener(kept);
    EXPECT_EQ(remote.listenerCount(), 0u);
}

TEST_F(HeadlessRemoteConfigTest, AContinuationThatThrowsIsLoggedAndTheDrainGoesOn)
{
    HeadlessRemoteConfig remote(HeadlessRemoteConfig::Stepping::AtNextDrain);
    remote.SetDefaultsAsync({}, [](const TaskResult&) { throw std::runtime_error("no defaults"); });
    remote.FetchAsync(0.0, Note("fetch"));

    // Both steps end in this drain. The first continuation throws, and the second must still run.
    remote.RunMainThreadContinuations();
    EXPECT_EQ(ended, (std::vector<std::string>{"fetch"}));
    // The fetch finds no file, which is not logged, so the single record is the one for the
    // exception and carries its message.
    ASSERT_EQ(world.log().records().size(), 1u);
    EXPECT_EQ(world.log().records()[0].level, LogLevel::Error);
    EXPECT_EQ(world.log().records()[0].text, "A remote configuration continuation failed: no defaults");
}

} // namespace
