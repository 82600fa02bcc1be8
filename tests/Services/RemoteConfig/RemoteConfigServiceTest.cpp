#include "Services/RemoteConfig/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorek::Ads::RemoteConfigService;
using Vorek::Ads::RemoteConfigValues;
using Status = RemoteConfigService::InitializationStatus;

namespace {

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    RemoteConfigService::Callback Recorder(std::string name)
    {
        return [this, name](const RemoteConfigValues& values) {
            calls.push_back(name + ":" + values.GetString("key"));
        };
    }

    RemoteConfigService service;
    std::vector<std::string> calls;
};

TEST_F(RemoteConfigServiceTest, CallbacksWaitForTheFetchAndRunInTheOrderTheyWereAdded)
{
    EXPECT_EQ(service.Status(), Status::Uninitialized);
    service.GetValueFromBeaconInstance(Recorder("restart"));
    service.GetValueFromBeaconInstance(Recorder("banner"));
    EXPECT_TRUE(calls.empty());

    service.FetchSucceeded({{"key", "remote"}});

    EXPECT_EQ(service.Status(), Status::Initialized);
    EXPECT_EQ(calls, (std::vector<std::string>{"restart:remote", "banner:remote"}));
}

TEST_F(RemoteConfigServiceTest, OnceTheFetchHasEndedACallbackRunsBeforeTheCallReturns)
{
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        RemoteConfigService finished;
        if (succeeds)
            finished.FetchSucceeded({{"key", "remote"}});
        else
            finished.FetchFailed();
        calls.clear();

        finished.GetValueFromBeaconInstance(Recorder("late"));

        EXPECT_EQ(finished.Status(), succeeds ? Status::Initialized : Status::Failed);
        EXPECT_EQ(calls, (std::vector<std::string>{succeeds ? "late:remote" : "late:"}));
    }
}

TEST_F(RemoteConfigServiceTest, AfterADependenciesIssueNoCallbackEverRuns)
{
    service.GetValueFromBeaconInstance(Recorder("waiting"));
    service.DependenciesIssue();
    service.GetValueFromBeaconInstance(Recorder("later"));
    service.FetchSucceeded({{"key", "remote"}});
    service.FetchFailed();

    EXPECT_EQ(service.Status(), Status::DependenciesIssue);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RemoteConfigServiceTest, ACallbackThatAsksAgainIsAnsweredAtOnceAndEachRunsOnce)
{
    service.GetValueFromBeaconInstance([this](const RemoteConfigValues&) {
        calls.push_back("outer");
        service.GetValueFromBeaconInstance(Recorder("inner"));
    });
    service.GetValueFromBeaconInstance(nullptr);

    service.FetchFailed();
    service.FetchFailed();
    service.FetchSucceeded({{"key", "too late"}});

    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner:"}));
    EXPECT_EQ(service.Status(), Status::Failed);
}

TEST_F(RemoteConfigServiceTest, ValuesReadAsTextWithTheFetchedOnesOverTheDefaults)
{
    RemoteConfigValues values;
    values.SetDefaults({{"hasBanner", "false"}, {"key", "default"}});
    values.Activate({{"key", "fetched"}});

    EXPECT_EQ(values.GetString("hasBanner"), "false");
    EXPECT_EQ(values.GetString("key"), "fetched");
    EXPECT_EQ(values.GetString("missing"), "");
}

} // namespace
