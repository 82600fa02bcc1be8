#pragma once

#include "Contexts/Contexts.h"
#include "Feature.h"

namespace Vorek::Systems::PostInitializeSystems {

// The last initializers of the main list: they run after every other entry has
// initialized (and seen what the load restored). The start-of-game event is queued
// first, then LoadedEntity is cleared.
class PostInitializeSystems final : public Feature {
public:
    explicit PostInitializeSystems(Contexts& contexts);
};

} // namespace Vorek::Systems::PostInitializeSystems
