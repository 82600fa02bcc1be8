#pragma once

namespace Vorek::Services::Vibrator {

// Where a vibration pattern stands.
enum class VibrationPatternPhase : int { None = 0, Vibration = 1, Pause = 2, Complete = 3 };

// The timer state of the running vibration step, counted down by frame time.
class IVibratorState {
public:
    virtual ~IVibratorState() = default;

    virtual bool IsVibrate() const = 0;
    virtual void IsVibrate(bool value) = 0;
    // Seconds left in the current step.
    virtual float CurrentTime() const = 0;
    virtual void CurrentTime(float value) = 0;
    // Seconds, the length of the current step.
    virtual float VibrationTime() const = 0;
    virtual void VibrationTime(float value) = 0;
    // The engine's time since start when the step began.
    virtual float VibrationStartedAt() const = 0;
    virtual void VibrationStartedAt(float value) = 0;
    // Stops the timer: not vibrating, all three times zero. The phase stays.
    virtual void CleanState() = 0;
    // Starts a step of `secondTime` seconds now.
    virtual void SetStateInfo(float secondTime) = 0;
    virtual VibrationPatternPhase Phase() const = 0;
    virtual void Phase(VibrationPatternPhase value) = 0;
};

} // namespace Vorek::Services::Vibrator
