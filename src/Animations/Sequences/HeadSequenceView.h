#pragma once

#include "Animations/Sequences/VorekSequenceClipEntityPoolObj.h"
#include "Game/GameComponents.h"

namespace Vorek::Animations::Sequences {

// The clip view of one head sequence.
class HeadSequenceView : public VorekSequenceClipEntityPoolObj {
public:
    // The sequence the template shows.
    ::HeadSequence headSequence = ::HeadSequence::None;
    ::HeadSequence HeadSequence() const { return headSequence; }
};

} // namespace Vorek::Animations::Sequences
