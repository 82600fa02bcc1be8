#include "CommandLine/PauseSignals.h"

#include <atomic>
#include <csignal>

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Vorek::CommandLine {

namespace {

std::atomic<bool> pauseRequested{false};
std::atomic<bool> resumeRequested{false};

static_assert(std::atomic<bool>::is_always_lock_free, "signal handlers need lock-free flags");

void OnStop(int) { pauseRequested.store(true); }
void OnContinue(int) { resumeRequested.store(true); }

void MaskStop(int how)
{
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    pthread_sigmask(how, &stop, nullptr);
}

} // namespace

void PauseSignals::Install()
{
    std::signal(SIGTSTP, OnStop);
    std::signal(SIGCONT, OnContinue);
}

void PauseSignals::Uninstall()
{
    // A stop still held is dropped, not let go.
    std::signal(SIGTSTP, SIG_IGN);
    MaskStop(SIG_UNBLOCK);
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

void PauseSignals::HoldStop()
{
    // A stop signal for this thread alone, blocked here: it stays pending until
    // released, and a SIGCONT sent from now on discards it (a continue always wins
    // over a stop that has not taken effect). Sent by the system call itself, so that
    // nothing blocks SIGCONT on the way.
    MaskStop(SIG_BLOCK);
    syscall(SYS_tgkill, getpid(), static_cast<pid_t>(syscall(SYS_gettid)), SIGTSTP);
    // A continue that came before the stop was held: drop it (ignoring a signal
    // discards it when pending).
    if (resumeRequested.load()) {
        std::signal(SIGTSTP, SIG_IGN);
        std::signal(SIGTSTP, OnStop);
    }
}

void PauseSignals::ReleaseStop()
{
    // With the default action a stop still pending stops the process as the mask
    // opens; it runs on after the SIGCONT that brings it back. The handler comes back
    // after that, so that the next Ctrl-Z is a request again.
    std::signal(SIGTSTP, SIG_DFL);
    MaskStop(SIG_UNBLOCK);
    std::signal(SIGTSTP, OnStop);
}

} // namespace Vorek::CommandLine
