/*
 * Loading the view picks the target once, by rotating the current heading, and every later frame
 * turns the heading by the gyroscope, aims both arrows and compares heading with target. Frames
 * count only between loading and the return to the pool, and only while the bound entity lives.
 * The chevron lights run apart from this as a chain of delayed calls, each scheduling the next,
 * and all carry the animation object as their id so that one kill ends both rows.
 */
#include "Views/Widgets/FOVGyroCatchView.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Input/Input.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vorek::Views::Widgets {

using Platform::Engine::Engine;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;
using Platform::Tween::TweenManager;

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// World Euler angles (degrees) that point a transform's forward along `direction`.
Vector3 LookRotation(Vector3 direction)
{
    const float length = direction.magnitude();
    if (length <= 0.0f) return {};
    const Vector3 d = direction / length;
    // Pitch is negated because a positive turn about x points forward downwards: straight up gives
    // -90, while (1, 0, 0) gives pitch 0 and yaw 90. The clamp matters because rounding can leave
    // d.y just past 1, where asin returns NaN.
    return {-std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kRadToDeg, std::atan2(d.x, d.z) * kRadToDeg, 0.0f};
}

void SetActive(Transform* transform, bool active)
{
    if (transform != nullptr && transform->hasSceneObject()) transform->sceneObject().SetActive(active);
}

} // namespace

float GyroArrowAnimationParams::GetStepTime() const { return Engine::Current().random().Range(MinStepTime, MaxStepTime); }

float GyroArrowAnimationParams::GetDelayTime() const
{
    return Engine::Current().random().Range(MinDelayTime, MaxDelayTime);
}

void GyroArrowAnimation::StartAnimation()
{
    StopAnimation();
    StartList(backArrows, backArrowParams);
    StartList(forwardArrows, frontArrowParams);
}

void GyroArrowAnimation::StopAnimation()
{
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
}

void GyroArrowAnimation::ShowOnly(const List& list, int index)
{
    for (std::size_t i = 0; i < list.size(); ++i) SetActive(list[i], static_cast<int>(i) == index);
}

void GyroArrowAnimation::StartList(const List& list, const GyroArrowAnimationParams& params)
{
    ShowOnly(list, 0);
    if (list.size() < 2) return;
    // The integer range leaves out its upper bound, so four lights give a target of 1, 2 or 3,
    // each a valid index.
    Cycle(list, params, Engine::Current().random().Range(1, static_cast<int>(list.size())));
}

void GyroArrowAnimation::Cycle(const List& list, const GyroArrowAnimationParams& params, int target)
{
    // The callback keeps references to the list and the parameters, so both must be members of
    // this object; a temporary would be gone when the delay ends.
    Platform::Tween::TransformTweens::DelayedCall(TweenManager::Current(), params.GetDelayTime(), [this, &list, &params,
                                                                                                   target] {
        Step(list, params, target, 0);
    }).SetId(this);
}

void GyroArrowAnimation::Step(const List& list, const GyroArrowAnimationParams& params, int target, int index)
{
    // With target 2 the steps show lights 0, 1 and 2; index 3 then ends the run, returns to light
    // 0 and draws a new target.
    if (index > target) {
        ShowOnly(list, 0);
        Cycle(list, params, Engine::Current().random().Range(1, static_cast<int>(list.size())));
        return;
    }
    ShowOnly(list, index);
    Platform::Tween::TransformTweens::DelayedCall(TweenManager::Current(), params.GetStepTime(), [this, &list, &params,
                                                                                                  target, index] {
        Step(list, params, target, index + 1);
    }).SetId(this);
}

Vector3 FOVGyroCatchView::Forward(const Transform& transform)
{
    // Subtracting the position leaves only direction and scale, and normalizing removes the scale.
    return (transform.TransformPoint({0.0f, 0.0f, 1.0f}) - transform.position()).normalized();
}

