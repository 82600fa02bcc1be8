#pragma once

#include "Animations/Sequences/SequenceViewControl.h"

namespace Vorek::Animations::Sequences {

// Keeps the hand clip entity of the drawn state (SequenceViewControl).
class HandsSequenceViewController final : public SequenceViewControl<HandSequenceKind> {
public:
    using SequenceViewControl::SequenceViewControl;
};

} // namespace Vorek::Animations::Sequences
