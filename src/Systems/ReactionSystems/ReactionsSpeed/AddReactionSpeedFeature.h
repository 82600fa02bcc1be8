#pragma once

#include "Feature.h"

class Contexts;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems {

// The speed classes of the frame's gestures: taps, multitaps, rubs and swipes,
// swipes of a multiswipe, and the cleanup that ends them with the frame.
class AddReactionSpeedFeature final : public Feature {
public:
    AddReactionSpeedFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig);
};

} // namespace Vorek::Systems::ReactionSystems
