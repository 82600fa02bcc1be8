#include "Platform/Tween/ShakeTween.h"

#include "Platform/Tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vorek::Platform::Tween::Detail {

namespace {

using Engine::Vector3;

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Halves go to the even neighbour, as everywhere else in the game.
Vector3 Round(Vector3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }

Vector3 UnitAxis(int axis)
{
    Vector3 unit{};
    (axis == 0 ? unit.x : axis == 1 ? unit.y : unit.z) = 1.0f;
    return unit;
}

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

int CountSegments(float duration, int vibrato)
{
    // One offset per change of direction, at least one, then the way back.
    const double changes = std::round(static_cast<double>(vibrato) * static_cast<double>(duration));
    if (!(changes >= 1.0)) return 2; // NaN included
    return static_cast<int>(std::min(changes, 1e8)) + 1;
}

// A random unit axis perpendicular to the unit vector v.
Vector3 RandomPerpendicular(Vector3 v, Engine::Random& random)
{
    const Vector3 helper = std::fabs(v.x) < 0.9f ? UnitAxis(0) : UnitAxis(1);
    const Vector3 u = Cross(v, helper).normalized();
    const Vector3 w = Cross(v, u);
    const float angle = random.Range(0.0f, 360.0f) * kDegreesToRadians;
    return u * std::cos(angle) + w * std::sin(angle);
}

} // namespace

ShakeTween::ShakeTween(TweenManager& manager, Engine::Transform& target, float duration, Vector3 strength,
                       int vibrato, float randomness, bool snapping, bool fadeOut)
    : Tween(manager, duration), target_(target), watch_(target), strength_(strength),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)), snapping_(snapping), fadeOut_(fadeOut),
      segments_(CountSegments(duration, vibrato)),
      segment_(this->duration() / segments_)
{
    int active[3];
    int count = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (Component(strength, axis) != 0.0f) active[count++] = axis;
    reference_ = Vector3{std::fabs(strength.x), std::fabs(strength.y), std::fabs(strength.z)}.normalized();
    // One shaking axis turns in the plane it spans with the next axis, two turn in
    // their own plane; either way about the axis left over.
    if (count == 1) turnAxis_ = UnitAxis((active[0] + 2) % 3);
    if (count == 2) turnAxis_ = UnitAxis(3 - active[0] - active[1]);
    randomTurnAxis_ = count == 3;
}

void ShakeTween::OnStart()
{
    base_ = written_ = ReadTarget();
    direction_ = -reference_;
    current_ = -1;
    to_ = Vector3::zero();
}

void ShakeTween::Apply(double time)
{
    if (AtEnd(time)) {
        Write(Vector3::zero(), false);
        return;
    }
    const int segment = static_cast<int>(std::min(time / segment_, static_cast<double>(segments_ - 1)));
    if (segment != current_) {
        // Keys skipped by a long frame are never drawn: nobody saw them.
        from_ = segment == current_ + 1 ? to_ : KeyOffset(segment);
        to_ = KeyOffset(segment + 1);
        current_ = segment;
    }
    const auto along = static_cast<float>((time - segment * segment_) / segment_);
    Write(from_ + (to_ - from_) * along, snapping_);
}

Vector3 ShakeTween::KeyOffset(int key)
{
    if (key <= 0 || key >= segments_) return Vector3::zero();
    direction_ = NextDirection();
    const float fade = fadeOut_ ? 1.0f - static_cast<float>(key) / static_cast<float>(segments_) : 1.0f;
    return Scale(direction_, strength_) * fade;
}

Vector3 ShakeTween::NextDirection()
{
    const Vector3 reversed = -direction_;
    if (reversed == Vector3::zero()) return reversed; // nothing shakes
    Engine::Random& random = manager().random();
    const float angle = random.Range(-randomness_, randomness_) * kDegreesToRadians;
    const Vector3 axis = randomTurnAxis_ ? RandomPerpendicular(reversed, random) : turnAxis_;
    // Rodrigues' rotation about an axis perpendicular to the vector.
    return (reversed * std::cos(angle) + Cross(axis, reversed) * std::sin(angle)).normalized();
}

void ShakeTween::Write(Vector3 offset, bool snap)
{
    const Vector3 current = ReadTarget();
    if (current != written_) base_ += current - written_;
    const Vector3 position = snap ? Round(base_ + offset) : base_ + offset;
    WriteTarget(position);
    written_ = position;
}

} // namespace Vorek::Platform::Tween::Detail
