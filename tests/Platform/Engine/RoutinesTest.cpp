#include "Platform/Engine/Routines.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Vorek::Platform::Engine::Routine;
using Vorek::Platform::Engine::WaitForSeconds;

Routine WaitThenCount(int& count)
{
    co_await WaitForSeconds{1.0f};
    ++count;
}

// A routine that has run up to its wait keeps waiting after it was moved, by
// construction and by assignment alike.
TEST(Routine, AMovedRoutineKeepsItsWait)
{
    for (const bool assign : {false, true}) {
        int count = 0;
        Routine started = WaitThenCount(count);
        started.Step(0.0f);
        Routine moved = assign ? WaitThenCount(count) : std::move(started);
        if (assign) moved = std::move(started);
        moved.Step(0.5f);
        EXPECT_EQ(count, 0) << (assign ? "assigned" : "constructed");
        moved.Step(0.5f);
        EXPECT_EQ(count, 1) << (assign ? "assigned" : "constructed");
        EXPECT_TRUE(moved.done());
    }
}

} // namespace
