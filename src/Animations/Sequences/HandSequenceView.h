#pragma once

#include "Animations/Sequences/VorekSequenceClipEntityPoolObj.h"
#include "Game/GameComponents.h"

namespace Vorek::Animations::Sequences {

// The clip view of one hand sequence.
class HandSequenceView : public VorekSequenceClipEntityPoolObj {
public:
    // The sequence the template shows.
    ::HandsSequence handsSequence = ::HandsSequence::None;
};

} // namespace Vorek::Animations::Sequences
