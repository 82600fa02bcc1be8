/*
 * Keeps a clip's colliders in step with its frames. In playback, Start prepares the colliders and
 * subscribes to the controller, and each frame change then applies the poses from their maps.
 * UpdateView and SaveViewData work on the recorded lists instead, to show a frame's pose or to
 * store the present one.
 */
#include "Animations/Sequences/ClipColliders.h"

#include "Animations/Sequences/ClipCollider.h"


namespace Vorek::Animations::Sequences {

using Platform::Clips::VectorClip;
using Platform::Engine::Vector3;

void ClipColliders::Start()
{
    // The maps are filled before subscribing, so that the first frame change already finds its
    // poses.
    for (ClipCollider* const collider : colliders)
        if (collider != nullptr) collider->Initialize();
    // The callback captures this, so the subscription must not outlive the object.
    frames_.Subscribe(controller, [this](VectorClip& changed) { OnFrameChanged(changed); });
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
        // A collider with nothing recorded for the frame stays where it is.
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
        data.Rotation = {Platform::Engine::WrapDegrees(angles.x), Platform::Engine::WrapDegrees(angles.y), Platform::Engine::WrapDegrees(angles.z)};
        data.Scale = placement.localScale();
        // Saving the same frame twice replaces its earlier pose.
        collider->AddFrameData(frame, data);
    }
}

} // namespace Vorek::Animations::Sequences
