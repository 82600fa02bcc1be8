/*
 * Holds the step timer's flag, times and phase without tying them to each other. The setters
 * change one field each, while SetStateInfo and CleanState change the flag and the three times
 * together.
 */
#pragma once

#include "Services/Vibrator/IVibratorState.h"

namespace Vorek::Services::Vibrator {

// The timer state of a vibrator as plain storage.
class VibratorState final : public IVibratorState {
public:
    bool IsVibrate() const override { return isVibrate_; }
    void IsVibrate(bool value) override { isVibrate_ = value; }
    float CurrentTime() const override { return currentTime_; }
    // The value is not clamped, so a countdown can take it below zero.
    void CurrentTime(float value) override { currentTime_ = value; }
    float VibrationTime() const override { return vibrationTime_; }
    void VibrationTime(float value) override { vibrationTime_ = value; }
    float VibrationStartedAt() const override { return vibrationStartedAt_; }
    void VibrationStartedAt(float value) override { vibrationStartedAt_ = value; }
    void CleanState() override;
    // Also stamps the engine's time since start (0 without an engine).
    void SetStateInfo(float secondTime) override;
    VibrationPatternPhase Phase() const override { return phase_; }
    // VibratorBase::State overwrites this with the pattern's phase, so a phase set from outside
    // lasts only until that call.
    void Phase(VibrationPatternPhase value) override { phase_ = value; }

private:
    bool isVibrate_ = false;
    float currentTime_ = 0.0f;
    // Equal to currentTime_ right after SetStateInfo; counting currentTime_ down leaves it
    // unchanged.
    float vibrationTime_ = 0.0f;
    float vibrationStartedAt_ = 0.0f;
    VibrationPatternPhase phase_ = VibrationPatternPhase::None;
};

} // namespace Vorek::Services::Vibrator
