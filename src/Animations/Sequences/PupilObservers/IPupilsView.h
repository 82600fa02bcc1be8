#pragma once

#include "Platform/Engine/ValueTypes.h"

// The pupils of one head view, as the pupil systems see them: a world point they look
// at, and a re-placing of every pupil towards it.
class IPupilsView {
public:
    virtual ~IPupilsView() = default;

    // The world point the pupils look at.
    virtual ::Vorek::Platform::Engine::Vector3 TargetPosition() const = 0;
    virtual void TargetPosition(::Vorek::Platform::Engine::Vector3 worldPosition) = 0;
    // Places every pupil for the present target.
    virtual void UpdatePositions() = 0;
};
