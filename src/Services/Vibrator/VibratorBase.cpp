#include "Services/Vibrator/VibratorBase.h"

namespace Vorek::Services::Vibrator {

VibratorBase::VibratorBase() : singleStep_(1, 0) { patternInfo_.UsePattern(defaultPatternList_); }

void VibratorBase::Vibrate(std::int64_t milliseconds)
{
    singleStep_[0] = milliseconds;
    Vibrate(singleStep_);
}

void VibratorBase::Vibrate(const std::vector<std::int64_t>& pattern)
{
    patternInfo_.Clear();
    defaultPatternList_.assign(pattern.begin(), pattern.end());
    if (defaultPatternList_.empty()) {
        state_.CleanState();
        // Nothing to run: the first NextStep finds no step and completes.
        patternInfo_.NextStep(state_);
        return;
    }
    state_.SetStateInfo(static_cast<float>(defaultPatternList_.front()) / 1000.0f);
    patternInfo_.UsePattern(defaultPatternList_);
    patternInfo_.Start();
    if (patternInfo_.phase() == VibrationPatternPhase::Vibration) VibrateImplementation(patternInfo_.CurrentMiliseconds());
}

void VibratorBase::Cancel()
{
    CancelImplementation();
    state_.CleanState();
}

IVibratorState* VibratorBase::State()
{
    state_.Phase(patternInfo_.phase());
    return &state_;
}

void VibratorBase::NextStep()
{
    patternInfo_.NextStep(state_);
    if (patternInfo_.phase() == VibrationPatternPhase::Vibration) VibrateImplementation(patternInfo_.CurrentMiliseconds());
}

} // namespace Vorek::Services::Vibrator
