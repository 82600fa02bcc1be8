// The battery-optimisation exemption through the headless Android runtime.

#include "Services/Permissions/AndroidPermissionsService.h"
#include "Services/Permissions/DefaultPermissionService.h"

#include "Platform/Android/AndroidPowerManager.h"
#include "Platform/Android/AndroidRuntime.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Platform::Android::AndroidActivity;
using Platform::Android::AndroidException;
using Platform::Android::AndroidIntent;
using Platform::Android::AndroidPowerManager;
using Platform::Android::AndroidRuntime;
using Platform::Android::AndroidUri;
using Platform::Engine::RuntimePlatform;
using Services::AndroidPermissionsService;

// The activity, the power manager and the SDK level are reached through static functions and so
// are shared by the whole process. What one test sets or records there would be seen by the next,
// which is why the fixture resets them on both sides of each test.
class HeadlessAndroid : public ::testing::Test {
protected:
    HeadlessAndroid() { Reset(); }
    ~HeadlessAndroid() override { Reset(); }
    static void Reset()
    {
        AndroidRuntime::headlessActivity().Reset();
        AndroidPowerManager::headless().Reset();
        AndroidRuntime::SetHeadlessSdkInt(AndroidRuntime::DefaultSdkInt);
    }
    static AndroidActivity& activity() { return AndroidRuntime::headlessActivity(); }
    static AndroidPowerManager& powerManager() { return AndroidPowerManager::headless(); }
};

TEST_F(HeadlessAndroid, TheExemptionByApiLevel)
{
    // deviceExempts is what the power manager would answer, reported is what the service must
    // return. They differ below 23: at API 22 the device says false, but the service returns true
    // without asking.
    struct Case {
        int apiLevel;
        bool deviceExempts;
        bool reported;
        bool asksPowerManager;
    };
    // Below 23 there is no battery optimisation to be exempt from: exempt, unasked.
    const Case cases[] = {
        {21, false, true, false}, {22, false, true, false}, {23, false, false, true},
        {23, true, true, true},   {33, false, false, true}, {33, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("API " + std::to_string(c.apiLevel) + (c.deviceExempts ? ", exempt" : ", not exempt"));
        // The fixture resets once per test, not once per pass. Without this the call recorded at
        // level 23 would still be in the list that is checked for level 33.
        Reset();
        FrameTestWorld world(RuntimePlatform::Android);
        AndroidRuntime::SetHeadlessSdkInt(c.apiLevel);
        powerManager().SetIgnoringBatteryOptimizations(c.deviceExempts);
        activity().SetPackageName("org.example.game");
        AndroidPermissionsService service;
        EXPECT_EQ(service.DeviceApiLevel(), c.apiLevel);
        EXPECT_EQ(service.IsIgnoringBatteryOptimizations(), c.reported);
        // Comparing the whole list checks the number of calls as well as the package name: from 23
        // on there is exactly one entry, from the query above, and none from DeviceApiLevel().
        EXPECT_EQ(powerManager().isIgnoringBatteryOptimizationsCalls(),
                  c.asksPowerManager ? std::vector<std::string>{"org.example.game"} : std::vector<std::string>{});
    }
}

TEST_F(HeadlessAndroid, TheRequestStartsTheSystemDialogOnlyFromLevel23)
{
    const int levels[] = {22, 23, 30};
    for (const int level : levels) {
        SCOPED_TRACE(level);
        Reset();
        FrameTestWorld world(RuntimePlatform::Android);
        AndroidRuntime::SetHeadlessSdkInt(level);
        activity().SetPackageName("org.example.game");
        AndroidPermissionsService service;
        service.RequestIgnoringBatteryOptimizations();
        // Level 22 is the last that must start nothing and 23 the first that must start exactly
        // one activity, so the two together pin the boundary.
        if (level < 23) {
            EXPECT_TRUE(activity().startActivityCalls().empty());
        } else {
            EXPECT_EQ(activity().startActivityCalls(),
                      (std::vector<AndroidIntent>{AndroidIntent("android.settings.REQUEST_IGNORE_BATTERY_OPTIMIZATIONS",
                                                                AndroidUri::parse("package:org.example.game"))}));
        }
    }
}

TEST_F(HeadlessAndroid, OffAndroidThereIsNothingToRequest)
{
    FrameTestWorld world(RuntimePlatform::Desktop);
    AndroidPermissionsService service;
    EXPECT_TRUE(service.IsIgnoringBatteryOptimizations());
    service.RequestIgnoringBatteryOptimizations();
    EXPECT_TRUE(activity().startActivityCalls().empty());
    EXPECT_TRUE(powerManager().isIgnoringBatteryOptimizationsCalls().empty());
}

TEST_F(HeadlessAndroid, ErrorsOfTheRuntimePassThrough)
{
    FrameTestWorld world(RuntimePlatform::Android);
    AndroidPermissionsService service;
    // No SDK level is set here, so the test relies on DefaultSdkInt being at least 23. Below that
    // the service would answer without reaching the power manager and nothing would throw.
    powerManager().FailCalls("power manager gone");
    EXPECT_THROW(service.IsIgnoringBatteryOptimizations(), AndroidException);
    activity().FailCalls("activity gone");
    EXPECT_THROW(service.RequestIgnoringBatteryOptimizations(), AndroidException);
}

TEST(DefaultPermissionServiceTest, CountsAsExempt)
{
    Services::DefaultPermissionService service;
    // The request comes first to show that it neither throws nor changes the answer.
    service.RequestIgnoringBatteryOptimizations();
    EXPECT_TRUE(service.IsIgnoringBatteryOptimizations());
}

} // namespace
} // namespace Vorek::Testing
