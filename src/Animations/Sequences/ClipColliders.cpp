#include "Animations/Sequences/ClipColliders.h"

#include "Animations/Sequences/ClipCollider.h"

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

ClipColliders::~ClipColliders() { Unsubscribe(); }

void ClipColliders::Start()
{
    for (ClipCollider* const collider : colliders)
        if (collider != nullptr) collider->Initialize();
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

void ClipColliders::Unsubscribe()
{
    if (subscribed_ == nullptr) return;
    // A clip that went first took its handlers with it.
    if (!clipTracked_ || !clipAlive_.expired()) subscribed_->OnFrameChanged.Remove(token_);
    subscribed_ = nullptr;
    clipAlive_.reset();
    clipTracked_ = false;
    token_ = 0;
}

void ClipColliders::OnFrameChanged(VectorClip& clip)
{
    const int frame = clip.currentFrame();
    for (ClipCollider* const collider : colliders)
        if (collider != nullptr) collider->SetColliderTransformAtFrame(frame);
}

void ClipColliders::UpdateView(int frame)
{
    for (ClipCollider* const collider : colliders) {
        if (collider == nullptr || !collider->hasSceneObject()) continue;
        const auto data = collider->GetFrameData(frame);
        if (!data) continue;
        Platform::Engine::Transform& placement = collider->transform();
        placement.localPosition(data->Position);
        placement.localEulerAngles(data->Rotation);
        placement.localScale(data->Scale);
    }
}

void ClipColliders::SaveViewData(int frame)
{
    for (ClipCollider* const collider : colliders) {
        if (collider == nullptr || !collider->hasSceneObject()) continue;
        const Platform::Engine::Transform& placement = collider->transform();
        const Vector3 angles = placement.localEulerAngles();
        TransformData data;
        data.Position = placement.localPosition();
        data.Rotation = {NormalizedAngle(angles.x), NormalizedAngle(angles.y), NormalizedAngle(angles.z)};
        data.Scale = placement.localScale();
        collider->AddFrameData(frame, data);
    }
}

} // namespace Vorek::Animations::Sequences
