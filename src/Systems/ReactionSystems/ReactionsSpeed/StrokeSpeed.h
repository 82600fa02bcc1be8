#pragma once

#include "Components/FieldTypes.h"

namespace Vorek::Systems::ReactionSystems {

// The speed class of a stroke cut into fast and slow parts: Slow when it had fewer
// fast parts than slow ones, else Fast.
constexpr ::ReactionSpeedType StrokeSpeed(int fastParts, int slowParts)
{
    return fastParts < slowParts ? ::ReactionSpeedType::Slow : ::ReactionSpeedType::Fast;
}

} // namespace Vorek::Systems::ReactionSystems
