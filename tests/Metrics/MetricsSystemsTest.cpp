/*
 * Runs the analytics systems frame by frame against a headless back end and checks what reaches
 * its two services, events and beacon. An event goes into the list held by the calculations
 * context, and the next frame passes it on: to the events service at once, to beacon only after
 * the dependency check has succeeded. Until then beacon events wait in a queue reached through
 * BeaconInitializeSystem. The fixture installs the platform and replaces the remote configuration
 * before it initializes the systems, so each fixture test starts with the check open. The last two
 * tests do without the fixture and cover a failing start and settings read from environment
 * variables.
 */
#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Feature.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Metrics/Events/StoryMetricEvents.h"
#include "Metrics/MetricsSystems.h"
#include "Platform/Analytics/Headless.h"
#include "Platform/Analytics/Settings.h"
#include "Platform/Core/Json.h"
#include "Platform/RemoteConfig/Headless.h"
#include "Services/RemoteConfig/RemoteConfigService.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Vorek;
using Platform::Analytics::DependencyStatus;
using Platform::Analytics::HeadlessAnalytics;

// Fails while its parameters are made. The message holds quotes and a line break, so a report that
// pasted it into JSON unescaped would not parse. GetName gives "Throwing", which differs from the
// class name, and that shows which of the two a report uses.
class ThrowingEvent final : public IMetricEvent {
public:
    std::string GetName() const override { return "Throwing"; }
    std::string GetParams() const override { throw std::runtime_error("broken \"params\"\nhere"); }
    std::vector<Metrics::Events::BeaconParam> GetBeaconParams() const override { return {}; }
};

// The analytics entries of the main list, first and last, around a frame.
class MetricsSystemsTest : public ::testing::Test {
protected:
    // The order matters: the platform and the remote configuration have to be in place before
    // Initialize, which opens the dependency check and starts the online services on them.
    MetricsSystemsTest()
    {
        Platform::Analytics::AnalyticsPlatform::Install(HeadlessAnalytics::Platform(analytics));
        systems.Add<Metrics::InitializeMetrics>(world.contexts);
        systems.Add<Metrics::MetricsSystem>(world.contexts);
        world.contexts.services->ReplaceRemoteConfigService(remoteConfig);
        systems.Initialize();
    }
    // The installed platform is shared by the whole process, so it is replaced by an empty one to
    // keep this test's analytics out of the next test.
    ~MetricsSystemsTest() override { Platform::Analytics::AnalyticsPlatform::Install({}); }

    // Only puts the event into the context's list; the analytics object sees nothing of it until
    // Frame runs.
    void Send(std::shared_ptr<IMetricEvent> event)
    {
        Extentions::CalculationsExtensions::SendMetricEvent(*world.contexts.calculations, std::move(event));
    }
    // One turn of the main loop. After both steps the event list is empty, so a second call with
    // nothing sent in between reports nothing again.
    void Frame()
    {
        systems.Execute();
        systems.Cleanup();
    }
    // The check ends on a worker thread, as the real service's may.
    void CompleteOnWorker(DependencyStatus status)
    {
        // The expectation also requires that a check was still open to be completed. Joining
        // before the return means the status has been handed over by the time the test runs its
        // next frame.
        std::thread worker([this, status] { EXPECT_TRUE(analytics->CompleteDependencyCheck(status)); });
        worker.join();
    }
    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& record : analytics->events()) names.push_back(record.name);
        return names;
    }
    std::vector<std::string> BeaconNames() const
    {
        std::vector<std::string> names;
        for (const auto& record : analytics->beaconEvents()) names.push_back(record.name);
        return names;
    }
    BeaconDefferedEventsComponent& beaconState() { return world.contexts.calculations->beaconDefferedEvents(); }

    // Members are built in this order and destroyed in reverse: remoteConfig takes world.contexts
    // in its initializer, and systems goes first at the end, while the contexts its entries were
    // given still exist.
    Testing::FrameTestWorld world;
    std::shared_ptr<HeadlessAnalytics> analytics = std::make_shared<HeadlessAnalytics>();
    std::shared_ptr<Ads::RemoteConfigService> remoteConfig = std::make_shared<Ads::RemoteConfigService>(
        world.contexts, std::make_shared<Platform::RemoteConfig::HeadlessRemoteConfig>());
    Feature systems;
};

// No frame is run here: everything checked is the result of Initialize in the fixture's
// constructor.
TEST_F(MetricsSystemsTest, StartUpMakesTheListWaitsForBeaconAndStartsTheOnlineServices)
{
    ASSERT_TRUE(world.contexts.calculations->hasMetricEvents());
    EXPECT_TRUE(world.contexts.calculations->metricEvents().Events->empty());
    EXPECT_FALSE(beaconState().IsReady);
    EXPECT_FALSE(beaconState().IsFailedDependencies);
    EXPECT_TRUE(analytics->dependencyCheckOpen());
    EXPECT_EQ(analytics->onlineServicesStarts(), 1);
    EXPECT_FALSE(Metrics::BeaconInitializeSystem::IsInitialized());
}

