/*
 * Walks a step list it does not own, with one index for the step and a second that wraps over the
 * two phases. Start sets just the pattern's own fields, while NextStep also writes the timer
 * state.
 */
#include "Services/Vibrator/VibrationPattern.h"

namespace {

float Seconds(std::int64_t milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }

} // namespace

void VibrationPattern::Clear()
{
    // This empties the caller's own list, so new steps must be filled in after Clear, not before.
    if (pattern_ != nullptr) pattern_->clear();
    patternStepIndex_ = 0;
    phaseStepIndex_ = 0;
    phase_ = Phase::None;
    currentMiliseconds_ = 0;
}

void VibrationPattern::Start()
{
    patternStepIndex_ = 0;
    phaseStepIndex_ = 0;
    phase_ = phasePattern[0];
    currentMiliseconds_ = (*pattern_)[0];
}

void VibrationPattern::NextStep(::Vorek::Services::Vibrator::IVibratorState& state)
{
    ++patternStepIndex_;
    ++phaseStepIndex_;
    if (patternStepIndex_ < static_cast<int>(stepCount())) {
        // For the steps {100, 50, 200} the phase index goes 0, 1, then 2 wrapped to 0: vibrate,
        // pause, vibrate.
        if (phaseStepIndex_ == static_cast<int>(phasePattern.size())) phaseStepIndex_ = 0;
        phase_ = phasePattern[static_cast<std::size_t>(phaseStepIndex_)];
        state.Phase(phase_);
        currentMiliseconds_ = (*pattern_)[static_cast<std::size_t>(patternStepIndex_)];
        state.SetStateInfo(Seconds(currentMiliseconds_));
    } else {
        phase_ = Phase::Complete;
        state.Phase(phase_);
    }
}
