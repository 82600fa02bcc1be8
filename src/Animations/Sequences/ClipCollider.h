#pragma once

#include "Animations/Sequences/TransformData.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/Scenes.h"
#include "Tools/PairSet.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Vorek::ComponentListeners {
class EntityViewPoolObj;
}

namespace Vorek::Animations::Sequences {

// A touchable child of a clip view, on an object that carries a collider. It follows
// the clip frame by frame through the transforms recorded for it, and a touch that
// hits it lands on the clip view it belongs to.
class ClipCollider final : public Platform::Engine::ScenePart, public ::InputSystem::IInputEventObject {
public:
    // The recorded (frame, transform) pairs, at most one per frame.
    std::vector<Tools::PairSet<int, TransformData>> frameTransformDataSerializable;
    // Frame number to transform, built from the recorded pairs by Initialize.
    std::unordered_map<int, TransformData> frameTransformData;
    // The clip view the collider belongs to; set again each time the view leaves the pool.
    ComponentListeners::EntityViewPoolObj* mainView = nullptr;

    // Clears the frame map and fills it from the recorded pairs (the first pair of a
    // frame wins).
    void Initialize();
    void InitMainViewController(ComponentListeners::EntityViewPoolObj* view) { mainView = view; }

    // Applies the transform of `frame` from the frame map; a frame without one leaves
    // the transform as it is. True when a transform was applied.
    bool SetColliderTransformAtFrame(int frame);
    // Replaces the recorded pair of `frame`, or appends one.
    void AddFrameData(int frame, const TransformData& data);
    // The value of the first recorded pair of `frame`, or none.
    std::optional<TransformData> GetFrameData(int frame) const;

    // The main view's identity and view controller; 0 and null without a main view.
    int GetInstanceId() const override;
    ::Vorek::ComponentListeners::IViewController* GetViewController() const override;
    // Nothing: these colliders attach no data to their touches.
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return nullptr; }

private:
    void Apply(const TransformData& data);
};

} // namespace Vorek::Animations::Sequences
