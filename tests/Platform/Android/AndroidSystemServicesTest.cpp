/*
 * Drives the headless vibrator and power manager that take the place of Android's system services.
 * Both are reached through a static accessor, so recorded calls and a forced failure outlive a
 * single test; the fixture therefore resets them before and after each one. The tests call the
 * services, make them fail, and read back which calls were recorded.
 */
#include "Platform/Android/AndroidDeviceVibrator.h"
#include "Platform/Android/AndroidPowerManager.h"
#include "Platform/Android/AndroidRuntime.h"

#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorek::Platform::Android::AndroidDeviceVibrator;
using Vorek::Platform::Android::AndroidException;
using Vorek::Platform::Android::AndroidPowerManager;
using Vorek::Platform::Android::AndroidRuntime;
using Vorek::Platform::Engine::RuntimePlatform;
using Vorek::Testing::FrameTestWorld;

namespace {

class AndroidSystemServicesTest : public ::testing::Test {
protected:
    AndroidSystemServicesTest() { ResetAll(); }
    ~AndroidSystemServicesTest() override { ResetAll(); }
    static void ResetAll()
    {
        AndroidDeviceVibrator::headless().Reset();
        AndroidPowerManager::headless().Reset();
    }

    // Built before the constructor body and destroyed after the destructor body, so both resets
    // run while this world exists.
    FrameTestWorld android{RuntimePlatform::Android};
};

TEST_F(AndroidSystemServicesTest, TheActivitysServicesAreTheHeadlessOnes)
{
    auto& activity = AndroidRuntime::currentActivity();
    // Addresses are compared, not values: code that asks the activity for a service reaches the
    // very object the tests configure.
    EXPECT_EQ(&AndroidDeviceVibrator::getSystemService(activity), &AndroidDeviceVibrator::headless());
    EXPECT_EQ(&AndroidPowerManager::getSystemService(activity), &AndroidPowerManager::headless());
}

TEST_F(AndroidSystemServicesTest, TheVibratorRecordsItsCallsUntilItIsMadeToFail)
{
    auto& vibrator = AndroidDeviceVibrator::headless();
    vibrator.vibrate(30);
    vibrator.cancel();
    vibrator.vibrate(90);
    vibrator.FailCalls("no vibrator");
    EXPECT_THROW(vibrator.vibrate(10), AndroidException);
    EXPECT_THROW(vibrator.cancel(), AndroidException);
    // A call that throws is not recorded: the 10 is absent from the list, and the cancel count
    // stays at 1.
    EXPECT_EQ(vibrator.vibrateCalls(), (std::vector<std::int64_t>{30, 90}));
    EXPECT_EQ(vibrator.cancelCalls(), 1);

    vibrator.Reset();
    vibrator.vibrate(5);
    EXPECT_EQ(vibrator.vibrateCalls(), (std::vector<std::int64_t>{5}));
    EXPECT_EQ(vibrator.cancelCalls(), 0);
}

TEST_F(AndroidSystemServicesTest, ThePowerManagerAnswersWhatItWasToldAndRecordsThePackages)
{
    auto& power = AndroidPowerManager::headless();
    EXPECT_FALSE(power.isIgnoringBatteryOptimizations("com.example.first"));
    power.SetIgnoringBatteryOptimizations(true);
    EXPECT_TRUE(power.isIgnoringBatteryOptimizations("com.example.second"));
    power.FailCalls("no power service");
    EXPECT_THROW(power.isIgnoringBatteryOptimizations("com.example.third"), AndroidException);
    // The third package is missing because its call threw.
    EXPECT_EQ(power.isIgnoringBatteryOptimizationsCalls(),
              (std::vector<std::string>{"com.example.first", "com.example.second"}));

    power.Reset();
    // Reset ends the failure and also takes the answer back to false.
    EXPECT_FALSE(power.isIgnoringBatteryOptimizations("com.example.first"));
}

} // namespace
