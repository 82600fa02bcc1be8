#pragma once

// The job-control signals of the vorek executable as the engine's pause and resume.
// SIGTSTP (Ctrl-Z) asks for a pause, SIGCONT (fg, or kill -CONT) for a resume. The
// handlers only set flags; the frame loop takes the requests between frames, on
// the main thread, and delivers them to the game.

namespace Vorek::CommandLine {

class PauseSignals {
public:
    enum class Request { None, Pause, Resume };

    // Installs the handlers of SIGTSTP and SIGCONT.
    static void Install();
    // Puts the default handlers back and forgets what is pending.
    static void Uninstall();

    // The request that applies to a game that is `paused` now, taken: a pause only
    // when running, a resume only when paused. A request that does not apply is
    // dropped, except a pause that is followed by its resume before the loop saw
    // either: the pause comes first, the resume stays pending.
    static Request Take(bool paused);
    // A resume arrived and was not taken yet.
    static bool ResumePending();

    // Stopping the process for a taken pause, as the terminal asked, without losing
    // a continue that comes meanwhile. HoldStop (on the main thread, as soon as the
    // pause is taken) makes the stop due: it is held back on a blocked mask, where
    // the system itself drops it when a continue arrives; a resume already pending
    // drops it at once. ReleaseStop lets it happen and returns once the process
    // runs again (at once when the stop was dropped); the resume is then pending.
    static void HoldStop();
    static void ReleaseStop();
};

} // namespace Vorek::CommandLine