float FOVGyroCatchView::Angle(Vector3 a, Vector3 b)
{
    const double lengths = static_cast<double>(a.magnitude()) * static_cast<double>(b.magnitude());
    if (lengths < 1e-15) return 0.0f;
    // Rounding can push the cosine of parallel vectors past 1, where acos gives NaN and no catch
    // would ever match.
    const double cosine = std::clamp(static_cast<double>(Vector3::Dot(a, b)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
}

void FOVGyroCatchView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity != nullptr) entity_.Set(*entity);
}

void FOVGyroCatchView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    entity_.Reset();
}

void FOVGyroCatchView::OnViewLoadedAndInitialized()
{
    EntityViewPoolObj::OnViewLoadedAndInitialized();
    gyroComplete = false;
    // A repeated load must not enable the gyroscope again, because ReleaseGyro gives it back only
    // once.
    if (!holdsGyro_) Platform::Input::Input::gyro().Enable();
    holdsGyro_ = true;
    if (arrowsAnimation != nullptr) arrowsAnimation->StartAnimation();
    auto& random = Engine::Current().random();
    const float angle = random.Range(kMinTargetAngle, kMaxTargetAngle);
    const float signedAngle = random.Range(0, 2) == 1 ? angle : -angle;
    const Vector3 forward = toward != nullptr ? Forward(*toward) : Vector3{0.0f, 0.0f, 1.0f};
    const float c = std::cos(signedAngle * kDegToRad);
    const float s = std::sin(signedAngle * kDegToRad);
    // A turn about the vertical axis that keeps the heading's y: (0, 0, 1) turned by 90 degrees
    // becomes (1, 0, 0).
    backDirection = {forward.x * c + forward.z * s, forward.y, -forward.x * s + forward.z * c};
    AimArrows();
    loaded_ = true;
}

void FOVGyroCatchView::UninitPoolObj()
{
    loaded_ = false;
    EntityViewPoolObj::UninitPoolObj();
    if (arrowsAnimation != nullptr) arrowsAnimation->StopAnimation();
    ReleaseGyro();
}

void FOVGyroCatchView::ReleaseGyro()
{
    if (!holdsGyro_) return;
    holdsGyro_ = false;
    Platform::Input::Input::gyro().Release();
}

void FOVGyroCatchView::Update()
{
    if (!loaded_ || !Engine::HasCurrent() || entity_.Get() == nullptr) return;
    Step(Engine::Current().time().deltaTime());
}

void FOVGyroCatchView::Turn(float degrees)
{
    if (toward == nullptr) return;
    Vector3 angles = toward->localEulerAngles();
    angles.y += degrees;
    toward->localEulerAngles(angles);
}

void FOVGyroCatchView::AimArrows()
{
    if (arrows == nullptr || toward == nullptr) return;
    // The arrows get their world angles while their parent is level, and the tilt set at the end
    // carries them along. Aiming them after the tilt would cancel it for them.
    arrows->localEulerAngles({0.0f, 0.0f, 0.0f});
    if (arrowBack != nullptr) arrowBack->eulerAngles(LookRotation(backDirection));
    if (arrowForward != nullptr) arrowForward->eulerAngles(LookRotation(Forward(*toward)));
    arrows->localEulerAngles({-90.0f, 0.0f, 0.0f});
}

void FOVGyroCatchView::Step(float deltaTime)
{
    const float rate = Platform::Input::Input::gyro().rotationRateUnbiased.y;
    // The rate is negated to turn the heading: 0.5 radians a second over 0.02 seconds gives about
    // -0.57 degrees.
    Turn(-rate * deltaTime * kRadToDeg);
    AimArrows();
    if (toward == nullptr) return;
    if (!Catches(Angle(Forward(*toward), backDirection))) return;
    if (gyroComplete) return;
    ::GameEntity* const entity = entity_.Get();
    if (entity == nullptr || contexts == nullptr) return;
    // Set before the event goes out, so a step taken while it is handled cannot send it twice. A
    // catch without an entity or contexts returns earlier and is tried again next frame.
    gyroComplete = true;
    Logic::ReactionsLogicExtentions::FireEventAndDestroy(*contexts, *entity, ::GameLogicEvent::GyroEventComplete,
                                                         Logic::LogicCommandIterator::IdentityHashCode(this));
}

} // namespace Vorek::Views::Widgets
