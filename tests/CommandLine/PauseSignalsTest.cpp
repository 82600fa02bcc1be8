#include "CommandLine/PauseSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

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

struct ChildRun {
    bool stopped = false;
    int exitCode = -1;
};

// Runs `child` in a process of its own (in a process group of its own, so that a
// stop signal's default action stops it), continues it when it stops, and tells
// whether it stopped and how it exited.
ChildRun RunInChild(int (*child)())
{
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        _exit(child());
    }
    ChildRun run;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, WUNTRACED) != pid) return run;
    if (WIFSTOPPED(status)) {
        run.stopped = true;
        kill(pid, SIGCONT);
        waitpid(pid, &status, 0);
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

void MaskContinue(int how)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCONT);
    pthread_sigmask(how, &set, nullptr);
}

// A taken pause, its stop held and released; `meanwhile` runs between the two. The
// child exits 0 when, running again, it finds the resume pending.
int PauseAndStop(void (*before)(), void (*meanwhile)())
{
    PauseSignals::Install();
    std::raise(SIGTSTP);
    before();
    if (PauseSignals::Take(false) != PauseSignals::Request::Pause) return 2;
    PauseSignals::HoldStop();
    meanwhile();
    PauseSignals::ReleaseStop();
    MaskContinue(SIG_UNBLOCK);
    return PauseSignals::Take(true) == PauseSignals::Request::Resume ? 0 : 3;
}

void Nothing() {}

void ContinueNow() { std::raise(SIGCONT); }

// The continue arrives after the last look at the resume flag: its handler is held
// back until the stop would have happened.
void ContinueUnseen()
{
    MaskContinue(SIG_BLOCK);
    kill(getpid(), SIGCONT);
}

TEST(PauseSignals, AHeldStopStopsTheProcessUnlessAContinueCameBeforeItWasReleased)
{
    struct Case {
        const char* name;
        int (*child)();
        bool stops;
    };
    const Case cases[] = {
        {"no continue: stopped until continued", [] { return PauseAndStop(Nothing, Nothing); }, true},
        {"the continue came before the hold", [] { return PauseAndStop(ContinueNow, Nothing); }, false},
        {"the continue came while held", [] { return PauseAndStop(Nothing, ContinueNow); }, false},
        {"the continue came after the last look", [] { return PauseAndStop(Nothing, ContinueUnseen); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ChildRun run = RunInChild(test.child);
        EXPECT_EQ(run.stopped, test.stops);
        EXPECT_EQ(run.exitCode, 0);
    }
}

} // namespace
