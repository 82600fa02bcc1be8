/*
 * Checks that the current activity can be reached only when the engine's platform is Android, and
 * that the headless activity standing behind it records its calls or throws on demand. That
 * activity is a single shared object, so the fixture resets it around every test.
 */
#include "Platform/Android/AndroidRuntime.h"

#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

using Vorek::Platform::Android::AndroidException;
using Vorek::Platform::Android::AndroidRuntime;
using Vorek::Platform::Engine::RuntimePlatform;
using Vorek::Testing::FrameTestWorld;

namespace {

class AndroidRuntimeTest : public ::testing::Test {
protected:
    AndroidRuntimeTest() { AndroidRuntime::headlessActivity().Reset(); }
    ~AndroidRuntimeTest() override { AndroidRuntime::headlessActivity().Reset(); }
};

TEST_F(AndroidRuntimeTest, TheCurrentActivityExistsOnlyOnAndroid)
{
    const RuntimePlatform others[]{RuntimePlatform::Desktop, RuntimePlatform::Editor, RuntimePlatform::IPhone};
    for (const RuntimePlatform platform : others) {
        SCOPED_TRACE(static_cast<int>(platform));
        // Built anew in each round, so the platform applies to that round alone.
        FrameTestWorld world(platform);
        EXPECT_THROW(AndroidRuntime::currentActivity(), AndroidException);
    }
    FrameTestWorld android(RuntimePlatform::Android);
    EXPECT_EQ(&AndroidRuntime::currentActivity(), &AndroidRuntime::headlessActivity());
}

TEST_F(AndroidRuntimeTest, TheActivityRecordsItsCallsUntilItIsMadeToFail)
{
    auto& activity = AndroidRuntime::headlessActivity();
    activity.moveTaskToBack(true);
    activity.FailCalls("no activity");
    // The inner catch checks the message and rethrows, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                activity.moveTaskToBack(false);
            } catch (const AndroidException& exception) {
                EXPECT_STREQ(exception.what(), "no activity");
                throw;
            }
        },
        AndroidException);
    activity.FailCalls(std::nullopt);
    activity.moveTaskToBack(false);

    // Three calls were made, but the one that threw left no record.
    EXPECT_EQ(activity.moveTaskToBackCalls(), (std::vector<bool>{true, false}));
}

} // namespace
