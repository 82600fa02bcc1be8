#include "CommandLine/PauseSignals.h"

#include <atomic>
#include <csignal>

namespace Vorek::CommandLine {

namespace {

std::atomic<bool> pauseRequested{false};
std::atomic<bool> resumeRequested{false};

static_assert(std::atomic<bool>::is_always_lock_free, "signal handlers need lock-free flags");

void OnStop(int) { pauseRequested.store(true); }
void OnContinue(int) { resumeRequested.store(true); }

} // namespace

void PauseSignals::Install()
{
    std::signal(SIGTSTP, OnStop);
    std::signal(SIGCONT, OnContinue);
}

void PauseSignals::Uninstall()
{
    std::signal(SIGTSTP, SIG_DFL);
    std::signal(SIGCONT, SIG_DFL);
    pauseRequested.store(false);
    resumeRequested.store(false);
}

PauseSignals::Request PauseSignals::Take(bool paused)
{
    if (paused) {
        pauseRequested.store(false);
        return resumeRequested.exchange(false) ? Request::Resume : Request::None;
    }
    if (pauseRequested.exchange(false)) return Request::Pause;
    resumeRequested.store(false);
    return Request::None;
}

bool PauseSignals::ResumePending() { return resumeRequested.load(); }

} // namespace Vorek::CommandLine
