/*
 * Keeps a list of pupil observers in step with a clip. A frame change reaches OnFrameChanged,
 * which hands the frame number to the observers and then has them place their pupils; Start must
 * have run for that, since it makes the subscription. UpdateView and SaveViewData work on the
 * record of a given frame instead of the running clip, one applying it and the other writing it.
 * Null entries in the observer list are skipped throughout.
 */
#include "Animations/Sequences/PupilObservers/PupilsViewControl.h"

#include "Animations/Sequences/PupilObservers/PupilObserver.h"


namespace Vorek::Animations::Sequences {

using Platform::Clips::VectorClip;
using Platform::Engine::Vector3;

void PupilsViewControl::Start()
{
    // Observers are initialised before the subscription exists, so a frame change cannot reach one
    // that is not ready.
    for (PupilObserver* const observer : observers)
        if (observer != nullptr) observer->Initialize();
    frames_.Subscribe(controller, [this](VectorClip& changed) { OnFrameChanged(changed); });
}

void PupilsViewControl::OnFrameChanged(VectorClip& clip)
{
    const int frame = clip.currentFrame();
    for (PupilObserver* const observer : observers) {
        if (observer == nullptr) continue;
        // The frame data goes in first, so that CalculatePositions works from the new frame and
        // not the previous one.
        observer->SetFrameData(frame);
        observer->CalculatePositions();
    }
}

Vector3 PupilsViewControl::TargetPosition() const { return target != nullptr ? target->position() : Vector3{}; }

void PupilsViewControl::TargetPosition(Vector3 worldPosition)
{
    if (target == nullptr) return;
    target->position(worldPosition);
    // The world move can leave a depth relative to the parent, so z is cleared after it; cleared
    // earlier, it would be overwritten.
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
        // A frame without a record leaves the observer's placement as it is, yet its pupil is
        // still recalculated.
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
        // Wrapping gives equal turns one stored form: -90 becomes 270.
        data.Rotation = {Platform::Engine::WrapDegrees(angles.x), Platform::Engine::WrapDegrees(angles.y), Platform::Engine::WrapDegrees(angles.z)};
        data.Scale = placement.localScale();
        data.IsActive = observer->sceneObject().activeInHierarchy();
        data.Spline = observer->spline1;
        // Local space keeps the record independent of where the whole view stands; without a
        // centre, zero is stored.
        data.PupilCenterPosition =
            observer->center != nullptr ? placement.InverseTransformPoint(observer->center->position()) : Vector3{};
        observer->AddFrameDataEditor(frame, data);
    }
}

} // namespace Vorek::Animations::Sequences
