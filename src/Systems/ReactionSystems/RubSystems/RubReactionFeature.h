#pragma once

#include "Feature.h"

class GameContext;
class InputContext;

namespace Vorek::Systems::ReactionSystems {

// Rubs: a finger going back and forth on an entity; its reversals are counted and
// any lift ends the rub.
class RubReactionFeature final : public Feature {
public:
    RubReactionFeature(GameContext& gameContext, InputContext& inputContext);
};

} // namespace Vorek::Systems::ReactionSystems
