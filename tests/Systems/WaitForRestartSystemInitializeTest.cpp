/*
 * Checks how the remote value "restartAvailableData" becomes the wait that
 * WaitForRestartSystemInitialize keeps in the calculations context, and how RestartAvailableData
 * reads its times. Initialize() sets start values, and a valid remote record replaces them, either
 * later when the config service finishes or during Initialize() if the service finished before it.
 * The tests choose between these paths by the order in which they call Initialize() and
 * RunRemoteStart(). The fixtures pin the local zone, so the expected local times can be plain
 * literals.
 */
#include "Systems/WaitForRestartSystemInitialize.h"

#include "support/FrameTestWorld.h"
#include "support/RemoteConfigSteps.h"

#include "Services/RemoteConfig/RemoteConfigService.h"
#include "Systems/RestartAvailableData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

using Vorek::Ads::RemoteConfigService;
using Vorek::Platform::RemoteConfig::HeadlessRemoteConfig;
using Vorek::Testing::RunRemoteStart;
using Vorek::Platform::Core::DateTime;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Systems::RestartAvailableData;
using Vorek::Systems::WaitForRestartSystemInitialize;
using Vorek::Testing::FrameTestWorld;

namespace {

// Runs the test in a fixed local zone, three hours east of UTC, and restores the
// machine's zone afterwards.
class InZonePlusThree : public ::testing::Test {
protected:
    InZonePlusThree()
    {
        // The text is copied at once, because the setenv() below may invalidate the pointer that
        // getenv() returned.
        if (const char* zone = std::getenv("TZ")) previousZone_ = zone;
        // POSIX offsets count westwards, so "UTC-3" is a clock three hours ahead of UTC: 10:00Z
        // reads 13:00. The C library takes up the change at tzset().
        setenv("TZ", "UTC-3", 1);
        tzset();
    }
    ~InZonePlusThree() override
    {
        if (previousZone_)
            setenv("TZ", previousZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty means TZ was not set at all; the destructor then removes the variable instead of
    // giving it a value.
    std::optional<std::string> previousZone_;
};

class WaitForRestartTest : public InZonePlusThree {
protected:
    WaitForRestartTest() { contexts.services->ReplaceRemoteConfigService(remoteConfig); }

    const WaitForRestartComponent& Wait() { return contexts.calculations->waitForRestart(); }
    void ExpectTheStartValues()
    {
        EXPECT_FALSE(Wait().RestartAvailable);
        EXPECT_EQ(Wait().RestartAvailableAt, DateTime::FromParts(2024, 3, 20, 12, 0, 0));
    }

    // Declaration order matters here: contexts refers into world, and remoteConfig and system are
    // built from the members above them.
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    std::shared_ptr<HeadlessRemoteConfig> remote = std::make_shared<HeadlessRemoteConfig>();
    std::shared_ptr<RemoteConfigService> remoteConfig = std::make_shared<RemoteConfigService>(contexts, remote);
    WaitForRestartSystemInitialize system{contexts};
};

constexpr const char* AvailableRecord = R"({"RestartAvailable": true, "RestartAvailableAt": "2024-05-01T10:00:00Z"})";

TEST_F(WaitForRestartTest, WithoutNetworkTheRestartWaitsTenDaysFromTheStart)
{
    system.Initialize();
    ExpectTheStartValues();

    RunRemoteStart(*remoteConfig, *remote, std::nullopt);

    ExpectTheStartValues();
    EXPECT_TRUE(world.log().Contains("ASDF: ", LogLevel::Info));
}

TEST_F(WaitForRestartTest, ARemoteRecordThatArrivesLaterSetsTheWaitInLocalTime)
{
    system.Initialize();
    ExpectTheStartValues();
    // Applying a remote value writes an "ASDF: " line, so an empty log shows that Initialize()
    // alone applied none.
    EXPECT_TRUE(world.log().records().empty());

    RunRemoteStart(*remoteConfig, *remote, HeadlessRemoteConfig::Values{{"restartAvailableData", AvailableRecord}});

    EXPECT_TRUE(Wait().RestartAvailable);
    EXPECT_EQ(Wait().RestartAvailableAt, DateTime::FromParts(2024, 5, 1, 13, 0, 0));
    EXPECT_TRUE(world.log().Contains(std::string("ASDF: ").append(AvailableRecord), LogLevel::Info));
}

TEST_F(WaitForRestartTest, AServiceThatHasFinishedAlreadyAppliesTheRecordDuringInitialize)
{
    // The service finishes before the system exists to it, so Initialize() has to pick up the
    // value already held.
    RunRemoteStart(*remoteConfig, *remote, HeadlessRemoteConfig::Values{{"restartAvailableData", AvailableRecord}});

    system.Initialize();

    EXPECT_TRUE(Wait().RestartAvailable);
    EXPECT_EQ(Wait().RestartAvailableAt, DateTime::FromParts(2024, 5, 1, 13, 0, 0));
}

TEST_F(WaitForRestartTest, AServiceThatCannotStartNeverChangesTheWait)
{
    system.Initialize();
    // The record offered next is valid, so it is this call that keeps it from being applied or
    // even logged.
    remoteConfig->DependenciesIssue();
    RunRemoteStart(*remoteConfig, *remote, HeadlessRemoteConfig::Values{{"restartAvailableData", AvailableRecord}});

    ExpectTheStartValues();
    EXPECT_TRUE(world.log().records().empty());
}

TEST_F(WaitForRestartTest, AValueThatIsNotSuchARecordLeavesTheStartValues)
{
    // Most entries break one thing: a missing key, a wrong type, or a date such as 30 February. A
    // record counts as a whole, so a good RestartAvailable with no time beside it must not set the
    // flag.
    const std::vector<std::string> values{
        "",
        "not json",
        "null",
        "[true]",
        R"({"RestartAvailable": true})",
        R"({"RestartAvailableAt": "2024-05-01T10:00:00Z"})",
        R"({"RestartAvailable": "yes", "RestartAvailableAt": "2024-05-01T10:00:00Z"})",
        R"({"RestartAvailable": true, "RestartAvailableAt": 12})",
        R"({"RestartAvailable": true, "RestartAvailableAt": "2024-02-30T10:00:00Z"})",
        R"({"RestartAvailable": true, "RestartAvailableAt": "tomorrow"})",
    };
    system.Initialize();
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        // Cleared on each pass, so the line found below comes from this value and not from an
        // earlier one.
        world.log().Clear();
        WaitForRestartSystemInitialize::ApplyRemoteValue(contexts, value);
        ExpectTheStartValues();
        EXPECT_TRUE(world.log().Contains("ASDF: " + value, LogLevel::Info));
    }
}

class RestartAvailableDataTest : public InZonePlusThree {};

TEST_F(RestartAvailableDataTest, TimesAreReadAsTheInstantTheyNameAndGivenInLocalTime)
{
    struct Case {
        const char* text;
        DateTime local;
    };
    // Each time goes to UTC first and then three hours on: 10:00+02:00 is 08:00 UTC and 11:00
    // local, while 10:00-01:30 is 11:30 UTC and 14:30 local. Fractions are cut to milliseconds,
    // not rounded (.2509 gives 250), and slashed dates put the month first.
    const std::vector<Case> cases{
        {"2024-05-01T10:00:00Z", DateTime::FromParts(2024, 5, 1, 13, 0, 0)},
        // Without a zone: UTC.
        {"2024-05-01T10:00:00", DateTime::FromParts(2024, 5, 1, 13, 0, 0)},
        {"2024-05-01 10:00:00", DateTime::FromParts(2024, 5, 1, 13, 0, 0)},
        {"2024-05-01T10:00:00+02:00", DateTime::FromParts(2024, 5, 1, 11, 0, 0)},
        {"2024-05-01T10:00:00-01:30", DateTime::FromParts(2024, 5, 1, 14, 30, 0)},
        {"2024-05-01T22:30:15.2509Z", DateTime::FromParts(2024, 5, 2, 1, 30, 15, 250)},
        {"05/01/2024 10:00:00", DateTime::FromParts(2024, 5, 1, 13, 0, 0)},
        {"2024-12-31T23:00:00Z", DateTime::FromParts(2025, 1, 1, 2, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string json = std::string(R"({"RestartAvailable": false, "RestartAvailableAt": ")") + c.text + "\"}";
        const auto data = RestartAvailableData::FromJson(json);
        ASSERT_TRUE(data.has_value());
        EXPECT_FALSE(data->RestartAvailable);
        EXPECT_EQ(data->RestartAvailableAt, c.local);
    }
}

TEST_F(RestartAvailableDataTest, MalformedTimesAreRefused)
{
    // Seconds are required, an offset needs its colon, a dot needs digits after it, and a year
    // needs four digits.
    for (const char* text : {"2024-05-01", "2024-05-01T10:00", "2024-05-01T10:00:00ZZ", "2024-05-01T10:00:00+0200",
                             "2024-13-01T10:00:00Z", "2024-05-01T10:00:00.Z", "24-05-01T10:00:00Z"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RestartAvailableData::ParseUtc(text).has_value());
    }
}

} // namespace
