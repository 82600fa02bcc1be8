/*
 * Swings a transform's local position to and fro around its own place and lets it die away. The
 * constructor fixes the number of swings, OnStart records the position, and each Apply blends
 * between two SwingOffset keys. The last written value is kept so that movement by others shifts
 * the base instead of being overwritten.
 */
#include "Platform/Tween/PunchTween.h"

#include "Platform/Tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Vorek::Platform::Tween::Detail {

using Engine::Vector3;

PunchTween::PunchTween(TweenManager& manager, Engine::Transform& target, Vector3 punch, float duration, int vibrato,
                       float elasticity, bool snapping)
    : Tween(manager, duration), target_(target), watch_(target), punch_(punch),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)), snapping_(snapping), swings_(Swings(duration, vibrato))
{
}

int PunchTween::Swings(float duration, int vibrato)
{
    const float swings = std::floor(std::max(duration, 0.0f) * static_cast<float>(std::max(vibrato, 0)));
    // At least two swings keep the division by swings - 1 in SwingOffset valid; the cap bounds the
    // conversion to int.
    return std::max(2, static_cast<int>(std::min(swings, 100000.0f)));
}

Vector3 PunchTween::SwingOffset(Vector3 punch, float elasticity, int key, int swings)
{
    if (key <= 0 || key >= swings) return {};
    // Key 1 reaches the full punch, the last key before the end reaches nothing.
    const float reach = 1.0f - static_cast<float>(key - 1) / static_cast<float>(swings - 1);
    // With 5 swings, keys 1 to 4 reach 1, 0.75, 0.5 and 0.25 of the punch, the even ones backwards
    // and scaled by elasticity.
    const float side = key % 2 == 1 ? 1.0f : -elasticity;
    return punch * (reach * side);
}

void PunchTween::OnStart()
{
    base_ = target_.localPosition();
    written_ = base_;
}

void PunchTween::Apply(double time)
{
    // Take on what others moved the target by since this punch last wrote.
    base_ = base_ + (target_.localPosition() - written_);
    Vector3 offset{};
    if (!AtEnd(time) && duration() > 0.0f) {
        const double at = time / duration() * swings_;
        // Rounding could give a key equal to swings_, so it is held to the last swing.
        const int key = std::min(static_cast<int>(at), swings_ - 1);
        const float u = static_cast<float>(at - key);
        const Vector3 from = SwingOffset(punch_, elasticity_, key, swings_);
        const Vector3 to = SwingOffset(punch_, elasticity_, key + 1, swings_);
        offset = from + (to - from) * u;
    }
    Vector3 value = base_ + offset;
    if (snapping_ && !AtEnd(time)) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    target_.localPosition(value);
    written_ = value;
}

} // namespace Vorek::Platform::Tween::Detail
