#include "CommandLine/PauseSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using Vorek::CommandLine::PauseSignals;

namespace {

// Signals raised in order, with the loop taking a request after each step where
// the step says so; the game's pause state follows what was taken.
TEST(PauseSignals, TheLoopTakesAPauseOnlyWhenRunningAndAResumeOnlyWhenPaused)
{
    using Request = PauseSignals::Request;
    struct Step {
        int signal; // 0: none raised before the take
        Request taken;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"stop then continue", {{SIGTSTP, Request::Pause}, {SIGCONT, Request::Resume}, {0, Request::None}}},
        {"a continue while running is dropped", {{SIGCONT, Request::None}, {0, Request::None}}},
        {"a second stop while paused is dropped",
         {{SIGTSTP, Request::Pause}, {SIGTSTP, Request::None}, {SIGCONT, Request::Resume}, {0, Request::None}}},
        {"nothing raised", {{0, Request::None}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PauseSignals::Install();
        bool paused = false;
        for (const Step& step : test.steps) {
            if (step.signal != 0) std::raise(step.signal);
            const Request taken = PauseSignals::Take(paused);
            EXPECT_EQ(taken, step.taken);
            if (taken == Request::Pause) paused = true;
            if (taken == Request::Resume) paused = false;
        }
        PauseSignals::Uninstall();
    }
}

TEST(PauseSignals, AStopAndItsContinueBeforeTheLoopLooksGiveThePauseFirstAndKeepTheResume)
{
    PauseSignals::Install();
    std::raise(SIGTSTP);
    std::raise(SIGCONT);
    EXPECT_EQ(PauseSignals::Take(false), PauseSignals::Request::Pause);
    // The loop must not stop the process now: the continue already came.
    EXPECT_TRUE(PauseSignals::ResumePending());
    EXPECT_EQ(PauseSignals::Take(true), PauseSignals::Request::Resume);
    EXPECT_FALSE(PauseSignals::ResumePending());
    PauseSignals::Uninstall();
}

} // namespace
