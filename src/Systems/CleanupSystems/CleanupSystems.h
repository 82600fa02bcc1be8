#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems {

// The end of the frame: removes the frame's transient flags and destroys the
// entities flagged Destructed. Runs in the main list's Cleanup step (its first
// member, CleanRubSpeed, is reactive and runs in Execute). The cleanups that need
// the destructed entities run before they are destroyed.
class CleanupSystems final : public Feature {
public:
    explicit CleanupSystems(Contexts& contexts);
};

} // namespace Vorek::Systems
