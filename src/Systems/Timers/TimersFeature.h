#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems {

// The game's timers, in this order: the vibration pattern, the two visual timers,
// the story's timed game events and the wall-clock interval pause. They run before
// the logic executor, so the events and commands they make are handled in the
// same frame.
class TimersFeature final : public Feature {
public:
    explicit TimersFeature(Contexts& contexts);
};

} // namespace Vorek::Systems
