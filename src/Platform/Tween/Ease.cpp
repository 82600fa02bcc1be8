#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vorek::Platform::Tween {

namespace {

// How far the Back curves overshoot: about ten per cent of the change.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;

float InBack(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

} // namespace

float Evaluate(Ease ease, float progress)
{
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // The ends are exact whatever rounding the curve's formula does.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const float u = 1.0f - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - u * u;
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - u * u * u;
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InBack:
        return InBack(t, kBackOvershoot);
    case Ease::OutBack:
        return 1.0f - InBack(u, kBackOvershoot);
    case Ease::InOutBack: {
        // The in-out form overshoots as far on each side as the single curves do.
        const float overshoot = kBackOvershoot * 1.525f;
        return t < 0.5f ? 0.5f * InBack(2.0f * t, overshoot) : 1.0f - 0.5f * InBack(2.0f * u, overshoot);
    }
    }
    return t;
}

} // namespace Vorek::Platform::Tween
