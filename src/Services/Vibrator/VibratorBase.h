#pragma once

#include "Services/Vibrator/IVibrator.h"
#include "Services/Vibrator/VibrationPattern.h"
#include "Services/Vibrator/VibratorState.h"

#include <cstdint>
#include <vector>

namespace Vorek::Services::Vibrator {

// Keeps the running pattern and its timer state for the timers feature to step;
// drives the device only at the start of each vibration step, through the
// platform's subclass.
class VibratorBase : public IVibrator {
public:
    VibratorBase();
    VibratorBase(const VibratorBase&) = delete;
    VibratorBase& operator=(const VibratorBase&) = delete;

    // A pattern of that one step.
    void Vibrate(std::int64_t milliseconds) override;
    // Replaces the running pattern and starts its first step at once. An empty
    // pattern starts nothing: the device is not called and the pattern reads as
    // Complete, so the timers feature stops it in its next frame.
    void Vibrate(const std::vector<std::int64_t>& pattern) override;
    // Stops the device and zeroes the timer; the pattern keeps its phase.
    void Cancel() override;
    IVibratorState* State() override;
    void NextStep() override;

protected:
    // Starts the device vibration for `time` milliseconds.
    virtual void VibrateImplementation(std::int64_t time) = 0;
    // Stops the device vibration.
    virtual void CancelImplementation() = 0;

private:
    VibrationPattern patternInfo;
    std::vector<std::int64_t> defaultPatternList;
    VibratorState state_;
    std::vector<std::int64_t> singleStep_;
};

} // namespace Vorek::Services::Vibrator
