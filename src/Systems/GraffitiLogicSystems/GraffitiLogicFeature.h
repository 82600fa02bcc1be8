#pragma once

// The inscription interaction of every frame, before the story logic passes, so that
// an event raised here is heard by the story in the same frame: the hand-over between
// text effects and inscription logic, the timer and 25th-frame texts, one touch,
// multitap, rub, partial rub, the toxic drain and the one-tap unveiling, in that
// order.

#include "Feature.h"

class Contexts;

class GraffitiLogicFeature final : public Feature {
public:
    explicit GraffitiLogicFeature(Contexts& contexts);
};
