#pragma once

#include "Feature.h"

class Contexts;
class ReactionsConfig;

namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::ReactionSystems {

// Gesture recognition over the frame's touches: pointer ids and taps, multitaps,
// swipes, rubs and their speed, multiswipes, shakes, the priority among gestures of
// one frame, their speed classes, and Vorek's direct answer to touches and rubbing.
class ReactionsFeature final : public Feature {
public:
    // The story's logic config is not used.
    ReactionsFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig,
                     const Configs::ReactionsLogicConfig& logicConfig);
};

} // namespace Vorek::Systems::ReactionSystems
