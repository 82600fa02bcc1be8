#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>

class GameContext;
class InputContext;

namespace Vorek::Systems::ReactionSystems {

// Measures the rub speed of the current part: each move touch on an entity adds
// its squared pixel step over the screen's dots per inch to RubSpeed.Distance and
// its seconds to RubSpeed.Time, and Value becomes Distance / Time (0 while no time
// has passed). A move touch counts once, in the frame it was stored: an entity that
// keeps the id of its last move (the finger slid off, or is being lifted) adds
// nothing more. Stored-touch ids rise from frame to frame, so an id no newer than
// the newest one seen in an earlier frame has been seen already.
class CalculateRubSpeed final : public Platform::Ecs::IExecuteSystem {
public:
    CalculateRubSpeed(GameContext& gameContext, InputContext& inputContext);

    void Execute() override;

private:
    InputContext& inputContext_;
    Platform::Ecs::Group<GameEntity>& pointed_;
    std::uint64_t seenUpTo_ = 0;
};

} // namespace Vorek::Systems::ReactionSystems
