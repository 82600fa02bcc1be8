#pragma once

#include "Feature.h"

class Contexts;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems::Swipe {

// Swipes: a finger farther than the start threshold from its down point is
// swiping; its lift ends the swipe in one of four directions.
class SwipeFeature final : public Feature {
public:
    SwipeFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig);
};

} // namespace Vorek::Systems::ReactionSystems::Swipe
