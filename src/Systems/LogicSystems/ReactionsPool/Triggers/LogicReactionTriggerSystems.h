#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// The sources of reaction triggers, in this order: the screen pull, the room-state
// triggers, shake, tap, the observed room change, rub, swipe, multitap, multiswipe
// and the live game logic events.
class LogicReactionTriggerSystems final : public Feature {
public:
    explicit LogicReactionTriggerSystems(Contexts& contexts);
};

} // namespace Vorek::Systems::LogicSystems
