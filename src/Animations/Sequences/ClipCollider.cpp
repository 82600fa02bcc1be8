/*
 * Moves a clip's touch collider to the pose recorded for a frame, and leads touches back to the
 * clip view. Poses are recorded in a list, which Initialize turns into a map for lookup during
 * playback.
 */
#include "Animations/Sequences/ClipCollider.h"

#include "ComponentListeners/EntityViewPoolObj.h"

namespace Vorek::Animations::Sequences {

void ClipCollider::Initialize()
{
    // Clearing first lets Initialize run again after the list has changed. Of the pairs (5, A) and
    // (5, B), emplace keeps A, the same one GetFrameData finds.
    frameTransformData.clear();
    for (const auto& pair : frameTransformDataSerializable) frameTransformData.emplace(pair.Key, pair.Value);
}

bool ClipCollider::SetColliderTransformAtFrame(int frame)
{
    const auto found = frameTransformData.find(frame);
    if (found == frameTransformData.end()) return false;
    Apply(found->second);
    return true;
}

void ClipCollider::Apply(const TransformData& data)
{
    // Without a scene object nothing moves, yet SetColliderTransformAtFrame still returns true for
    // a recorded frame.
    if (!hasSceneObject()) return;
    Platform::Engine::Transform& placement = transform();
    placement.localPosition(data.Position);
    placement.localEulerAngles(data.Rotation);
    placement.localScale(data.Scale);
}

void ClipCollider::AddFrameData(int frame, const TransformData& data)
{
    for (auto& pair : frameTransformDataSerializable) {
        if (pair.Key == frame) {
            pair.Value = data;
            return;
        }
    }
    // Only the list grows; playback does not see the new pose until Initialize rebuilds the map.
    frameTransformDataSerializable.emplace_back(frame, data);
}

std::optional<TransformData> ClipCollider::GetFrameData(int frame) const
{
    for (const auto& pair : frameTransformDataSerializable)
        if (pair.Key == frame) return pair.Value;
    return std::nullopt;
}

int ClipCollider::GetInstanceId() const { return mainView != nullptr ? mainView->GetInstanceID() : 0; }

ComponentListeners::IViewController* ClipCollider::GetViewController() const
{
    return mainView != nullptr ? mainView->View() : nullptr;
}

} // namespace Vorek::Animations::Sequences