// The second Frame has nothing new to send, so a list that was not emptied would show up as
// repeated names.
TEST_F(MetricsSystemsTest, EventsOfAFrameGoOutOnceInTheOrderSent)
{
    Send(std::make_shared<Metrics::Events::AdButtonEvent>(true));
    Send(std::make_shared<Metrics::Events::QuestionBranchEvent>("p", "b"));
    Frame();
    Frame();
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"AdButtonEvent", "QuestionBranchEvent"}));
    // The branch "b" is written twice, under the plot "p" and under "common".
    EXPECT_EQ(analytics->events()[1].params, R"({"p": "b", "common": "b"})");
    EXPECT_TRUE(world.contexts.calculations->metricEvents().Events->empty());

    // Sent between frames: out in the next one.
    Send(std::make_shared<Metrics::Events::TestEvent>());
    EXPECT_EQ(analytics->events().size(), 2u);
    Frame();
    EXPECT_EQ(EventNames().back(), "TestEvent2");
    EXPECT_EQ(analytics->events().size(), 3u);
}

// AdClickedEvent and AdRequestStatusEvent both report the name "AdRequestStatus", so the
// parameters are compared as well to prove the order: isClicked was queued earlier, isLoaded was
// sent after the check had ended.
TEST_F(MetricsSystemsTest, EventsWaitForBeaconAndGoOutOldestFirstBeforeLaterOnesOnceTheCheckSucceeds)
{
    Send(std::make_shared<Metrics::Events::AdButtonEvent>(false));
    Frame();
    Send(std::make_shared<Metrics::Events::AdClickedEvent>());
    Frame();
    EXPECT_TRUE(BeaconNames().empty());
    // Two frames have each left one event behind.
    EXPECT_EQ(Metrics::BeaconInitializeSystem::EventsQueue().Count(), 2u);

    CompleteOnWorker(DependencyStatus::Available);
    // Handed over only: nothing is applied until the next frame.
    EXPECT_FALSE(beaconState().IsReady);
    EXPECT_TRUE(BeaconNames().empty());

    Send(std::make_shared<Metrics::Events::AdRequestStatusEvent>(true));
    Frame();
    EXPECT_EQ(BeaconNames(), (std::vector<std::string>{"AdButtonEvent", "AdRequestStatus", "AdRequestStatus"}));
    EXPECT_EQ(analytics->beaconEvents()[1].parameters, (Platform::Analytics::BeaconParams{{"isClicked", "True"}}));
    EXPECT_EQ(analytics->beaconEvents()[2].parameters, (Platform::Analytics::BeaconParams{{"isLoaded", "True"}}));
    EXPECT_EQ(Metrics::BeaconInitializeSystem::EventsQueue().Count(), 0u);
    EXPECT_TRUE(beaconState().IsReady);
    EXPECT_FALSE(beaconState().IsFailedDependencies);
    EXPECT_TRUE(Metrics::BeaconInitializeSystem::IsInitialized());
    EXPECT_TRUE(analytics->logLevelErrorsOnly());
    EXPECT_TRUE(analytics->uncaughtExceptionsFatal());
    // Success leaves this status as it was; only a failed check changes it, as the next test
    // shows.
    EXPECT_EQ(remoteConfig->Status(), Ads::RemoteConfigService::InitializationStatus::Uninitialized);
}

// The first event is already queued when the check fails and the last is sent afterwards. Neither
// reaches beacon nor stays in the queue, while the events service still gets both, with the
// failure report between them.
TEST_F(MetricsSystemsTest, AFailedCheckTurnsBeaconOffReportsItAndStopsRemoteConfiguration)
{
    Send(std::make_shared<Metrics::Events::AdButtonEvent>(false));
    Frame();
    CompleteOnWorker(DependencyStatus::UnavilableMissing);
    Frame();
    Send(std::make_shared<Metrics::Events::TestEvent>());
    Frame();

    EXPECT_TRUE(BeaconNames().empty());
    EXPECT_EQ(Metrics::BeaconInitializeSystem::EventsQueue().Count(), 0u);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"AdButtonEvent", "FailedBeaconDependencies", "TestEvent2"}));
    EXPECT_EQ(analytics->events()[1].params, R"({"status":"UnavilableMissing"})");
    EXPECT_TRUE(world.log().Contains("Could not resolve all Beacon dependencies: UnavilableMissing",
                                     Platform::Engine::LogLevel::Error));
    EXPECT_FALSE(beaconState().IsReady);
    EXPECT_TRUE(beaconState().IsFailedDependencies);
    EXPECT_FALSE(Metrics::BeaconInitializeSystem::IsInitialized());
    EXPECT_EQ(remoteConfig->Status(), Ads::RemoteConfigService::InitializationStatus::DependenciesIssue);
    EXPECT_FALSE(analytics->logLevelErrorsOnly());
}

