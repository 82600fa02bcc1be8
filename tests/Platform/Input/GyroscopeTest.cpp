/*
 * Checks that the gyroscope counts its holders: Enable adds one, Release takes one away but not
 * below zero, and enabled stays true until the count is back at zero.
 */
#include "Platform/Input/Input.h"

#include <gtest/gtest.h>

namespace Vorek::Platform::Input {
namespace {

TEST(Gyroscope, StaysOnUntilTheLastHolderLetsGo)
{
    Gyroscope gyro;
    gyro.Release();
    EXPECT_EQ(gyro.holders, 0) << "a release without a hold does nothing";
    gyro.Enable();
    gyro.Enable();
    EXPECT_TRUE(gyro.enabled);
    gyro.Release();
    EXPECT_TRUE(gyro.enabled) << "another user still holds it";
    gyro.Release();
    EXPECT_FALSE(gyro.enabled);
    gyro.Release();
    EXPECT_EQ(gyro.holders, 0);
}

} // namespace
} // namespace Vorek::Platform::Input
