/*
 * Runs single vibrations and patterns through one path: the steps are copied into a list that
 * patternInfo reads, state_ times the current step, and the subclass is called when a vibration
 * step begins. Whoever counts the timer down calls NextStep to move on.
 */
#include "Services/Vibrator/VibratorBase.h"

namespace Vorek::Services::Vibrator {

VibratorBase::VibratorBase() : singleStep_(1, 0) { patternInfo.UsePattern(defaultPatternList); }

void VibratorBase::Vibrate(std::int64_t milliseconds)
{
    // Kept apart from defaultPatternList, which the other overload empties before it copies the
    // steps.
    singleStep_[0] = milliseconds;
    Vibrate(singleStep_);
}

void VibratorBase::Vibrate(const std::vector<std::int64_t>& pattern)
{
    patternInfo.Clear();
    defaultPatternList.assign(pattern.begin(), pattern.end());
    if (defaultPatternList.empty()) {
        state_.CleanState();
        // Nothing to run: the first NextStep finds no step and completes.
        patternInfo.NextStep(state_);
        return;
    }
    state_.SetStateInfo(static_cast<float>(defaultPatternList.front()) / 1000.0f);
    patternInfo.UsePattern(defaultPatternList);
    patternInfo.Start();
    if (patternInfo.phase() == VibrationPatternPhase::Vibration) VibrateImplementation(patternInfo.CurrentMiliseconds());
}

void VibratorBase::Cancel()
{
    CancelImplementation();
    state_.CleanState();
}

IVibratorState* VibratorBase::State()
{
    // Vibrate leaves the phase in state_ untouched when it starts a pattern, so it is copied here
    // before anyone reads it.
    state_.Phase(patternInfo.phase());
    return &state_;
}

void VibratorBase::NextStep()
{
    patternInfo.NextStep(state_);
    // A pause step only runs the timer; the device is not called for it.
    if (patternInfo.phase() == VibrationPatternPhase::Vibration) VibrateImplementation(patternInfo.CurrentMiliseconds());
}

} // namespace Vorek::Services::Vibrator
