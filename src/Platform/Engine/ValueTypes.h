/*
 * Small value records with the arithmetic that belongs to them, free of shared state. The vector
 * methods that need the operators are only declared in their struct and defined below those
 * operators, so the order of the sections matters. Interpolation, stepping, distance and
 * normalising are all composed from the operators and the squared length. Functions defined
 * outside a struct are inline or constexpr, so the header can be included in many source files.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Plain value records of the engine: positions, sizes, colours and rectangles.
// They copy and compare by value and initialise as aggregates, e.g. Vector2{1.0f, 2.0f}.
namespace Vorek::Platform::Engine {

namespace Detail {
// Shared by every Lerp here: -0.5 becomes 0, 1.5 becomes 1, and 0.25 stays.
constexpr float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// Below this length a vector has no usable direction and normalises to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;
}  // namespace Detail

// Has to stay an aggregate: a constructor declared here would end the plain brace initialisation
// that the operators use for their results.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    // Enough for comparing lengths, and it saves the square root: {3, 4} gives 25, where magnitude
    // gives 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const;

    // Zero for perpendicular vectors, negative when they point more than 90 degrees apart. The
    // inputs are not normalised, so their lengths scale the result.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // t is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Steps from current toward target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);

    // Compares exactly, without a tolerance: two computed vectors that differ only by rounding are
    // unequal, and one holding a NaN does not equal itself.
    bool operator==(const Vector2&) const = default;
};

// Follows the same rules as Vector2 with a third component; a change to the rounding or edge cases
// of one needs the same change in the other.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b);
    // t is clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Steps from current toward target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);

    bool operator==(const Vector3&) const = default;
};

// Carries component-wise arithmetic and equality only; w gets no special treatment.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    bool operator==(const Vector4&) const = default;
};

// Whole-number pair with exact equality. Its arithmetic is plain int arithmetic, so a result
// outside the range of int is undefined behaviour, not a wrap.
struct Vector2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2Int&) const = default;
};

// A default Color equals clear(), fully transparent, and not black(), whose alpha is 1. Channels
// are stored as given, without a clamp to [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Blends every channel, alpha included; t is clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t)
    {
        // Only t is limited, not the channels: from 0.2 to 0.6 at t = 0.5 gives about 0.4, and t =
        // 3 gives the same as t = 1.
        t = Detail::Clamp01(t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    bool operator==(const Color&) const = default;
};

// --- Vector2 -------------------------------------------------------------------

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
// The divisor is not checked: zero gives infinities or NaN, so callers such as normalized test the
// length first.
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// The right side is taken by value and the sum is complete before it is assigned, so v += v
// doubles v correctly.
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& v, float s) { return v = v * s; }
constexpr Vector2& operator/=(Vector2& v, float s) { return v = v / s; }

// {3, 4} has length 5 and becomes {0.6, 0.8}. The zero vector comes back as zero instead of being
// divided by 0, so a result of length 1 cannot be assumed.
inline Vector2 Vector2::normalized() const
{
    const float length = magnitude();
    return length > Detail::kNormalizeEpsilon ? *this / length : zero();
}

inline float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

// From {0, 0} to {10, 20} at t = 0.25 gives {2.5, 5}. At t = 1 rounding may leave the result a
// hair away from b, so don't test for arrival with ==.
constexpr Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Detail::Clamp01(t); }

// From {0, 0} toward {3, 4} with a step of 1, the squared distance is 25, the scale 1/5 and the
// result {0.6, 0.8}. With a step of 5 or more the target itself is returned, exactly, so == can
// detect arrival.
inline Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    const Vector2 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // The zero test keeps the division below from dividing by 0. The sign test is needed because
    // squaring loses the sign: a step of -10 would become 100 and jump to the target, whereas it
    // moves away from it.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta * (maxDistanceDelta / std::sqrt(sqrDistance));
}

// --- Vector3 -------------------------------------------------------------------

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& v, float s) { return v = v * s; }
constexpr Vector3& operator/=(Vector3& v, float s) { return v = v / s; }

// {0, 3, 4} becomes {0, 0.6, 0.8}; a vector too short to have a direction gives zero, as with
// Vector2.
inline Vector3 Vector3::normalized() const
{
    const float length = magnitude();
    return length > Detail::kNormalizeEpsilon ? *this / length : zero();
}

inline float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

constexpr Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Detail::Clamp01(t); }

// Same steps as Vector2::MoveTowards: from the origin toward {0, 0, 10} with a step of 4, the
// scale is 4/10 and the result {0, 0, 4}.
inline Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Comparing squares puts off the square root until a partial step is really needed.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta * (maxDistanceDelta / std::sqrt(sqrDistance));
}

// --- Vector4 -------------------------------------------------------------------

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

// --- Vector2Int ----------------------------------------------------------------

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
// Negating the smallest int overflows, so neither component may hold it.
constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }

// --- Rect ----------------------------------------------------------------------

// An axis-aligned rectangle from its corner (x, y) with the given width and height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    // Derived on each call, so changing x moves the whole rectangle and keeps its width.
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // For x = 10, y = 20, width 4 and height 6 this is {12, 23}.
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // The minimum edges belong to the rectangle, the maximum edges do not, so rectangles
    // that tile a plane never both contain a point on their shared edge.
    constexpr bool Contains(Vector2 point) const
    {
        // With x = 0 and width 10, a point at 0 is inside and one at 10 belongs to the neighbour
        // starting there. A zero or negative width or height contains no point.
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }

    bool operator==(const Rect&) const = default;
};

// An angle in degrees brought into [0, 360); a tiny negative angle, which wraps to
// 360 itself in single precision, reads as 0.
inline float WrapDegrees(float degrees)
{
    // fmod keeps the sign of its input: 725 gives 5, but -450 gives -90, which the next line lifts
    // to 270. An infinite angle gives NaN, which passes through both tests.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle >= 360.0f ? 0.0f : angle;
}

}  // namespace Vorek::Platform::Engine
