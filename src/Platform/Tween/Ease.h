#pragma once

// Easing curves: how a tween's progress through its duration maps to progress
// through its change. Every curve starts at 0 and ends at 1; the Back curves
// overshoot on the way.

namespace Vorek::Platform::Tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress at `progress` (clamped to [0, 1]); exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float progress);

} // namespace Vorek::Platform::Tween
