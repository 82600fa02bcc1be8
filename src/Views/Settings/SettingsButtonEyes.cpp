/*
 * Animates a pair of eyes and a pulsing outline on a button. Each frame LateUpdate passes the
 * elapsed time to Step, which updates the current PupilsState until its time runs out and then
 * starts another, chosen by weight. A state moves a shared target, and each pupil is then placed
 * from the line between its centre and that target, while Blink hides and shows the pupils on its
 * own timers. The outline runs apart from this, as tweens that carry the button as their id. Init
 * has to come first, because Step does nothing without a state.
 */
#include "Views/Settings/SettingsButtonEyes.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Input/Input.h"
#include "Platform/Spline/Spline.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Image.h"
#include "Tools/WeightValueCalculator.h"

#include <algorithm>

namespace Vorek::Views::Settings {

using Platform::Engine::Engine;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

namespace {

// The local z of `transform` := 0.
void FlattenLocalZ(Transform& transform)
{
    Vector3 local = transform.localPosition();
    local.z = 0.0f;
    transform.localPosition(local);
}

} // namespace

void SettingsButtonPupil::SetPupilActive(bool active)
{
    if (pupil != nullptr && pupil->hasSceneObject()) pupil->sceneObject().SetActive(active);
}

bool SettingsButtonPupil::pupilActive() const
{
    return pupil != nullptr && pupil->hasSceneObject() && pupil->sceneObject().activeSelf();
}

// Asks the spline for its point nearest to the line from `center` to `target` and puts the pupil
// at that result's line point. With any of the four references missing, the pupil stays where it
// is.
void SettingsButtonPupil::CalculatePositions()
{
    if (spline1 == nullptr || target == nullptr || center == nullptr || pupil == nullptr) return;
    pupil->position(
        spline1->GetPointNearestToLine(center->position(), target->position(), kAccuracy, kPasses, kExtent).linePoint);
}

// The generator is kept by pointer, so it must outlive the state.
PupilsState::PupilsState(float stateTime, SettingsButtonPupil* left, SettingsButtonPupil* right,
                         Platform::Engine::Random& random)
    : stateTime(stateTime), pupilLeft(left), pupilRight(right), random(&random)
{
}

void PupilsState::SetPupilsActive(bool active)
{
    if (pupilLeft != nullptr) pupilLeft->SetPupilActive(active);
    if (pupilRight != nullptr) pupilRight->SetPupilActive(active);
}

void PupilsState::CalculatePositions()
{
    if (pupilLeft != nullptr) pupilLeft->CalculatePositions();
    if (pupilRight != nullptr) pupilRight->CalculatePositions();
}

// Two countdowns take turns: delayTime runs while the pupils show, blinkTime while they are
// hidden, and both are drawn anew when a blink ends. With a delay of 1, a blink of 0.5 and steps
// of 0.25, the fourth step hides the pupils and the sixth shows them again.
void PupilsState::Blink(float deltaTime)
{
    if (blinkTime.isBlink) {
        blinkTime.blinkTime -= deltaTime;
        if (blinkTime.blinkTime <= 0.0f) {
            blinkTime.isBlink = false;
            SetPupilsActive(true);
            blinkTime.delayTime = delayRange.Draw(*random);
            blinkTime.blinkTime = blinkRange.Draw(*random);
        }
        return;
    }
    blinkTime.delayTime -= deltaTime;
    if (blinkTime.delayTime <= 0.0f) {
        blinkTime.isBlink = true;
        SetPupilsActive(false);
    }
}

PupilsHaywireState::PupilsHaywireState(float stateTime, SettingsButtonPupil* left, SettingsButtonPupil* right,
                                       Platform::Engine::Random& random, Transform* headCenter, Transform* target,
                                       Platform::Spline::Spline* targetSpline)
    : PupilsState(stateTime, left, right, random), headCenter(headCenter), target(target), targetSpline(targetSpline)
{
    from = RandomPoint();
    to = RandomPoint();
    // An earlier state may have left the pupils hidden, by design or in the middle of a blink.
    SetPupilsActive(true);
}

Vector3 PupilsHaywireState::RandomPoint() const
{
    // A number is drawn even without a spline, in which case the point is the origin.
    const float t = random->Range(0.0f, 1.0f);
    return targetSpline != nullptr ? targetSpline->GetPoint(t) : Vector3{};
}

void PupilsHaywireState::Update(float deltaTime)
{
    Blink(deltaTime);
    currentTime += deltaTime;
    // The share of the path covered: 0.5 of a path time of 2 gives 0.25. The clamp keeps a long
    // frame from running past `to`, and a zero path time gives 0 instead of a division by zero.
    const float t = maxTime != 0.0f ? std::clamp(currentTime / maxTime, 0.0f, 1.0f) : 0.0f;
    if (target != nullptr) {
        target->position(from + (to - from) * t);
        FlattenLocalZ(*target);
    }
    if (maxTime <= currentTime) {
        currentTime = 0.0f;
        maxTime = pathTimeRange.Draw(*random);
        // The old end becomes the new start, so the target goes on without a jump.
        from = to;
        to = RandomPoint();
    }
    // Comes after the target has moved, so the pupils follow this frame's position and not the
    // last one's.
    CalculatePositions();
}

PupilsObserveState::PupilsObserveState(float stateTime, SettingsButtonPupil* left, SettingsButtonPupil* right,
                                       Platform::Engine::Random& random, Transform* target,
                                       Platform::Engine::Camera* camera)
    : PupilsState(stateTime, left, right, random), target(target), camera_(camera)
{
}

void PupilsObserveState::Update(float deltaTime)
{
    Blink(deltaTime);
    if (target != nullptr && camera_ != nullptr) {
        // The engine's pointer: the first finger on a touch screen, else the mouse.
        using Platform::Input::Input;
        const auto screen = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
        Vector3 world = camera_->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        world.z = 0.0f;
        target->position(world);
        // Zero world z is not zero local z when a parent is offset or turned, so the local value
        // is flattened separately.
        FlattenLocalZ(*target);
    }
    CalculatePositions();
}

PupilInactiveState::PupilInactiveState(float stateTime, SettingsButtonPupil* left, SettingsButtonPupil* right,
                                       Platform::Engine::Random& random)
    : PupilsState(stateTime, left, right, random)
{
    SetPupilsActive(false);
}

void SettingsOpenCloseButton::Init()
{
    // Killed before ClearOutline, since a running tween would write its own alpha over the cleared
    // one.
    Platform::Tween::TweenManager::Current().Kill(this);
    ClearOutline();
    StartState(0);
    // One weight for each index that StartState tells apart: 0, 1 and, through its default branch,
    // 2.
    stateWeights = {50.0f, 10.0f, 50.0f};
}

void SettingsOpenCloseButton::ClearOutline()
{
    if (outlineImage1 == nullptr) return;
    Platform::Engine::Color color = outlineImage1->color;
    color.a = 0.0f;
    outlineImage1->color = color;
    // The second image takes the first one's whole colour, not just the zero alpha.
    if (outlineImage2 != nullptr) outlineImage2->color = color;
}

void SettingsOpenCloseButton::StartState(int index)
{
    std::unique_ptr<PupilsState> state;
    Transform* head = hasSceneObject() ? &transform() : nullptr;
    switch (index) {
    case 0:
        state = std::make_unique<PupilsHaywireState>(haywireStateTime.Draw(random_), pupilLeft, pupilRight, random_,
                                                     head, target, targetSpline);
        break;
    case 1:
        state = std::make_unique<PupilsObserveState>(observerStateTime.Draw(random_), pupilLeft, pupilRight, random_,
                                                     target, camera);
        break;
    default:
        state = std::make_unique<PupilInactiveState>(inactiveStateTime.Draw(random_), pupilLeft, pupilRight, random_);
        break;
    }
    // The ranges are set after construction, so state constructors cannot use them; the first
    // Blink comes in a later Step, when they are in place.
    state->delayRange = delayRange;
    state->blinkRange = blinkRange;
    pupilsState = std::move(state);
}

void SettingsOpenCloseButton::ActiveAnimation(bool active)
{
    if (active) {
        StartOutlineAnimation();
        return;
    }
    Platform::Tween::TweenManager::Current().Kill(this);
    ClearOutline();
}

void SettingsOpenCloseButton::StartOutlineAnimation()
{
    ClearOutline();
    auto& manager = Platform::Tween::TweenManager::Current();
    const float half = animationTime / 2.0f;
    // Builds one fade up and down: an animationTime of 1 gives 0.5 each way. A missing image gets
    // an empty interval of the same total length, so the cycle keeps its timing. The id lets
    // Kill(this) find the sequence.
    const auto pulse = [&](Platform::UI::Image* image) -> Platform::Tween::Sequence& {
        auto& sequence = manager.CreateSequence();
        if (image != nullptr) {
            const auto get = [image] { return image->color.a; };
            const auto set = [image](float alpha) { image->color.a = alpha; };
            sequence.Append(manager.To(get, set, 1.0f, half)).Append(manager.To(get, set, 0.0f, half));
        } else {
            sequence.AppendInterval(animationTime);
        }
        sequence.SetId(this);
        return sequence;
    };
    // Just one of the two sequences restarts the cycle; if both did, the number of running
    // sequences would double every time round.
    pulse(outlineImage1).OnComplete([this] { StartOutlineAnimation(); });
    pulse(outlineImage2);
}

void SettingsOpenCloseButton::LateUpdate()
{
    if (!Engine::HasCurrent()) return;
    Step(Engine::Current().time().deltaTime());
}

void SettingsOpenCloseButton::Step(float deltaTime)
{
    if (pupilsState == nullptr) return;
    pupilsState->stateTime -= deltaTime;
    // The step in which the time runs out does no update; the new state gets its first one in the
    // next step.
    if (pupilsState->stateTime > 0.0f) {
        pupilsState->Update(deltaTime);
        return;
    }
    StartState(WeightValueCalculator::GetWeighedValue(stateWeights, random_));
}

} // namespace Vorek::Views::Settings
