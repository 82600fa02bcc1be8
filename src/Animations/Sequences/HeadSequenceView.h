#pragma once

#include "Animations/Sequences/VorekSequenceClipEntityPoolObj.h"
#include "Game/GameComponents.h"

namespace Vorek::Animations::Sequences {

// The clip view of one head sequence: it reports the clip's end and restarts at once.
class HeadSequenceView : public VorekSequenceClipEntityPoolObj {
public:
    // The sequence the template shows.
    ::HeadSequence headSequence = ::HeadSequence::None;
    ::HeadSequence HeadSequence() const { return headSequence; }

    // A random one of the chorea heads, of which there is one: always Chorea. The draw
    // goes through the engine's random generator all the same.
    static ::HeadSequence GetRandomChoreaSequence();
};

} // namespace Vorek::Animations::Sequences
