/*
 * Drives the service against a headless backend whose calls stay open until a test completes them,
 * so a test can stop between two steps of a start and look at the status, open calls, log and
 * callbacks. A completed call takes effect when the main thread's continuations are drained. The
 * first fixture covers the start and the callbacks that wait for it. The second builds on it,
 * begins after a start that failed, and covers pushed updates, which end up in the ads control and
 * restart data of the calculations context.
 */
#include "Services/RemoteConfig/RemoteConfigService.h"

#include "Contexts/Contexts.h"
#include "Platform/RemoteConfig/Headless.h"
#include "support/FrameTestWorld.h"
#include "support/RemoteConfigSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using Vorek::Ads::RemoteConfigService;
using Vorek::Ads::RemoteConfigValues;
using Vorek::Platform::Core::DateTime;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::LogRecord;
using Vorek::Platform::RemoteConfig::ConfigError;
using Vorek::Platform::RemoteConfig::HeadlessRemoteConfig;
using Vorek::Testing::FrameTestWorld;
using Vorek::Testing::RunRemoteCalls;
using Vorek::Testing::RunRemoteStart;
using Status = RemoteConfigService::InitializationStatus;
using RemoteStep = HeadlessRemoteConfig::Step;

namespace {

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // Builds a callback that appends "name:key:hasBanner" to calls. With the defaults alone, key
    // reads as empty text and hasBanner as "false", so "waiting::false" means defaults and
    // "banner:remote:false" means the server's key arrived. The lambda copies the name but holds
    // the fixture by pointer, so it must not run after the fixture is gone.
    RemoteConfigService::Callback Recorder(std::string name)
    {
        return [this, name](const RemoteConfigValues& values) {
            calls.push_back(name + ":" + values.GetString("key") + ":" + values.GetString("hasBanner"));
        };
    }
    // Completes the oldest open call and drains the main thread.
    void Step()
    {
        // A failed ASSERT returns from Step() alone: the drain is skipped, the failure is
        // recorded, and the calling test goes on.
        ASSERT_TRUE(remote->CompleteNext());
        remote->RunMainThreadContinuations();
    }
    // Keeps the order of writing and matches the level exactly, so a comparison with a full list
    // also proves that no other line of that level was written.
    std::vector<std::string> LogTexts(LogLevel level)
    {
        std::vector<std::string> texts;
        for (const LogRecord& record : world.log().records())
            if (record.level == level) texts.push_back(record.text);
        return texts;
    }

    // The order of these members matters: the service is built from the world's contexts and the
    // backend, so both come first, and on teardown the fixture lets go of the service before
    // either of them.
    FrameTestWorld world;
    std::shared_ptr<HeadlessRemoteConfig> remote = std::make_shared<HeadlessRemoteConfig>();
    std::shared_ptr<RemoteConfigService> service = std::make_shared<RemoteConfigService>(world.contexts, remote);
    std::vector<std::string> calls;
};

