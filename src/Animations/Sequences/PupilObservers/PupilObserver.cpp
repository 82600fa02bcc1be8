/*
 * Places a pupil for a clip frame and turns it towards its target. Initialize builds the frame map
 * from the recorded pairs, SetFrameData applies one frame's transform, spline and centre, and
 * CalculatePositions then searches that spline for the parameter closest to the centre-to-target
 * segment and moves the pupil to the matching segment point. The editor methods work on the
 * recorded pairs alone, so their changes reach SetFrameData only after another Initialize.
 */
#include "Animations/Sequences/PupilObservers/PupilObserver.h"

#include <limits>

namespace Vorek::Animations::Sequences {

using Platform::Engine::Vector3;

namespace {

// The best sample of the search: its parameter, its squared distance and the
// segment point it projects onto.
struct Sample {
    float t = 0.0f;
    float distance = std::numeric_limits<float>::infinity();
    Vector3 onSegment{};
};

// The segment from the centre to the target, with what every nearest-point query on it
// shares worked out once.
struct Segment {
    Segment(Vector3 start, Vector3 end)
        : from(start),
          direction(end - start),
          degenerate(direction.magnitude() <= PupilObserver::ZeroSegmentLength),
          inverseSqrLength(degenerate ? 0.0f : 1.0f / direction.sqrMagnitude())
    {
    }

    Vector3 Nearest(Vector3 point) const
    {
        if (degenerate) return from;
        // From (0,0,0) to (4,0,0), the point (1,3,0) gives 4 / 16 = 0.25 and so (1,0,0); the point
        // (6,0,0) gives 1.5, is clamped to 1 and ends at (4,0,0).
        float along = Vector3::Dot(point - from, direction) * inverseSqrLength;
        if (along < 0.0f) along = 0.0f;
        if (along > 1.0f) along = 1.0f;
        return from + direction * along;
    }

    // The order of these fields matters: each of the last three is initialized from those declared
    // before it.
    Vector3 from;
    Vector3 direction;
    bool degenerate;
    // Multiplied rather than divided by: a placement projects over two hundred points.
    float inverseSqrLength;
};

Sample Evaluate(const Platform::Spline::Spline& spline, const Segment& segment, float t)
{
    const Vector3 point = spline.GetPoint(t);
    const Vector3 onSegment = segment.Nearest(point);
    return {t, (point - onSegment).sqrMagnitude(), onSegment};
}

} // namespace

void PupilObserver::Initialize()
{
    frameTransformData.clear();
    for (const auto& pair : frameTransformDataSerializable) frameTransformData.emplace(pair.Key, pair.Value);
}

bool PupilObserver::SetFrameData(int frame)
{
    const auto found = frameTransformData.find(frame);
    if (found == frameTransformData.end()) return false;
    ApplyFrameData(found->second);
    return true;
}

void PupilObserver::ApplyFrameData(const PupilFrameData& data)
{
    if (!hasSceneObject()) return;
    sceneObject().SetActive(data.IsActive);
    Platform::Engine::Transform& placement = transform();
    placement.localPosition(data.Position);
    placement.localEulerAngles(data.Rotation);
    placement.localScale(data.Scale);
    // Refreshed only on a change, and before CalculatePositions samples the new spline.
    if (data.Spline != spline1) {
        spline1 = data.Spline;
        if (spline1 != nullptr) spline1->Refresh();
    }
    // Has to follow the local transform above, since TransformPoint turns the recorded local
    // centre into a world point through it.
    if (center != nullptr) center->position(placement.TransformPoint(data.PupilCenterPosition));
}

Vector3 PupilObserver::NearestOnSegment(Vector3 from, Vector3 to, Vector3 point)
{
    return Segment(from, to).Nearest(point);
}

void PupilObserver::CalculatePositions()
{
    if (spline1 == nullptr || center == nullptr || target == nullptr || pupil == nullptr) return;
    const Segment segment(center->position(), target->position());

    Sample best;
    for (float t = 0.0f; t < 1.0f; t += SampleStep) {
        const Sample sample = Evaluate(*spline1, segment, t);
        // The strict comparison keeps the earliest of equal samples and never accepts a distance
        // that is not a number.
        if (sample.distance < best.distance) best = sample;
    }

    // The best sample stays in the middle of the bracket, whose width halves with each pass. From
    // 0.5 the bracket is 0.475 to 0.525 and the probes are 0.4875 and 0.5125; if the lower one
    // wins, the next bracket is 0.475 to 0.5. Seven passes shrink the width from 0.05 to about
    // 0.0004.
    float lower = best.t - RefineHalfWidth;
    float upper = best.t + RefineHalfWidth;
    for (int i = 0; i < Refinements; ++i) {
        const float t = best.t;
        const Sample low = Evaluate(*spline1, segment, (lower + t) / 2.0f);
        const Sample high = Evaluate(*spline1, segment, (upper + t) / 2.0f);
        if (low.distance < best.distance && low.distance < high.distance) {
            best = low;
            upper = t;
        } else if (high.distance < best.distance && high.distance < low.distance) {
            best = high;
            lower = t;
        } else {
            // Neither side is the single best, equal probes included: the sample stays and both
            // ends move in to the probes.
            lower = low.t;
            upper = high.t;
        }
    }
    // A spline that gives no number anywhere leaves the pupil where it is.
    if (!(best.distance < std::numeric_limits<float>::infinity())) return;
    // The pupil goes to the point on the segment, not to the spline point, so it stays on the line
    // of sight even where the two do not meet.
    pupil->position(best.onSegment);
}

void PupilObserver::AddFrameDataEditor(int frame, const PupilFrameData& data)
{
    for (auto& pair : frameTransformDataSerializable) {
        if (pair.Key == frame) {
            pair.Value = data;
            return;
        }
    }
    frameTransformDataSerializable.emplace_back(frame, data);
}

std::optional<PupilFrameData> PupilObserver::GetFrameDataEditor(int frame) const
{
    // Taking the first match agrees with Initialize, where the first pair of a frame wins.
    for (const auto& pair : frameTransformDataSerializable)
        if (pair.Key == frame) return pair.Value;
    return std::nullopt;
}

void PupilObserver::StartCalibration(int count) const
{
    if (spline1 == nullptr || count <= 0) return;
    // The parameters start at 0 and stay below 1: a count of 4 samples 0, 0.25, 0.5 and 0.75.
    for (int i = 0; i < count; ++i) (void)spline1->GetPoint(static_cast<float>(i) / static_cast<float>(count));
}

} // namespace Vorek::Animations::Sequences
