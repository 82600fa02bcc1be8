#pragma once

#include "Feature.h"

class Contexts;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

// Swipes that follow each other closely on one entity form one multiswipe: each
// swipe restarts the entity's timer and raises its count, the latest stroke's fast
// and slow parts are kept, and when the timer runs out a MultiswipeEvent is emitted
// for more than one swipe.
class MultiswipeFeature final : public Feature {
public:
    MultiswipeFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig);
};

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
