#pragma once

#include "Feature.h"

class Contexts;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems {

// Taps that follow each other closely on one entity form one multitap: each tap
// restarts the entity's timer and raises its count, the mean interval is kept, and
// when the timer runs out a MultitapEvent is emitted for more than one tap.
class MultitapFeature final : public Feature {
public:
    MultitapFeature(Contexts& contexts, const ReactionsConfig& reactionsConfig);
};

} // namespace Vorek::Systems::ReactionSystems