// The report takes the place of the failing event and uses its class name as the key and the
// exception's text as the value.
TEST_F(MetricsSystemsTest, AFailingEventIsReportedInItsPlaceAndTheOthersStillGo)
{
    Send(std::make_shared<ThrowingEvent>());
    Send(std::make_shared<Metrics::Events::TestEvent>());
    Frame();
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"SomethingWrongWithEvent", "TestEvent2"}));
    const auto parsed = nlohmann::json::parse(analytics->events()[0].params);
    EXPECT_EQ(parsed.at("ThrowingEvent"), "broken \"params\"\nhere");
    // Two events were sent, yet a single one waits for beacon.
    EXPECT_EQ(Metrics::BeaconInitializeSystem::EventsQueue().Count(), 1u);
}

// The check is completed first, so that one frame writes the same event to both services.
TEST_F(MetricsSystemsTest, TheHeadlessLayerWritesOneJsonLinePerEventToTheDataFolder)
{
    CompleteOnWorker(DependencyStatus::Available);
    Send(std::make_shared<Metrics::Events::QuestionBranchEvent>("a\"b", "c\nd"));
    Frame();

    std::ifstream file(world.engine().persistentDataPath() / HeadlessAnalytics::FileName);
    ASSERT_TRUE(file.good());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    // The value "c\nd" contains a line break, but it is escaped in the file, so reading line by
    // line still gives one record per line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("service"), "events");
    EXPECT_EQ(lines[0].at("name"), "QuestionBranchEvent");
    // params is JSON text stored as a string inside the record, hence the second parse.
    EXPECT_EQ(nlohmann::json::parse(lines[0].at("params").get<std::string>()).at("a\"b"), "c\nd");
    EXPECT_EQ(lines[1].at("service"), "beacon");
    EXPECT_EQ(lines[1].at("parameters"),
              nlohmann::json::parse(R"([{"name":"plotId","value":"a\"b"},{"name":"branch","value":"c\nd"}])"));
}

// The folder is removed after start-up, so the write itself has to create it again. The check is
// still open, and the record read is the one of the events service.
TEST_F(MetricsSystemsTest, TheRecordFileIsWrittenBeforeTheFirstSaveHasMadeTheDataFolder)
{
    // A first start sends its first events before anything else has written there.
    std::filesystem::remove_all(world.engine().persistentDataPath());
    Send(std::make_shared<Metrics::Events::QuestionBranchEvent>("plot", "GoodBranch"));
    Frame();

    std::ifstream file(world.engine().persistentDataPath() / HeadlessAnalytics::FileName);
    ASSERT_TRUE(file.good());
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(nlohmann::json::parse(line).at("name"), "QuestionBranchEvent");
}

// The failure has to be set before Initialize, which the fixture would already have run in its
// constructor. The platform is therefore installed and removed by hand here.
TEST(EngineAnalyticsInitializeSystemTest, AStartFailureIsLoggedAndStartUpGoesOn)
{
    Testing::FrameTestWorld world;
    auto analytics = std::make_shared<HeadlessAnalytics>();
    analytics->FailOnlineServices("online services are down");
    Platform::Analytics::AnalyticsPlatform::Install(HeadlessAnalytics::Platform(analytics));
    Feature systems;
    systems.Add<Metrics::InitializeMetrics>(world.contexts);
    EXPECT_NO_THROW(systems.Initialize());
    EXPECT_TRUE(world.log().Contains("online services are down", Platform::Engine::LogLevel::Info));
    Platform::Analytics::AnalyticsPlatform::Install({});
}

// The first variable is unset beforehand, so a value from the surrounding environment cannot reach
// the test.
TEST(AnalyticsSettingsTest, KeysAreReadFromTheEnvironmentAndEmptyWhileUnset)
{
    ::unsetenv("VOREK_ANALYTICS_APP_KEY");
    ::setenv("VOREK_AD_UNIT_NETWORK_TWO", "unit-two", 1);
    const auto settings = Platform::Analytics::ServiceSettings::FromEnvironment();
    ::unsetenv("VOREK_AD_UNIT_NETWORK_TWO");
    // Both variables are unset by now, so "unit-two" below can only come from what was read into
    // settings earlier.
    EXPECT_EQ(settings.ApplicationKey, "");
    EXPECT_EQ(settings.NetworkTwoBannerUnitId, "unit-two");
    EXPECT_EQ(settings.NetworkOneBannerUnitIdAndroid, "");
}

} // namespace