TEST_F(RemoteConfigServiceTest, TheStartSetsDefaultsThenFetchesThenActivatesEachOnTheMainThread)
{
    // Two callbacks wait from before the start, so the last check shows both that they are held
    // back and that they run in the order they were added.
    service->GetValueFromBeaconInstance(Recorder("restart"));
    service->GetValueFromBeaconInstance(Recorder("banner"));
    // The server knows only key. The "false" that the callbacks later read for hasBanner therefore
    // comes from the defaults set in the first step.
    remote->SetServerValues(HeadlessRemoteConfig::Values{{"key", "remote"}});

    service->InitializeAndUpdate();
    EXPECT_EQ(service->Status(), Status::SettingDefaults);
    EXPECT_EQ(LogTexts(LogLevel::Info), (std::vector<std::string>{"Set default"}));
    // Subscribed at once, before the defaults are set.
    EXPECT_EQ(remote->listenerCount(), 1u);
    EXPECT_EQ(remote->openSteps(), (std::vector<RemoteStep>{RemoteStep::SetDefaults}));

    // An ended call waits for the main thread's drain.
    ASSERT_TRUE(remote->CompleteNext());
    EXPECT_EQ(service->Status(), Status::SettingDefaults);
    remote->RunMainThreadContinuations();
    EXPECT_EQ(service->Status(), Status::FetchingData);
    EXPECT_EQ(remote->openSteps(), (std::vector<RemoteStep>{RemoteStep::Fetch}));

    Step();
    // Activation has no status of its own: FetchingData lasts until the activation has continued
    // on the main thread. Callbacks wait just as long, since the fetched values can't be read
    // before then.
    EXPECT_EQ(service->Status(), Status::FetchingData);
    EXPECT_EQ(remote->openSteps(), (std::vector<RemoteStep>{RemoteStep::Activate}));
    EXPECT_TRUE(calls.empty());

    Step();
    EXPECT_EQ(service->Status(), Status::Initialized);
    EXPECT_EQ(calls, (std::vector<std::string>{"restart:remote:false", "banner:remote:false"}));
    EXPECT_FALSE(service->values().GetBoolean("hasBanner"));
    EXPECT_EQ(LogTexts(LogLevel::Info),
              (std::vector<std::string>{"Set default", "Fetching data...",
                                        "Remote data loaded and ready for use. Last fetch time 03/10/2024 12:00:00."}));
    EXPECT_TRUE(LogTexts(LogLevel::Error).empty());
}

TEST_F(RemoteConfigServiceTest, AFailedOrBrokenOffFetchFailsAndTheCallbacksReadTheDefaults)
{
    struct Case {
        const char* name;
        // Handed to CompleteNext for the fetch: true ends the call normally, with a failure status
        // because the server has no values, and false ends it as never completed. The service logs
        // a different error for each.
        bool completed;
        const char* error;
    };
    for (const Case& c : {Case{"unsuccessful", true, "FetchComplete was unsuccessful\nLastFetchStatus: Failure"},
                          Case{"broken off", false, "Retrieval hasn't finished."}}) {
        SCOPED_TRACE(c.name);
        world.log().Clear();
        calls.clear();
        // Each case needs its own backend and service because a service starts only once. The
        // world and its log are shared, which is why the log and the calls are cleared first.
        auto fresh = std::make_shared<HeadlessRemoteConfig>();
        RemoteConfigService failing(world.contexts, fresh);
        failing.GetValueFromBeaconInstance(Recorder("waiting"));
        fresh->SetServerValues(std::nullopt);
        failing.InitializeAndUpdate();
        ASSERT_TRUE(fresh->CompleteNext());
        fresh->RunMainThreadContinuations();
        ASSERT_TRUE(fresh->CompleteNext(c.completed));
        fresh->RunMainThreadContinuations();

        EXPECT_EQ(failing.Status(), Status::Failed);
        // A failed fetch must not go on to activation, so no call is left open.
        EXPECT_TRUE(fresh->openSteps().empty());
        EXPECT_EQ(LogTexts(LogLevel::Error), (std::vector<std::string>{c.error}));
        // Waiting callbacks are still answered, once, after a failure. Without this, a caller
        // waiting for the values would hang on a lost connection.
        EXPECT_EQ(calls, (std::vector<std::string>{"waiting::false"}));
    }
}

TEST_F(RemoteConfigServiceTest, OnceTheFetchHasEndedACallbackRunsBeforeTheCallReturns)
{
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        auto fresh = std::make_shared<HeadlessRemoteConfig>();
        RemoteConfigService finished(world.contexts, fresh);
        std::optional<HeadlessRemoteConfig::Values> server;
        if (succeeds) server = HeadlessRemoteConfig::Values{{"key", "remote"}};
        RunRemoteStart(finished, *fresh, server);
        calls.clear();

        // Nothing is drained between this call and the check, so the callback can only have run
        // inside the call itself.
        finished.GetValueFromBeaconInstance(Recorder("late"));

        EXPECT_EQ(finished.Status(), succeeds ? Status::Initialized : Status::Failed);
        EXPECT_EQ(calls, (std::vector<std::string>{succeeds ? "late:remote:false" : "late::false"}));
    }
}

