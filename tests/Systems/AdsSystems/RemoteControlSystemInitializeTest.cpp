/*
 * Checks when the remote configuration service is started: once, after the analytics dependency
 * check has succeeded, and not at all when the check fails. The headless analytics answers when
 * the test completes the check, and the headless configuration continues only at a drain, so the
 * status can be read between steps. Each frame drains first, then runs the beacon system, then the
 * system under test.
 */
#include "Systems/AdsSystems/RemoteControlSystemInitialize.h"

#include "Contexts/Contexts.h"
#include "Metrics/BeaconInitializeSystem.h"
#include "Platform/Analytics/Headless.h"
#include "Platform/RemoteConfig/Headless.h"
#include "Services/RemoteConfig/RemoteConfigService.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

using Vorek::Ads::RemoteConfigService;
using Vorek::Metrics::BeaconInitializeSystem;
using Vorek::Platform::Analytics::AnalyticsPlatform;
using Vorek::Platform::Analytics::DependencyStatus;
using Vorek::Platform::Analytics::HeadlessAnalytics;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::RemoteConfig::HeadlessRemoteConfig;
using Vorek::Systems::AdsSystems::RemoteControlSystemInitialize;
using Vorek::Testing::FrameTestWorld;
using Status = RemoteConfigService::InitializationStatus;

namespace {

class RemoteControlSystemInitializeTest : public ::testing::Test {
protected:
    RemoteControlSystemInitializeTest()
    {
        // The platform is installed through a static call and outlives the fixture, so the
        // destructor puts an empty one back. The beacon is initialised last, when platform and
        // service are both in place.
        AnalyticsPlatform::Install(HeadlessAnalytics::Platform(analytics));
        world.contexts.services->ReplaceRemoteConfigService(service);
        beacon.Initialize();
    }
    ~RemoteControlSystemInitializeTest() override { AnalyticsPlatform::Install({}); }

    void Frame()
    {
        // As in the game: the drain comes before the frame's systems.
        remote->RunMainThreadContinuations();
        beacon.Execute();
        system.Execute();
    }
    int SetDefaultLines()
    {
        // Counts exact matches of the line logged when the defaults are set, which tells one start
        // from a repeated one.
        int count = 0;
        for (const auto& record : world.log().records()) count += record.text == "Set default";
        return count;
    }

    FrameTestWorld world;
    std::shared_ptr<HeadlessAnalytics> analytics = std::make_shared<HeadlessAnalytics>();
    std::shared_ptr<HeadlessRemoteConfig> remote =
        std::make_shared<HeadlessRemoteConfig>(HeadlessRemoteConfig::Stepping::AtNextDrain);
    std::shared_ptr<RemoteConfigService> service = std::make_shared<RemoteConfigService>(world.contexts, remote);
    BeaconInitializeSystem beacon{world.contexts};
    RemoteControlSystemInitialize system{world.contexts};
};

TEST_F(RemoteControlSystemInitializeTest, TheServiceStartsInTheFrameAfterBeaconIsReadyAndOnlyOnce)
{
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(service->Status(), Status::Uninitialized);

    // The answer arrives on another thread; the join makes sure it has been delivered before the
    // next frame.
    std::thread([this] { analytics->CompleteDependencyCheck(DependencyStatus::Available); }).join();
    Frame();
    // One frame is enough because the beacon runs before the system. The status stops at
    // SettingDefaults, as the continuation waits for the next frame's drain.
    EXPECT_EQ(service->Status(), Status::SettingDefaults);
    for (int frame = 0; frame < 6; ++frame) Frame();

    // No server here: the start ends as failed and is not tried again.
    EXPECT_EQ(service->Status(), Status::Failed);
    EXPECT_EQ(SetDefaultLines(), 1);
    EXPECT_TRUE(world.log().Contains("FetchComplete was unsuccessful\nLastFetchStatus: Failure", LogLevel::Error));
}

TEST_F(RemoteControlSystemInitializeTest, AFailedDependencyCheckKeepsTheServiceFromStarting)
{
    analytics->CompleteDependencyCheck(DependencyStatus::UnavilableMissing);
    for (int frame = 0; frame < 4; ++frame) Frame();

    // The failure is recorded as a status of its own, and the absent log line shows that the
    // defaults were never set.
    EXPECT_EQ(service->Status(), Status::DependenciesIssue);
    EXPECT_EQ(SetDefaultLines(), 0);
}

} // namespace
