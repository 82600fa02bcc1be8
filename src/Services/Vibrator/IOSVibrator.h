#pragma once

#include "Services/Vibrator/VibratorBase.h"

// The iPhone's vibrator: every vibration step is the engine's one fixed-length
// device vibration, whatever its length, and a running one cannot be stopped.
class IOSVibrator final : public ::Vorek::Services::Vibrator::VibratorBase {
protected:
    void VibrateImplementation(std::int64_t time) override;
    void CancelImplementation() override {}
};
