#pragma once

#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Platform::Spline {
class Spline;
}

namespace Vorek::Animations::Sequences {

// The recorded placement of one pupil in one frame of its clip.
struct PupilFrameData {
    // The pupil object's local transform; Rotation in Euler degrees.
    Platform::Engine::Vector3 Position{};
    Platform::Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    Platform::Engine::Vector3 Rotation{};
    // The spline the pupil stops on in that frame.
    Platform::Spline::Spline* Spline = nullptr;
    // The pupil's centre, in the pupil object's local space.
    Platform::Engine::Vector3 PupilCenterPosition{};
    // Whether the pupil is shown in that frame.
    bool IsActive = true;
};

} // namespace Vorek::Animations::Sequences
