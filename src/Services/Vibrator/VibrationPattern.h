#pragma once

#include "Services/Vibrator/IVibratorState.h"

#include <array>
#include <cstdint>
#include <vector>

// A running vibration pattern: step lengths in milliseconds, read as vibrate,
// pause, vibrate, pause, ... The step list belongs to the caller (the vibrator
// reuses one list between vibrations); without one the pattern is empty.
class VibrationPattern {
public:
    using Phase = ::Vorek::Services::Vibrator::VibrationPatternPhase;

    // The step list from now on; it must outlive its use here.
    void UsePattern(std::vector<std::int64_t>& steps) { pattern_ = &steps; }

    // Empties the step list and goes back to the phase None.
    void Clear();
    // Goes to the first step, a vibration. The step list must not be empty.
    void Start();
    // Goes on to the next step and copies its phase to `state`, starting the
    // state's timer for it; after the last step the phase is Complete.
    void NextStep(::Vorek::Services::Vibrator::IVibratorState& state);

    Phase phase() const { return phase_; }
    std::int64_t CurrentMiliseconds() const { return currentMiliseconds_; }
    int patternStepIndex() const { return patternStepIndex_; }
    int phaseStepIndex() const { return phaseStepIndex_; }
    std::size_t stepCount() const { return pattern_ ? pattern_->size() : 0; }

private:
    static constexpr std::array<Phase, 2> phasePattern{Phase::Vibration, Phase::Pause};

    std::vector<std::int64_t>* pattern_ = nullptr;
    int patternStepIndex_ = 0;
    Phase phase_ = Phase::None;
    int phaseStepIndex_ = 0;
    std::int64_t currentMiliseconds_ = 0;
};
