#pragma once

#include "Services/Vibrator/VibratorBase.h"

// The vibrator of players without a device vibrator (the editor, desktop players):
// patterns run their steps as on a phone, but nothing vibrates.
class DefaultVibrator final : public ::Vorek::Services::Vibrator::VibratorBase {
protected:
    void VibrateImplementation(std::int64_t /*time*/) override {}
    void CancelImplementation() override {}
};