TEST_F(RemoteConfigServiceTest, AfterADependenciesIssueNoCallbackEverRunsAndTheServiceNeverStarts)
{
    service->GetValueFromBeaconInstance(Recorder("waiting"));
    service->DependenciesIssue();
    service->GetValueFromBeaconInstance(Recorder("later"));
    // The whole start is attempted after the issue. Even "Set default" is missing from the log, so
    // InitializeAndUpdate must return before its first step.
    RunRemoteStart(*service, *remote, HeadlessRemoteConfig::Values{{"key", "remote"}});

    EXPECT_EQ(service->Status(), Status::DependenciesIssue);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(world.log().records().empty());
}

TEST_F(RemoteConfigServiceTest, ADependenciesIssueDuringTheFetchStaysFinal)
{
    service->GetValueFromBeaconInstance(Recorder("waiting"));
    remote->SetServerValues(HeadlessRemoteConfig::Values{{"key", "remote"}});
    service->InitializeAndUpdate();
    // Ends the setting of defaults, which leaves the fetch open when the issue is reported.
    Step();
    service->DependenciesIssue();
    // The open fetch still completes and its continuation still runs. It must neither overwrite
    // the final status nor release the waiting callback.
    RunRemoteCalls(*remote);

    EXPECT_EQ(service->Status(), Status::DependenciesIssue);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RemoteConfigServiceTest, ACallbackThatAsksAgainIsAnsweredAtOnceAndEachRunsOnce)
{
    // Asks again from inside a callback, while the service is still working through the waiting
    // ones. The inner request must be answered on the spot and must not disturb that pass: "outer"
    // and "inner" each appear once, in that order.
    service->GetValueFromBeaconInstance([this](const RemoteConfigValues&) {
        calls.push_back("outer");
        service->GetValueFromBeaconInstance(Recorder("inner"));
    });
    // An empty callback is accepted and passed over; calling it would throw and cut the others
    // off.
    service->GetValueFromBeaconInstance(nullptr);

    RunRemoteStart(*service, *remote, std::nullopt);

    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner::false"}));
    EXPECT_EQ(service->Status(), Status::Failed);
}

TEST_F(RemoteConfigServiceTest, TheStartRunsOnceAndSubscribesOnce)
{
    service->InitializeAndUpdate();
    // The second call adds no step, no listener and no log line, though the first start is still
    // in progress.
    service->InitializeAndUpdate();

    EXPECT_EQ(remote->openSteps(), (std::vector<RemoteStep>{RemoteStep::SetDefaults}));
    EXPECT_EQ(remote->listenerCount(), 1u);
    EXPECT_EQ(LogTexts(LogLevel::Info), (std::vector<std::string>{"Set default"}));

    // Drops the fixture's reference while the setting of defaults is still open. The service has
    // to unsubscribe as it goes, and the open call must not keep it alive or reach into it later.
    service.reset();
    EXPECT_EQ(remote->listenerCount(), 0u);
    // The continuation of a service that is gone does nothing.
    RunRemoteCalls(*remote);
    EXPECT_EQ(LogTexts(LogLevel::Info), (std::vector<std::string>{"Set default"}));
}

