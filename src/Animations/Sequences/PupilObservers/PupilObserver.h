#pragma once

#include "Animations/Sequences/PupilObservers/PupilFrameData.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/Spline.h"
#include "Tools/PairSet.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Vorek::Animations::Sequences {

// One pupil of a pupilied head. It sits on the pupil object, whose local transform is
// recorded per clip frame, and moves `pupil` along the line from its centre towards
// the target, stopping where that line meets the frame's spline.
class PupilObserver final : public Platform::Engine::Behaviour {
public:
    // Spline steps of the first search, and the refinements around its best sample.
    static constexpr float SampleStep = 0.01f;
    static constexpr float RefineHalfWidth = 0.025f;
    static constexpr int Refinements = 7;
    // A centre-to-target segment this short is taken as the centre alone.
    static constexpr float ZeroSegmentLength = 0.000001f;

    // The spline in force.
    Platform::Spline::Spline* spline1 = nullptr;
    // Marks the pupil's centre.
    Platform::Engine::Transform* center = nullptr;
    // The look target, the same object as the pupils control's target.
    Platform::Engine::Transform* target = nullptr;
    // The transform that is moved.
    Platform::Engine::Transform* pupil = nullptr;
    Platform::Render::SpriteRenderer* pupilRenderer = nullptr;
    // The recorded (frame, placement) pairs, at most one per frame.
    std::vector<Tools::PairSet<int, PupilFrameData>> frameTransformDataSerializable;
    // Frame number to placement, rebuilt from the recorded pairs by Initialize.
    std::unordered_map<int, PupilFrameData> frameTransformData;

    Platform::Spline::Spline* Spline() const { return spline1; }
    // The pupil renderer's sorting order; 0 without a renderer.
    int OrderInLayer() const { return pupilRenderer != nullptr ? pupilRenderer->sortingOrder : 0; }
    void OrderInLayer(int value)
    {
        if (pupilRenderer != nullptr) pupilRenderer->sortingOrder = value;
    }

    void Start() override { Initialize(); }
    // Clears the frame map and fills it from the recorded pairs (the first pair of a
    // frame wins).
    void Initialize();

    // Applies the placement of `frame` from the frame map; a frame without one leaves
    // everything as it is. True when a placement was applied.
    bool SetFrameData(int frame);
    // Applies a placement: shown or hidden, local transform, the spline (refreshed when
    // it changes) and the centre.
    void ApplyFrameData(const PupilFrameData& data);
    // Moves the pupil to the point of the centre-to-target segment nearest to the
    // spline in force. Nothing while the spline, centre, target or pupil is missing.
    void CalculatePositions();

    // Replaces the recorded pair of `frame`, or appends one.
    void AddFrameDataEditor(int frame, const PupilFrameData& data);
    // The value of the first recorded pair of `frame`, or none.
    std::optional<PupilFrameData> GetFrameDataEditor(int frame) const;
    // Samples the spline `count` times and keeps nothing.
    void StartCalibration(int count) const;

    // The point of the segment from `from` to `to` nearest to `point`: the projection
    // onto the line, clamped to the segment; `from` for a segment of zero length.
    static Platform::Engine::Vector3 NearestOnSegment(Platform::Engine::Vector3 from, Platform::Engine::Vector3 to,
                                                      Platform::Engine::Vector3 point);
};

} // namespace Vorek::Animations::Sequences
