/*
 * Drives rotation shakes on a scene object step by step until the manager has no active tween,
 * reading the local Euler angles after each step. The checks cover the strength limit, the return
 * to the starting angles, fading and zero strength. A separate test finds and kills tweens through
 * a first or a second id.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Tween::TweenManager;

TEST(TweenRotationShake, TurnsTheAnglesWithinTheStrengthAndEndsWhereItStarted)
{
    TweenManager manager;
    SceneObject object{"Text"};
    object.transform().localEulerAngles({0.0f, 0.0f, 30.0f});
    object.transform().localPosition({4.0f, 5.0f, 0.0f});
    // Four offsets and the way home make five spans of 0.2 s. Without randomness or fading, the
    // keys lie the full 10 degrees from 30.
    manager.ShakeRotation(object.transform(), 1.0f, Vector3{0.0f, 0.0f, 10.0f}, 4, 0.0f, false);
    float largest = 0.0f;
    // Keys every 0.2 s; the steps land on them.
    while (manager.activeCount() > 0) {
        manager.Update(0.05f);
        const Vector3 angles = object.transform().localEulerAngles();
        EXPECT_EQ(angles.x, 0.0f);
        EXPECT_EQ(angles.y, 0.0f);
        largest = std::max(largest, std::fabs(angles.z - 30.0f));
        // The position is not the shake's to move.
        EXPECT_EQ(object.transform().localPosition(), (Vector3{4.0f, 5.0f, 0.0f}));
    }
    EXPECT_FLOAT_EQ(largest, 10.0f);
    EXPECT_EQ(object.transform().localEulerAngles(), (Vector3{0.0f, 0.0f, 30.0f}));
}

TEST(TweenRotationShake, FadingOutShrinksTheTurnsAndZeroStrengthNeverTurns)
{
    TweenManager manager;
    SceneObject object{"Text"};
    manager.ShakeRotation(object.transform(), 1.0f, 10.0f, 4, 0.0f, true);
    float firstHalf = 0.0f;
    float secondHalf = 0.0f;
    // A step is 1/32 s, so step 16 closes the first half of the one-second shake.
    for (int step = 1; manager.activeCount() > 0; ++step) {
        manager.Update(1.0f / 32.0f);
        const float turn = object.transform().localEulerAngles().magnitude();
        (step <= 16 ? firstHalf : secondHalf) = std::max(step <= 16 ? firstHalf : secondHalf, turn);
    }
    EXPECT_GT(firstHalf, secondHalf);

    manager.ShakeRotation(object.transform(), 0.5f, 0.0f, 1, 90.0f, true);
    while (manager.activeCount() > 0) {
        manager.Update(0.05f);
        EXPECT_EQ(object.transform().localEulerAngles(), Vector3::zero());
    }
}

TEST(TweenSecondId, KillAndIsTweeningFindATweenByEitherId)
{
    TweenManager manager;
    // Both ints hold 0; the tweens are told apart by the addresses.
    const int owner = 0;
    const int group = 0;
    float value = 0.0f;
    auto& first = manager.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    first.SetId(&owner).SetSecondId(&group);
    auto& second = manager.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    second.SetId(&group);
    EXPECT_TRUE(manager.IsTweening(&owner));
    EXPECT_TRUE(manager.IsTweening(&group));
    // The group is the second id of one tween and the first id of the other, so one call ends
    // both, and the owner then finds nothing.
    EXPECT_EQ(manager.Kill(&group), 2);
    EXPECT_FALSE(manager.IsTweening(&owner));
    EXPECT_FALSE(first.IsActive());
}
