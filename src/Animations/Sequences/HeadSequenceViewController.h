#pragma once

#include "Animations/Sequences/SequenceViewControl.h"

namespace Vorek::Animations::Sequences {

// Keeps the head clip entity of the drawn state (SequenceViewControl).
class HeadSequenceViewController final : public SequenceViewControl<HeadSequenceKind> {
public:
    using SequenceViewControl::SequenceViewControl;
};

} // namespace Vorek::Animations::Sequences
