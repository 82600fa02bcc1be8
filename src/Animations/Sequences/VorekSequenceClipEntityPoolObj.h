#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "Platform/Clips/VectorClip.h"

namespace Vorek::Animations::Sequences {

// The pooled view of one of Vorek's head or hand sequence entities: it plays its clip.
class VorekSequenceClipEntityPoolObj : public ComponentListeners::EntityViewPoolObj {
public:
    // The clip controller of the clip player among the object's children.
    Platform::Clips::ClipController* controller = nullptr;

protected:
    VorekSequenceClipEntityPoolObj() = default;
};

} // namespace Vorek::Animations::Sequences
