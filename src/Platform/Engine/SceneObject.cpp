/*
 * Places scene objects in a parent-child tree and ties parts to the object that owns them. Only
 * local position, Euler angles and scale are stored; world values are worked out on each call by
 * recursing up the parent chain, with quaternions used just inside the math. Changes made through
 * the setters or SetParent enter the transform once in a shared journal, which TakeMoved hands
 * over and empties. Each object builds its Transform as part 0, and its destructor detaches
 * children and parent before its parts lose their owner.
 */
#include "Platform/Engine/SceneObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Vorek::Platform::Engine {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

using Quat = Detail::Quaternion;

// The moved transforms since the last TakeMoved. Never destroyed, so a transform
// that goes at the very end of the process can still take itself out.
std::vector<Transform*>& MovedJournal()
{
    static auto* journal = new std::vector<Transform*>();
    return *journal;
}

// The product turns by `b` first and then by `a`, so a parent's rotation goes on the left of a
// local one.
Quat operator*(Quat a, Quat b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The inverse of a unit rotation.
Quat Conjugate(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }

Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Needs a unit `q`. For 90 degrees about Y, q is about (0, 0.707, 0, 0.707); v = (0, 0, 1) gives t
// = (1.414, 0, 0), and the sum (0, 0, 1) + (1, 0, 0) + (0, 0, -1) is (1, 0, 0).
Vector3 Rotate(Quat q, Vector3 v)
{
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = Cross(axis, v) * 2.0f;
    return v + t * q.w + Cross(axis, t);
}

Quat AxisAngle(Vector3 axis, float degrees)
{
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// About Z first, then X, then Y.
Quat FromEuler(Vector3 degrees)
{
    return AxisAngle({0, 1, 0}, degrees.y) * AxisAngle({1, 0, 0}, degrees.x) * AxisAngle({0, 0, 1}, degrees.z);
}

float NormalizeDegrees(float degrees)
{
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 on the next line; 450 becomes 90.
    float value = std::fmod(degrees, 360.0f);
    if (value < 0.0f) value += 360.0f;
    // What rounding leaves just under a full turn reads as no turn.
    if (value > 360.0f - 1e-4f) value = 0.0f;
    return value;
}

// The angles, each in [0, 360), of a rotation made as FromEuler makes it.
Vector3 ToEuler(Quat q)
{
    // The elements of the rotation matrix, row then column, that the angles are read from; r12 is
    // minus the sine of X.
    const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Beyond about 89.7 degrees of X the cosine of X nearly vanishes, and with it both arguments
    // of each atan2 below, so Y and Z could no longer be told apart.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, Y takes it all.
        y = std::atan2(-r20, r00);
    }
    return {NormalizeDegrees(x * kRadToDeg), NormalizeDegrees(y * kRadToDeg), NormalizeDegrees(z * kRadToDeg)};
}

// Whether Euler angles turn at all: most objects are not turned, and their rotation
// is the identity that FromEuler would build, without its sines and cosines.
bool Turned(Vector3 degrees) { return !(degrees == Vector3::zero()); }

// A zero scale cannot be undone; such an axis maps to zero.
float SafeDivide(float value, float by) { return std::fabs(by) < 1e-12f ? 0.0f : value / by; }

Vector3 Multiply(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Divide(Vector3 a, Vector3 b) { return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)}; }

} // namespace

int Detail::NextInstanceID()
{
    // Objects and parts may be made off the main thread (content loading), so the
    // counter is atomic; it starts at 1 so that 0 never names anything.
    static std::atomic<int> last{0};
    return ++last;
}

// --- ScenePart -----------------------------------------------------------------

SceneObject& ScenePart::sceneObject() const
{
    if (owner_ == nullptr) throw std::logic_error("The scene part has no scene object: it was destroyed.");
    return *owner_;
}

Transform& ScenePart::transform() const { return sceneObject().transform(); }

// --- Transform -----------------------------------------------------------------

Quat Transform::localRotation() const
{
    if (!Turned(localEulerAngles_)) return {0.0f, 0.0f, 0.0f, 1.0f};
    return FromEuler(localEulerAngles_);
}

Quat Transform::worldRotation() const
{
    return parent_ != nullptr ? parent_->worldRotation() * localRotation() : localRotation();
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    // Scale, then turn, then offset, then the parent's own mapping. With scale 2, 90 degrees about
    // Y and position (10, 0, 0), the point (0, 0, 1) goes to (0, 0, 2), (2, 0, 0) and (12, 0, 0).
    const Vector3 scaled = Multiply(localScale_, point);
    const Vector3 inParent = localPosition_ + (Turned(localEulerAngles_) ? Rotate(localRotation(), scaled) : scaled);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    // Undoes TransformPoint in reverse order, so the outermost parent comes first and the own
    // scale last.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(point) : point;
    const Vector3 offset = inParent - localPosition_;
    return Divide(Turned(localEulerAngles_) ? Rotate(Conjugate(localRotation()), offset) : offset, localScale_);
}

