#pragma once

#include "Services/Vibrator/IVibrator.h"

// The vibrator of players without one (the editor, desktop players): every call
// does nothing and it keeps no step state, so vibration timers skip it.
class DefaultVibrator final : public IVibrator {
public:
    void Vibrate(std::int64_t /*milliseconds*/) override {}
    void Vibrate(const std::vector<std::int64_t>& /*pattern*/) override {}
    void Cancel() override {}
    ::Vorek::Services::Vibrator::IVibratorState* State() override { return nullptr; }
    void NextStep() override {}
};
