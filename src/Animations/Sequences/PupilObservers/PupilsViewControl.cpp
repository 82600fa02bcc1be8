#include "Animations/Sequences/PupilObservers/PupilsViewControl.h"

#include "Animations/Sequences/PupilObservers/PupilObserver.h"

#include <cmath>

namespace Vorek::Animations::Sequences {

using Platform::Clips::VectorClip;
using Platform::Engine::Vector3;

namespace {

float NormalizedAngle(float degrees)
{
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    // A tiny negative angle wraps to 360 itself.
    return angle >= 360.0f ? 0.0f : angle;
}

} // namespace

PupilsViewControl::~PupilsViewControl() { Unsubscribe(); }

void PupilsViewControl::Start()
{
    for (PupilObserver* const observer : observers)
        if (observer != nullptr) observer->Initialize();
    Unsubscribe();
    if (controller == nullptr) return;
    // The controller finds its clip on first use when none was set.
    if (controller->clip == nullptr && controller->hasSceneObject())
        controller->clip = controller->sceneObject().GetPart<VectorClip>();
    VectorClip* const clip = controller->clip;
    if (clip == nullptr) return;
    token_ = clip->OnFrameChanged.Add([this](VectorClip& changed) { OnFrameChanged(changed); });
    subscribed_ = clip;
    clipAlive_ = clip->weak_from_this();
    clipTracked_ = !clipAlive_.expired();
}

void PupilsViewControl::Unsubscribe()
{
    if (subscribed_ == nullptr) return;
    // A clip that went first took its handlers with it.
    if (!clipTracked_ || !clipAlive_.expired()) subscribed_->OnFrameChanged.Remove(token_);
    subscribed_ = nullptr;
    clipAlive_.reset();
    clipTracked_ = false;
    token_ = 0;
}

void PupilsViewControl::OnFrameChanged(VectorClip& clip)
{
    const int frame = clip.currentFrame();
    for (PupilObserver* const observer : observers) {
        if (observer == nullptr) continue;
        observer->SetFrameData(frame);
        observer->CalculatePositions();
    }
}

Vector3 PupilsViewControl::TargetPosition() const { return target != nullptr ? target->position() : Vector3{}; }

void PupilsViewControl::TargetPosition(Vector3 worldPosition)
{
    if (target == nullptr) return;
    target->position(worldPosition);
    Vector3 local = target->localPosition();
    local.z = 0.0f;
    target->localPosition(local);
}

void PupilsViewControl::UpdatePositions()
{
    for (PupilObserver* const observer : observers)
        if (observer != nullptr) observer->CalculatePositions();
}

int PupilsViewControl::SortingOrder() const
{
    for (PupilObserver* const observer : observers)
        if (observer != nullptr) return observer->OrderInLayer();
    return 0;
}

void PupilsViewControl::SortingOrder(int value)
{
    for (PupilObserver* const observer : observers)
        if (observer != nullptr) observer->OrderInLayer(value);
}

void PupilsViewControl::UpdateView(int frame)
{
    for (PupilObserver* const observer : observers) {
        if (observer == nullptr) continue;
        if (const auto data = observer->GetFrameDataEditor(frame)) observer->ApplyFrameData(*data);
        observer->CalculatePositions();
    }
}

void PupilsViewControl::SaveViewData(int frame)
{
    for (PupilObserver* const observer : observers) {
        if (observer == nullptr || !observer->hasSceneObject()) continue;
        const Platform::Engine::Transform& placement = observer->transform();
        const Vector3 angles = placement.localEulerAngles();
        PupilFrameData data;
        data.Position = placement.localPosition();
        data.Rotation = {NormalizedAngle(angles.x), NormalizedAngle(angles.y), NormalizedAngle(angles.z)};
        data.Scale = placement.localScale();
        data.IsActive = observer->sceneObject().activeInHierarchy();
        data.Spline = observer->spline1;
        data.PupilCenterPosition =
            observer->center != nullptr ? placement.InverseTransformPoint(observer->center->position()) : Vector3{};
        observer->AddFrameDataEditor(frame, data);
    }
}

} // namespace Vorek::Animations::Sequences