// Real-time updates, after a start that failed: updates are handled whatever the status.
class RemoteConfigUpdateTest : public RemoteConfigServiceTest {
protected:
    RemoteConfigUpdateTest()
    {
        // The old value is copied into a string because the pointer from getenv may become invalid
        // once setenv changes the variable.
        if (const char* zone = std::getenv("TZ")) previousZone_ = zone;
        // POSIX zone strings count westward, so "UTC-3" lies three hours ahead of UTC: 10:00 UTC
        // is 13:00 local time. The tzset call makes the C library take up the change.
        setenv("TZ", "UTC-3", 1);
        tzset();
        // The state that updates are measured against: ads unavailable, banner on, startTimings
        // and no provider.
        calculations.ReplaceAdsControl(false, true, startTimings, AdsProvider::None);
        calculations.ReplaceWaitForRestart(false, DateTime::FromParts(2024, 3, 20, 12, 0, 0));
        // The start fails for lack of server values, and its log lines are then cleared, so the
        // tests see only what updates write.
        RunRemoteStart(*service, *remote, std::nullopt);
        world.log().Clear();
        // Added after the starting values are in place, so replacements begins empty and gains one
        // entry for each later replacement of the AdsControl component. The group matches on that
        // component, which is why the cast needs no check.
        updated_ = calculations.GetGroup(CalculationsMatcher::AdsControl())
                       .OnEntityUpdated.Add([this](auto&, auto&, int, auto*, auto* replacement) {
                           const auto& control = static_cast<const AdsControlComponent&>(*replacement);
                           replacements.push_back({control.adsAvailable, control.hasBanner,
                                                   control.bannerTimings, control.adsProvider});
                       });
    }
    ~RemoteConfigUpdateTest() override
    {
        // The handler writes into this fixture's replacements, so it has to go before they do. The
        // context is still alive here, since the base fixture's members are destroyed later.
        calculations.GetGroup(CalculationsMatcher::AdsControl()).OnEntityUpdated.Remove(updated_);
        // A variable that was unset must be unset again rather than left empty, so that later
        // tests in this process see the zone they started with.
        if (previousZone_)
            setenv("TZ", previousZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // A copy of the component's fields at the moment of replacement. The timings stay a shared
    // pointer so that tests can compare which object was carried over, not just its numbers.
    struct Control {
        bool adsAvailable;
        bool hasBanner;
        std::shared_ptr<BannerTimings> timings;
        AdsProvider provider;
    };

    CalculationsContext& calculations = *world.contexts.calculations;
    std::shared_ptr<BannerTimings> startTimings = std::make_shared<BannerTimings>();
    std::vector<Control> replacements;

private:
    Vorek::Platform::Ecs::GroupBase::UpdateEvent::Token updated_{};
    std::optional<std::string> previousZone_;
};

// Well-formed values for the three keys that the service applies. 45.5, 5 and 10.25 are exact as
// floats, so the parsed list can be compared with ==.
constexpr const char* GoodBanner = R"({"AdsAvailable": true, "ProviderType": 2})";
constexpr const char* GoodTimings = R"({"NewBannerTime": 45.5, "Attempts": [5, 10.25]})";
constexpr const char* GoodRestart = R"({"RestartAvailable": true, "RestartAvailableAt": "2024-05-01T10:00:00Z"})";

TEST_F(RemoteConfigUpdateTest, KeysApplyInTheNoticesOrderAndThePlayersBannerChoiceSurvives)
{
    // The timings come first and the banner data second, so the first replacement still has the
    // old provider and the second has both changes. The key "other" appears in the log line but
    // causes neither a replacement nor an error.
    remote->PushUpdate({{"bannerTimings", GoodTimings}, {"activeBannerData", GoodBanner}, {"other", "x"}});
    EXPECT_EQ(LogTexts(LogLevel::Info),
              (std::vector<std::string>{"Auto-fetch has received a new config. Updated keys: bannerTimings, "
                                        "activeBannerData, other"}));
    // Applied only once the activation has continued on the main thread.
    EXPECT_TRUE(replacements.empty());
    EXPECT_EQ(remote->openSteps(), (std::vector<RemoteStep>{RemoteStep::Activate}));

    RunRemoteCalls(*remote);

    ASSERT_EQ(replacements.size(), 2u);
    ASSERT_TRUE(replacements[0].timings);
    EXPECT_FALSE(replacements[0].adsAvailable);
    EXPECT_EQ(replacements[0].provider, AdsProvider::None);
    EXPECT_FLOAT_EQ(replacements[0].timings->NewBannerTime, 45.5f);
    EXPECT_EQ(*replacements[0].timings->Attempts, (std::vector<float>{5.0f, 10.25f}));
    EXPECT_TRUE(replacements[1].adsAvailable);
    EXPECT_EQ(replacements[1].provider, AdsProvider::NetworkTwo);
    // Compares pointers: a banner update passes on the timings object already in place instead of
    // making a new one.
    EXPECT_EQ(replacements[1].timings, replacements[0].timings);
    // No key in the notice carries hasBanner, so each replacement has to copy it from the
    // component it replaces. A default of false here would bring down the player's banner.
    for (const Control& control : replacements) EXPECT_TRUE(control.hasBanner);
    EXPECT_EQ(LogTexts(LogLevel::Info).back(), "Remote data loaded and ready (last fetch time 03/10/2024 12:00:00).");
    EXPECT_TRUE(LogTexts(LogLevel::Error).empty());
}

TEST_F(RemoteConfigUpdateTest, AUtcRestartTimeArrivesAsTheSameInstantInLocalTime)
{
    remote->PushUpdate({{"restartAvailableData", GoodRestart}});
    RunRemoteCalls(*remote);

    const auto& wait = calculations.waitForRestart();
    EXPECT_TRUE(wait.RestartAvailable);
    // 10:00 with a Z is 13:00 in the fixture's zone. A result of 10:00 would mean that the UTC
    // mark was ignored.
    EXPECT_EQ(wait.RestartAvailableAt, DateTime::FromParts(2024, 5, 1, 13, 0, 0));
}

TEST_F(RemoteConfigUpdateTest, AKeyThatFailsIsLoggedAndTheOthersStillApply)
{
    struct Case {
        const char* key;
        std::string value;
        std::string error;
    };
    // The cases cover a provider number out of range, a missing member, a list element of the
    // wrong type, a root that is no object and an incomplete record.
    const std::vector<Case> cases{
        {"activeBannerData", R"({"AdsAvailable": true, "ProviderType": 7})",
         "Remote update keyactiveBannerData failed with error: ProviderType 7 is no ad network"},
        {"activeBannerData", R"({"ProviderType": 1})",
         "Remote update keyactiveBannerData failed with error: ActiveBannerData has no member AdsAvailable"},
        {"bannerTimings", R"({"NewBannerTime": 1, "Attempts": [1, "2"]})",
         "Remote update keybannerTimings failed with error: Attempts is not a list of numbers"},
        {"bannerTimings", "[1, 2]", "Remote update keybannerTimings failed with error: the text is no BannerTimings object"},
        {"restartAvailableData", R"({"RestartAvailable": true})",
         "Remote update keyrestartAvailableData failed with error: the text is no RestartAvailableData record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        world.log().Clear();
        replacements.clear();
        // Set back to false, so that a true value further down can only come from this round's
        // notice.
        calculations.ReplaceWaitForRestart(false, DateTime::FromParts(2024, 3, 20, 12, 0, 0));
        // The bad key comes between two good ones of the other kinds.
        std::vector<std::pair<std::string, std::string>> notice;
        // With a bad activeBannerData the notice is restart, bad key, timings. A bad key of one of
        // the other two kinds takes the place of its own good entry, which leaves two entries.
        if (std::string(c.key) != "restartAvailableData") notice.push_back({"restartAvailableData", GoodRestart});
        notice.push_back({c.key, c.value});
        if (std::string(c.key) != "bannerTimings") notice.push_back({"bannerTimings", GoodTimings});
        remote->PushUpdate(notice);
        RunRemoteCalls(*remote);

        EXPECT_EQ(LogTexts(LogLevel::Error), (std::vector<std::string>{c.error}));
        if (std::string(c.key) != "restartAvailableData") {
            EXPECT_TRUE(calculations.waitForRestart().RestartAvailable);
        }
        if (std::string(c.key) != "bannerTimings") {
            // Exactly one replacement, from the good timings: a bad banner value must be refused
            // whole, before anything is replaced.
            ASSERT_EQ(replacements.size(), 1u);
            EXPECT_FLOAT_EQ(replacements[0].timings->NewBannerTime, 45.5f);
        }
        // A fixed value for the next case.
        remote->PushUpdate({{c.key, std::string(c.key) == "activeBannerData" ? GoodBanner
                                    : std::string(c.key) == "bannerTimings" ? GoodTimings
                                                                              : GoodRestart}});
        RunRemoteCalls(*remote);
    }
}

TEST_F(RemoteConfigUpdateTest, WithoutAdsControlTheBannerKeysFailAndTheRestartStillApplies)
{
    // Without the component there is no banner state to carry over, so each banner key fails
    // separately, in the notice's order, and none is created. The restart data doesn't depend on
    // it.
    calculations.RemoveAdsControl();
    remote->PushUpdate({{"activeBannerData", GoodBanner}, {"bannerTimings", GoodTimings}, {"restartAvailableData", GoodRestart}});
    RunRemoteCalls(*remote);

    EXPECT_EQ(LogTexts(LogLevel::Error),
              (std::vector<std::string>{
                  "Remote update keyactiveBannerData failed with error: the calculations context has no AdsControl",
                  "Remote update keybannerTimings failed with error: the calculations context has no AdsControl"}));
    EXPECT_FALSE(calculations.hasAdsControl());
    EXPECT_TRUE(calculations.waitForRestart().RestartAvailable);
}

TEST_F(RemoteConfigUpdateTest, AnErrorNoticeIsLoggedAndChangesNothing)
{
    // The error goes to the log at Info level and opens no activation.
    remote->PushError(ConfigError::StreamError);
    RunRemoteCalls(*remote);

    EXPECT_EQ(LogTexts(LogLevel::Info), (std::vector<std::string>{"Error occurred while listening: StreamError"}));
    EXPECT_TRUE(remote->openSteps().empty());
    EXPECT_TRUE(replacements.empty());
    EXPECT_FALSE(calculations.adsControl().adsAvailable);
    EXPECT_EQ(calculations.adsControl().bannerTimings, startTimings);
    EXPECT_FALSE(calculations.waitForRestart().RestartAvailable);
}

TEST_F(RemoteConfigUpdateTest, ANoticeFromAnotherThreadIsAppliedAndLoggedOnTheMainThread)
{
    std::thread server([this] {
        remote->PushUpdate({{"activeBannerData", GoodBanner}});
        remote->PushError(ConfigError::Unavailable);
    });
    // Joining first makes the thread's work complete and visible here, so the empty log below
    // means deferred, not late.
    server.join();
    // Nothing was written from the other thread.
    EXPECT_TRUE(world.log().records().empty());
    EXPECT_TRUE(replacements.empty());

    // Lines handed over by the other thread are written before the activation's own line, in the
    // order they were pushed.
    RunRemoteCalls(*remote);

    ASSERT_EQ(replacements.size(), 1u);
    EXPECT_EQ(replacements[0].provider, AdsProvider::NetworkTwo);
    EXPECT_EQ(LogTexts(LogLevel::Info),
              (std::vector<std::string>{"Auto-fetch has received a new config. Updated keys: activeBannerData",
                                        "Error occurred while listening: Unavailable",
                                        "Remote data loaded and ready (last fetch time 03/10/2024 12:00:00)."}));

    // A lone error notice is written by the next frame's call.
    std::thread([this] { remote->PushError(ConfigError::Unknown); }).join();
    // An error notice opens no call, so no continuation follows that could write its line. This
    // call writes what other threads have handed over.
    service->WriteHandedOverLog();
    EXPECT_EQ(LogTexts(LogLevel::Info).back(), "Error occurred while listening: Unknown");
}

} // namespace