Vector3 Transform::position() const
{
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vector3 value)
{
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(value) : value;
    Moved();
}

Vector3 Transform::eulerAngles() const
{
    // At the root the angles come back as they were set, so 450 stays 450; under a parent they are
    // rebuilt, each in [0, 360), and may be a different triple for the same rotation.
    return parent_ != nullptr ? ToEuler(worldRotation()) : localEulerAngles_;
}

void Transform::eulerAngles(Vector3 value)
{
    Moved();
    if (parent_ == nullptr) {
        localEulerAngles_ = value;
        return;
    }
    // Taking the parent's turn off on the left leaves the local turn that worldRotation multiplies
    // back in.
    localEulerAngles_ = ToEuler(Conjugate(parent_->worldRotation()) * FromEuler(value));
}

Vector3 Transform::lossyScale() const
{
    return parent_ != nullptr ? Multiply(parent_->lossyScale(), localScale_) : localScale_;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // Starts at the transform itself, so it counts as its own child; SetParent relies on this to
    // refuse a transform as its own parent.
    for (const Transform* at = this; at != nullptr; at = at->parent_)
        if (at == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(*this))
        throw std::invalid_argument("SetParent: a transform cannot be parented under itself or its descendants.");

    // Read before the links change, since all three are computed through the old parent.
    const Vector3 worldPosition = position();
    const Quat worldTurn = worldRotation();
    const Vector3 worldScale = lossyScale();

    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        // Erasing keeps the order of the remaining siblings, which GetChild exposes.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    // The journal holds pointers, not values, so the local values may still be rewritten below.
    Moved();

    if (!worldPositionStays) return;
    if (parent_ == nullptr) {
        localPosition_ = worldPosition;
        localEulerAngles_ = ToEuler(worldTurn);
        localScale_ = worldScale;
        return;
    }
    // From here parent_ is the new parent. A world scale of 2 under a parent scale of 4 becomes
    // 0.5 locally; on an axis where the parent's scale is zero, it becomes 0.
    localPosition_ = parent_->InverseTransformPoint(worldPosition);
    localEulerAngles_ = ToEuler(Conjugate(parent_->worldRotation()) * worldTurn);
    localScale_ = Divide(worldScale, parent_->lossyScale());
}

// --- SceneObject ---------------------------------------------------------------

SceneObject::SceneObject(std::string name) : name_(std::move(name))
{
    auto transform = std::make_shared<Transform>();
    // A plain pointer into parts_[0], which keeps the Transform alive as long as the object.
    transform_ = transform.get();
    static_cast<ScenePart&>(*transform_).owner_ = this;
    parts_.push_back(std::move(transform));
}

Transform::~Transform()
{
    // The slot is emptied rather than erased, because erasing would shift the later entries away
    // from their journalSlot_.
    if (journaled_) MovedJournal()[journalSlot_] = nullptr;
}

void Transform::Journal()
{
    std::vector<Transform*>& journal = MovedJournal();
    journal.push_back(this);
    journalSlot_ = static_cast<std::uint32_t>(journal.size() - 1);
    journaled_ = true;
}

void Transform::TakeMoved(std::vector<Transform*>& out)
{
    out.clear();
    std::vector<Transform*>& journal = MovedJournal();
    for (Transform* moved : journal) {
        if (moved == nullptr) continue;
        // Lets the next move journal this transform again.
        moved->journaled_ = false;
        out.push_back(moved);
    }
    journal.clear();
}

SceneObject::~SceneObject()
{
    while (transform_->childCount() > 0) transform_->GetChild(transform_->childCount() - 1).SetParent(nullptr, true);
    // Comes after the children have left, since their world placement is computed through this
    // transform and its parents. It also takes the transform out of its parent's child list.
    transform_->SetParent(nullptr, false);
    // Shared owners may keep a part alive past this point; with a null owner, sceneObject() throws
    // instead of returning a freed object.
    for (auto& part : parts_) part->owner_ = nullptr;
    ++structureVersion_;
}

int SceneObject::IndexOfPart(const ScenePart& part) const
{
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].get() == &part) return static_cast<int>(i);
    return -1;
}

bool SceneObject::activeInHierarchy() const
{
    if (!activeSelf_) return false;
    const Transform* parent = transform_->parent();
    // An ancestor's transform still has its object here, because a dying object releases its
    // children before clearing its parts' owner.
    return parent == nullptr || parent->sceneObject().activeInHierarchy();
}

} // namespace Vorek::Platform::Engine
