/*
 * Steps a local TweenManager by hand to check that a delayed call is made once, on the frame whose
 * summed time reaches the wait, and that killing it by id beforehand prevents it.
 */
#include "Platform/Tween/DelayedCall.h"

#include "Platform/Tween/TweenManager.h"

#include <gtest/gtest.h>

namespace Vorek::Platform::Tween {
namespace {

TEST(DelayedCall, CallsOnceWhenTheSteppedTimeReachesTheWait)
{
    TweenManager manager;
    int calls = 0;
    DelayedCall(manager, 0.25f, [&calls] { ++calls; });
    for (int i = 0; i < 4; ++i) manager.Update(0.05f);
    EXPECT_EQ(calls, 0);
    manager.Update(0.05f);
    EXPECT_EQ(calls, 1) << "five frames of 0.05 reach 0.25";
    manager.Update(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST(DelayedCall, AKilledCallIsNeverMade)
{
    TweenManager manager;
    int calls = 0;
    int owner = 0;
    DelayedCall(manager, 0.1f, [&calls] { ++calls; }).SetId(&owner);
    manager.Update(0.05f);
    EXPECT_TRUE(manager.IsTweening(&owner));
    // Half the 0.1 s wait has passed, so the call is still pending.
    EXPECT_EQ(manager.Kill(&owner), 1);
    manager.Update(1.0f);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace Vorek::Platform::Tween
