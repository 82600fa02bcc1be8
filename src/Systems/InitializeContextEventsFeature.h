#pragma once

#include "Feature.h"

class Contexts;
class IScreenBlocker;

namespace Vorek::Systems {

// The systems that listen to group changes instead of running every frame: from
// the moment they are built (or initialized) they react whenever an entity enters
// or leaves their group, during whatever step causes it. In this order: the
// sorting groups' member statistics, the occupied inscription places, the game
// logic events mirrored onto their targets, and the screen-block requesters of
// the screen blocker (the text HUD animator).
class InitializeContextEventsFeature final : public Feature {
public:
    // The screen blocker may be null while the scene has none.
    InitializeContextEventsFeature(Contexts& contexts, IScreenBlocker* screenBlocker);
};

} // namespace Vorek::Systems
