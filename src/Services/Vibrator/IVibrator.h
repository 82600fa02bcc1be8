#pragma once

#include "Services/Vibrator/IVibratorState.h"

#include <cstdint>
#include <vector>

// The phone's vibrator: one running vibration at a time, either one duration or a
// pattern that alternates vibration and pause. Game code starts and stops it through
// ServicesExtentions, which also keeps the VibratorActive flag.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Durations in milliseconds, read as vibrate, pause, vibrate, pause, ...
    virtual void Vibrate(const std::vector<std::int64_t>& pattern) = 0;
    virtual void Cancel() = 0;
    // The timer state of the running step, with its phase brought up to date; owned
    // by the vibrator. Null for a vibrator that keeps none.
    virtual ::Vorek::Services::Vibrator::IVibratorState* State() = 0;
    // Moves the pattern on to its next step.
    virtual void NextStep() = 0;
};
